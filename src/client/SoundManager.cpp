/*
 * Plays music and effects by path on the attached audio output and remembers for each path whether
 * it could be loaded. PlayBGM and PlaySound both ask GetAudio first, which calls LoadAudio on the
 * first request for a path. Until Attach supplies an output nothing is heard, and the volume
 * getters return 0.
 */
#include "client/SoundManager.h"

#include "core/log.h"
#include "game/tool/AudioPathConst.h"
#include "platform/Audio.h"
#include "ui/Button.h"

namespace tx::client {

void SoundManager::Awake() {
  MonoSingletonPersistent<SoundManager>::Awake();
}

void SoundManager::OnDestroy() {
  // Another player may have been installed since; only this one is withdrawn.
  if (SoundPlayer::Get() == this) SoundPlayer::Set(nullptr);
}

void SoundManager::Attach(platform::Audio* audio) {
  audio_ = audio;
  SoundPlayer::Set(this);
}

void SoundManager::BGMUPdate() {
  const std::string wanted =
      SceneHub::Current().Name() == "MatchScene" ? AudioPathConst::BGM_1 : AudioPathConst::BGM_0;
  if (CurrentBGM() == wanted) return;  // already playing: the music goes on undisturbed
  PlayBGM(wanted);
}

void SoundManager::PlayBGM(const std::string& path) {
  if (!audio_) return;
  // Stopped before the check, so a missing track leaves silence, not the previous music.
  audio_->StopMusic();
  if (!GetAudio(path)) return;
  audio_->PlayMusic(path, true);
}

void SoundManager::StopBGM() {
  if (audio_) audio_->StopMusic();
}

bool SoundManager::LoadAudio(const std::string& path) {
  if (!audio_) return platform::Audio::Exists(path);
  // Music is only checked for existence; effects are preloaded.
  if (path.rfind("Audio/BGM/", 0) == 0) return platform::Audio::Exists(path);
  return audio_->PreloadEffect(path);
}

bool SoundManager::GetAudio(const std::string& path) {
  auto it = dictAudioClips.find(path);
  if (it == dictAudioClips.end()) it = dictAudioClips.emplace(path, LoadAudio(path)).first;
  if (!it->second) Log::Warning("音频加载失败：" + path);
  return it->second;
}

void SoundManager::PlaySound(const std::string& path) {
  // Recorded before any check, so requests that fail or have no output count too.
  ++effectsRequested;
  recentEffects.push_back(path);
  if (recentEffects.size() > kRecentEffects) recentEffects.pop_front();
  // GetAudio runs first, so a missing sound is reported even without an output.
  if (!GetAudio(path) || !audio_) return;
  audio_->PlayEffect(path);
}

void SoundManager::SetBGMVolume(float v) {
  if (audio_) audio_->SetMusicVolume(v);
}

void SoundManager::SetSFXVolume(float v) {
  if (audio_) audio_->SetEffectsVolume(v);
}

float SoundManager::BGMVolume() const { return audio_ ? audio_->MusicVolume() : 0; }
float SoundManager::SFXVolume() const { return audio_ ? audio_->EffectsVolume() : 0; }

std::string SoundManager::CurrentBGM() const { return audio_ ? audio_->CurrentMusic() : ""; }

void SoundForButton::Attach(ui::Button* button) {
  if (!button) return;
  // The player is looked up at each click, so a button may be wired before Attach.
  button->AddListener([] { SoundPlayer::Play(AudioPathConst::SFX_Button_2); });
}

}  // namespace tx::client
