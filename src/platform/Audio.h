// Sound output: one looping music channel and an effects channel, each with a volume; sounds are
// loaded by resource path ("Audio/SFX/单位攻击", whatever the file's extension) and cached. With
// no sound device everything is silent and nothing complains after the first note.
#pragma once
#include <string>
#include <unordered_map>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tx::platform {

class Audio {
 public:
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the sound device; false (and silent from then on) when there is none.
  bool Open();
  void Close();
  bool Available() const { return open_; }

  // The resource's file exists (whether or not a device plays it).
  static bool Exists(const std::string& resourcePath);

  // Starts the music at the resource path, looping; false when it cannot be loaded.
  bool PlayMusic(const std::string& resourcePath, bool loop = true);
  void StopMusic();
  // The resource path of the music now on the music channel; empty when none.
  const std::string& CurrentMusic() const { return currentMusic_; }
  bool MusicPlaying() const;

  // Plays a sound once on the effects channel; several may overlap.
  bool PlayEffect(const std::string& resourcePath);
  // Loads (once) the effect at the resource path; false when there is none.
  bool PreloadEffect(const std::string& resourcePath);

  void SetMusicVolume(float volume);  // 0..1
  void SetEffectsVolume(float volume);
  float MusicVolume() const { return musicVolume_; }
  float EffectsVolume() const { return effectsVolume_; }

 private:
  Mix_Chunk* Chunk(const std::string& resourcePath);

  bool open_ = false;
  bool triedOpen_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  Mix_Music* music_ = nullptr;
  std::string currentMusic_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace tx::platform
