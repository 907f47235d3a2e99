/*
 * Checks music and effects against a temporary assets folder holding two generated tones and one
 * broken file. The fixture points the assets variable there and picks SDL's dummy driver, so no
 * sound hardware is needed; both must be set before Open. One test plays through that device, the
 * other asks for a driver that does not exist and expects the game to go on silently with a single
 * log line.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/log.h"

namespace tx::platform {
namespace {

// A short 16-bit mono tone as a WAV file.
void WriteTone(const std::filesystem::path& file, int samples = 4410) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus 2 per sample.
  // The default 4410 samples give 36 + 8820 = 8856 and last a tenth of a second.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
  out << "data";
  u32(samples * 2);
  // A square wave: 50 samples up and 50 down, so 44100 / 100 = 441 Hz.
  for (int i = 0; i < samples; ++i) u16(uint16_t(int16_t((i % 100 < 50 ? 1 : -1) * 3000)));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tx_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Audio/BGM");
    std::filesystem::create_directories(dir_ / "Audio/SFX");
    WriteTone(dir_ / "Audio/BGM/BGM_0.wav", 44100);
    WriteTone(dir_ / "Audio/SFX/单位攻击.wav");
    std::ofstream(dir_ / "Audio/SFX/坏的.wav") << "not a sound";
    const char* old = std::getenv("TIANXIA_ASSETS_DIR");
    oldAssets_ = old ? old : "";
    setenv("TIANXIA_ASSETS_DIR", dir_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    setenv("TIANXIA_ASSETS_DIR", oldAssets_.c_str(), 1);
    std::filesystem::remove_all(dir_);
    // With the subsystem shut down, the next test's choice of driver takes effect.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::filesystem::path dir_;
  std::string oldAssets_;
};

TEST_F(AudioTest, PlaysLoopingMusicAndEffectsOnTheDummyDevice) {
  Audio audio;
  ASSERT_TRUE(audio.Open());
  EXPECT_TRUE(audio.PlayMusic("Audio/BGM/BGM_0"));
  EXPECT_TRUE(audio.MusicPlaying());
  EXPECT_EQ(audio.CurrentMusic(), "Audio/BGM/BGM_0");
  EXPECT_TRUE(audio.PlayEffect("Audio/SFX/单位攻击"));
  EXPECT_TRUE(audio.PlayEffect("Audio/SFX/单位攻击"));  // effects overlap
  EXPECT_FALSE(audio.PlayEffect("Audio/SFX/没有这个"));
  LogCapture log;
  EXPECT_FALSE(audio.PlayEffect("Audio/SFX/坏的"));
  EXPECT_FALSE(audio.PlayEffect("Audio/SFX/坏的"));
  EXPECT_EQ(log.Count("音效无法读取"), 1u);  // a broken file is tried once
  audio.SetMusicVolume(3);
  audio.SetEffectsVolume(-1);
  EXPECT_EQ(audio.MusicVolume(), 1);
  EXPECT_EQ(audio.EffectsVolume(), 0);
  audio.StopMusic();
  EXPECT_EQ(audio.CurrentMusic(), "");
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingIsSilentAndQuiet) {
  // Overrides the dummy driver chosen in SetUp.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  Audio audio;
  EXPECT_FALSE(audio.Open());
  EXPECT_FALSE(audio.Open());  // tried once
  for (int i = 0; i < 5; ++i) audio.PlayEffect("Audio/SFX/单位攻击");
  EXPECT_TRUE(audio.PlayMusic("Audio/BGM/BGM_0"));  // the channel still knows its music
  EXPECT_EQ(audio.CurrentMusic(), "Audio/BGM/BGM_0");
  EXPECT_EQ(log.entries.size(), 1u);  // one note that the game is silent, nothing more
}

}  // namespace
}  // namespace tx::platform
