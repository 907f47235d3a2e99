/*
 * Checks which music belongs to which scene and how missing sound files are handled, without a
 * sound device. The fixture points the assets variable at a temporary folder, loads a scene and
 * attaches an unopened audio object to the manager. The tests then reach the manager both directly
 * and through the static SoundPlayer calls, which end up at the same object.
 */
#include "client/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/log.h"
#include "core/scene.h"
#include "game/tool/AudioPathConst.h"
#include "platform/Audio.h"

namespace tx::client {
namespace {

// A small assets folder with the two music files and one effect (contents do not matter: with
// no sound device nothing is decoded).
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("tx_sound_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Audio/BGM");
    std::filesystem::create_directories(dir_ / "Audio/SFX");
    for (const char* f : {"Audio/BGM/BGM_0.ogg", "Audio/BGM/BGM_1.wav", "Audio/SFX/单位攻击.wav"})
      std::ofstream(dir_ / f) << "x";
    const char* old = std::getenv("TIANXIA_ASSETS_DIR");
    // Copied at once, since the pointer from getenv may no longer be valid after the setenv below.
    oldAssets_ = old ? old : "";
    setenv("TIANXIA_ASSETS_DIR", dir_.c_str(), 1);
    SceneHub::Reset();
    SceneHub::Load("MainMenu");
    sound_ = SoundManager::Instance();
    sound_->Attach(&audio_);  // never opened: silent
  }
  void TearDown() override {
    // The manager goes with its scene while audio_, which it was attached to, is still alive;
    // afterwards no sound player may remain registered.
    SceneHub::Reset();
    setenv("TIANXIA_ASSETS_DIR", oldAssets_.c_str(), 1);
    std::filesystem::remove_all(dir_);
    EXPECT_EQ(SoundPlayer::Get(), nullptr);
  }
  std::filesystem::path dir_;
  std::string oldAssets_;
  platform::Audio audio_;
  SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, MusicFollowsTheScreenAndKeepsPlayingAcrossMenus) {
  EXPECT_EQ(SoundPlayer::Get(), sound_);
  sound_->BGMUPdate();
  EXPECT_EQ(sound_->CurrentBGM(), AudioPathConst::BGM_0);
  SceneHub::Load("MatchConfigScene");
  sound_->BGMUPdate();
  EXPECT_EQ(sound_->CurrentBGM(), AudioPathConst::BGM_0);
  SceneHub::Load("MatchScene");
  // Goes through the static call, which has to reach the manager created in SetUp.
  SoundPlayer::BGMUPdate();
  EXPECT_EQ(sound_->CurrentBGM(), AudioPathConst::BGM_1);
  SceneHub::Load("MainMenu");
  sound_->BGMUPdate();
  EXPECT_EQ(sound_->CurrentBGM(), AudioPathConst::BGM_0);
  sound_->StopBGM();
  EXPECT_EQ(sound_->CurrentBGM(), "");
}

TEST_F(SoundManagerTest, AMissingSoundIsLoggedEachTimeAndLoadedOnce) {
  LogCapture log;
  SoundPlayer::Play(AudioPathConst::SFX_Unit_Attack);
  EXPECT_EQ(log.Count("音频加载失败"), 0u);
  SoundPlayer::Play(AudioPathConst::SFX_Clock_Gear);
  SoundPlayer::Play(AudioPathConst::SFX_Clock_Gear);
  EXPECT_EQ(log.Count(std::string("音频加载失败：") + AudioPathConst::SFX_Clock_Gear), 2u);
  // The failed sound takes an entry too, beside the loaded one: its empty value marks it as tried,
  // while the log line is still written at both plays.
  EXPECT_EQ(sound_->dictAudioClips.size(), 2u);
  EXPECT_FALSE(sound_->dictAudioClips.at(AudioPathConst::SFX_Clock_Gear));
  // The file appearing later changes nothing: a failed sound is never retried.
  std::ofstream(dir_ / "Audio/SFX/时钟齿轮音效.wav") << "x";
  EXPECT_FALSE(sound_->GetAudio(AudioPathConst::SFX_Clock_Gear));
}

}  // namespace
}  // namespace tx::client
