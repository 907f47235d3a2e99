// What the tests of the screens around the match share: the shipped game data, fresh player
// data in a folder of the test's own, the tweens and routines started afresh, and a record of
// the sounds played and the screens asked for.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "core/scene.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/manager/global/PlayerDataManager.h"
#include "game/manager/global/DataLoader.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Canvas.h"

namespace tx::client::test {

struct SoundLog : ISoundPlayer {
  std::vector<std::string> played;
  void PlaySound(const std::string& p) override { played.push_back(p); }
  size_t Count(const std::string& p) const {
    size_t n = 0;
    for (const auto& s : played) n += s == p;
    return n;
  }
};

class FrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Reset();
    SceneHub::Reset();
    std::string error;
    ASSERT_TRUE(DataLoader::LoadAll(*DataManager::Instance(), &error)) << error;
    dataDir = std::filesystem::temp_directory_path() /
              ("tx_front_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    player = PlayerDataManager::Instance();
    player->dataFolder = dataDir.string();
    player->Startup();
    SoundPlayer::Set(&sounds);
    canvas.SetScreenSize(1280, 800);
  }
  void TearDown() override {
    SoundPlayer::Set(nullptr);
    SceneHub::Reset();
    Runtime::Reset();
    std::filesystem::remove_all(dataDir);
  }
  // Frames of 10 ms of game time.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.01) Runtime::Get().Frame(0.01);
  }
  std::function<bool(const std::string&)> Loader() {
    return [this](const std::string& name) {
      loaded.push_back(name);
      return true;
    };
  }

  std::filesystem::path dataDir;
  PlayerDataManager* player = nullptr;
  SoundLog sounds;
  ui::Canvas canvas;
  std::vector<std::string> loaded;
};

}  // namespace tx::client::test
