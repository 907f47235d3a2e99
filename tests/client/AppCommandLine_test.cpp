// The window's command line: unknown options and numbers out of range are refused before any
// window opens, with exit code 2, as the headless runners do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "client/app_entry.h"
#include "core/files.h"
#include "core/log.h"
#include "core/scene.h"

namespace tx::client {
namespace {

TEST(WindowCommandLine, UnknownOptionsAndBadNumbersAreRefused) {
  const std::vector<std::string> cases[] = {
      {"--bogus"},
      {"--map", "1", "--frobnicate"},
      {"extra"},
      {"--frames", "99999999999"},
      {"--frames", "0"},
      {"--frames", "3x"},
      {"--map", "4294967296"},
      {"--map", ""},
      {"--map"},
      {"--screenshot"},
  };
  for (const auto& args : cases) EXPECT_EQ(RunApp(args), 2) << args.front();
}

// A data file out of its ranges, or a --map that is not there, stops the game before a window
// opens: the reason goes to a message box (and the error stream) and the exit code is 1.
TEST(WindowStart, BrokenContentOrAMissingMapStopsTheGameWithAMessage) {
  namespace fs = std::filesystem;
  const fs::path real = fs::absolute(Files::AssetsPath());
  const fs::path dir = fs::temp_directory_path() / ("tx_window_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  for (const auto& e : fs::directory_iterator(real / "data")) fs::copy(e.path(), dir / "data" / e.path().filename());
  fs::create_directory_symlink(real / "MapsJson", dir / "MapsJson");
  setenv("TIANXIA_ASSETS_DIR", dir.c_str(), 1);
  Log::EnableConsole(false);

  SceneHub::Reset();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunApp({"--map", "987"}), 1);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("没有编号为 987 的地图。现有地图：0、1、2、3"), std::string::npos) << err;

  Files::WriteTextAtomic((dir / "data" / "game_init.json").string(), R"({"initMoneyNum": 2147483647})");
  SceneHub::Reset();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunApp({}), 1);
  err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("游戏数据有误，无法开始"), std::string::npos) << err;
  EXPECT_NE(err.find("game_init.json：GameInitDataSO：字段 \"initMoneyNum\" 超出范围"), std::string::npos) << err;

  SceneHub::Reset();
  Log::EnableConsole(true);
  unsetenv("TIANXIA_ASSETS_DIR");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tx::client
