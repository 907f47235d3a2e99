// The window's own files: the settings are written only when they changed, keep their
// permissions and their symbolic link, lose the temporaries a crash left, and a write that fails
// says why; a screenshot that cannot be written is reported as a failure.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "core/files.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "platform/Application.h"

namespace tx::platform {
namespace {

namespace fs = std::filesystem;

class WindowFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Reset();
    SceneHub::Reset();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir = fs::path(::testing::TempDir()) /
          ("tx_window_files_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "real");
    Log::EnableConsole(false);
  }
  void TearDown() override {
    Log::EnableConsole(true);
    SceneHub::Reset();
    fs::remove_all(dir);
  }
  // Opens the game window for a few frames and closes it; returns the exit code.
  int RunFrames(const std::string& settingsPath, const std::string& shot, const std::function<void(Application&)>& during = {}) {
    AppOptions o;
    o.frames = 2;
    o.screenshotPath = shot;
    o.settingsPath = settingsPath;
    Application app;
    EXPECT_TRUE(app.Init(o));
    if (during) during(app);
    const int code = app.Run();
    app.Screens().CloseAll();
    return code;
  }
  fs::path dir;
};

TEST_F(WindowFiles, SettingsAreWrittenOnlyWhenChangedKeepingTheirModeAndLink) {
  const fs::path real = dir / "real" / "window_settings.json";
  ASSERT_TRUE(WindowSettings{}.Save(real.string()));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path link = dir / "window_settings.json";
  fs::create_symlink(real, link);
  // A crash long ago left a temporary beside the file.
  const fs::path stale = dir / "real" / "window_settings.json.tmpQ1w2E3";
  ASSERT_TRUE(Files::WriteTextAtomic(stale.string(), "{\"fullscr"));
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
  const auto written = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(real, written);

  EXPECT_EQ(RunFrames(link.string(), (dir / "shot.png").string()), 0);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_EQ(fs::last_write_time(real), written) << "nothing changed: the file is not rewritten";
  EXPECT_TRUE(fs::is_symlink(link));

  // A new interface scale is written, through the link, keeping the file private.
  EXPECT_EQ(RunFrames(link.string(), (dir / "shot.png").string(), [](Application& app) { app.SetUiScale(1.5f); }), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FLOAT_EQ(WindowSettings::Load(real.string()).uiScale, 1.5f);
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(WindowFiles, FailedWritesAreReportedWithTheReason) {
  ASSERT_TRUE(Files::WriteTextAtomic((dir / "afile").string(), "x"));
  const std::string unwritable = (dir / "afile" / "window_settings.json").string();
  LogCapture log;
  // The screenshot cannot be written: the run fails, and the old picture, if any, would stay.
  EXPECT_EQ(RunFrames(unwritable, (dir / "afile" / "shot.png").string(),
                      [](Application& app) { app.SetUiScale(2.0f); }),
            1);
  EXPECT_TRUE(log.Contains("截图保存失败：" + (dir / "afile" / "shot.png").string()));
  EXPECT_TRUE(log.Contains("Not a directory"));
  EXPECT_FALSE(log.Contains("截图已保存"));
  // The scale change could not be saved: a warning with the system's reason.
  EXPECT_TRUE(log.Contains("窗口设置无法保存：" + unwritable + "（"));
  EXPECT_GE(log.Count("窗口设置无法保存"), 1u);

  // A full disk (a file-size limit shows it the same way): the old picture stays whole and the
  // run fails instead of reporting an empty picture as saved.
  const fs::path shot = dir / "shot.png";
  ASSERT_TRUE(Files::WriteTextAtomic(shot.string(), "the old picture"));
  log.Clear();
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int code = RunFrames((dir / "settings.json").string(), shot.string());
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(Files::ReadText(shot.string()), "the old picture");
  EXPECT_TRUE(log.Contains("File too large"));
  EXPECT_FALSE(log.Contains("截图已保存"));
}

}  // namespace
}  // namespace tx::platform
