/*
 * Plays music and effects through SDL_mixer, or keeps up the same answers in silence when no
 * device opened. Open has to succeed before the mixer is touched, so the other methods test open_
 * and otherwise answer from the resource files or the remembered music path. Effects are decoded
 * on first use and stay in chunks_ until Close frees them.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/log.h"

namespace tx::platform {

Audio::~Audio() { Close(); }

bool Audio::Open() {
  if (open_) return true;
  if (triedOpen_) return false;
  // Marked before the attempt, so a failure is logged once and later calls return false at once.
  triedOpen_ = true;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("没有声音设备，游戏静音运行：") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(std::string("没有声音设备，游戏静音运行：") + Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  // Volumes chosen before the device opened were only stored; the setters pass them to the mixer
  // now, which needs open_ to be true already.
  SetMusicVolume(musicVolume_);
  SetEffectsVolume(effectsVolume_);
  return true;
}

// Music and chunks are freed while the mixer is still open, then the device is closed. With open_
// false a second call does nothing, so the destructor may run after Application has closed the
// sound and quit SDL.
void Audio::Close() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  currentMusic_.clear();
  for (auto& [p, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  open_ = false;
}

bool Audio::Exists(const std::string& resourcePath) { return !Resources::Find(resourcePath).empty(); }

bool Audio::PlayMusic(const std::string& resourcePath, bool loop) {
  if (!open_) {
    // Silent, but the channel still knows what it would play, so the screens behave the same.
    currentMusic_ = Exists(resourcePath) ? resourcePath : "";
    return !currentMusic_.empty();
  }
  std::string file = Resources::Find(resourcePath);
  if (file.empty()) return false;
  // Loaded before the old music is halted, so an unreadable file leaves the current track playing.
  Mix_Music* m = Mix_LoadMUS(file.c_str());
  if (!m) {
    Log::Warning("音乐无法读取：" + file + "（" + Mix_GetError() + "）");
    return false;
  }
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = m;
  currentMusic_ = resourcePath;
  Mix_VolumeMusic(int(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    Log::Warning("音乐无法播放：" + resourcePath + "（" + Mix_GetError() + "）");
    return false;
  }
  Log::Info("播放音乐：" + resourcePath);
  return true;
}

void Audio::StopMusic() {
  if (open_) Mix_HaltMusic();
  currentMusic_.clear();
}

bool Audio::MusicPlaying() const { return open_ ? Mix_PlayingMusic() != 0 : !currentMusic_.empty(); }

// Caches failures too: a null entry means the resource was tried and is not looked up, or warned
// about, again.
Mix_Chunk* Audio::Chunk(const std::string& resourcePath) {
  auto it = chunks_.find(resourcePath);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  std::string file = Resources::Find(resourcePath);
  if (!file.empty()) {
    // The file is opened and closed here: the mixer does not free it when decoding fails.
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
      c = Mix_LoadWAV_RW(rw, 0);
      SDL_RWclose(rw);
    }
    if (!c) Log::Warning("音效无法读取：" + file + "（" + Mix_GetError() + "）");
  }
  chunks_[resourcePath] = c;
  return c;
}

bool Audio::PreloadEffect(const std::string& resourcePath) {
  if (!open_) return Exists(resourcePath);
  return Chunk(resourcePath) != nullptr;
}

bool Audio::PlayEffect(const std::string& resourcePath) {
  if (!open_) return Exists(resourcePath);
  Mix_Chunk* c = Chunk(resourcePath);
  if (!c) return false;
  // Channel −1 takes a free one of the 16; when all are busy the result is −1 and the sound is
  // dropped.
  int ch = Mix_PlayChannel(-1, c, 0);
  if (ch >= 0) Mix_Volume(ch, int(std::lround(effectsVolume_ * MIX_MAX_VOLUME)));
  return ch >= 0;
}

void Audio::SetMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(int(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

void Audio::SetEffectsVolume(float v) {
  effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
  // Channel −1 means all channels, so sounds already playing change too; 0.5 becomes 64 of the
  // mixer's 128.
  if (open_) Mix_Volume(-1, int(std::lround(effectsVolume_ * MIX_MAX_VOLUME)));
}

}  // namespace tx::platform
