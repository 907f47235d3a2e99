// The game's sound: the music of the current screen (the match music on the match screen, the
// menu music everywhere else) and every sound effect, with a cache of what was loaded. It is the
// sound player the rules call; it lives for the whole run.
#pragma once
#include <deque>
#include <string>
#include <unordered_map>

#include "core/scene.h"
#include "game/tool/ISoundPlayer.h"

namespace tx::platform {
class Audio;
}
namespace tx::ui {
class Button;
}

namespace tx::client {

class SoundManager : public MonoSingletonPersistent<SoundManager>, public ISoundPlayer {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Connects the sound output and installs this manager as the rules' sound player.
  void Attach(platform::Audio* audio);

  void BGMUPdate() override;
  void PlayBGM(const std::string& path);
  void StopBGM();
  void PlaySound(const std::string& path) override;
  // Whether the sound at the path can be played; a path that failed once is never tried again
  // and is reported on every request.
  bool GetAudio(const std::string& path);
  bool LoadAudio(const std::string& path);

  void SetBGMVolume(float volume);
  void SetSFXVolume(float volume);
  // The channels' volumes now (0 to 1).
  float BGMVolume() const;
  float SFXVolume() const;
  // The path of the music on the music channel; empty when none.
  std::string CurrentBGM() const;

  // path -> whether it loaded
  std::unordered_map<std::string, bool> dictAudioClips;
  // Every effect asked for so far, and the last few of them (the end-to-end tests listen here,
  // where there is no sound device).
  long long effectsRequested = 0;
  std::deque<std::string> recentEffects;
  static constexpr size_t kRecentEffects = 48;

 private:
  platform::Audio* audio_ = nullptr;
};

// The click sound of a button: placed on a button, every click plays SFX_Button_2.
class SoundForButton {
 public:
  // Adds the click sound to the button (nothing for none).
  static void Attach(ui::Button* button);
};

}  // namespace tx::client
