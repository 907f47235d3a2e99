// How the rules ask for sounds: the client's sound manager implements ISoundPlayer and installs
// itself; with none installed (headless, most tests) every request is silent.
#pragma once
#include <string>

namespace tx {

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  // Plays the sound at the resource path once on the effects channel.
  virtual void PlaySound(const std::string& path) = 0;
  // Switches the music to the one the current screen wants.
  virtual void BGMUPdate() {}
};

class SoundPlayer {
 public:
  // Installs the player (null: silent). The caller keeps it alive while installed.
  static void Set(ISoundPlayer* player);
  static ISoundPlayer* Get();
  static void Play(const std::string& path);
  static void BGMUPdate();
};

}  // namespace tx
