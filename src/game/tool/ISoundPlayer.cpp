/*
 * Keeps the one installed player in a function-local static, null until Set is called, so Play and
 * BGMUPdate do nothing before then.
 */
#include "game/tool/ISoundPlayer.h"

namespace tx {

namespace {
ISoundPlayer*& Installed() {
  static ISoundPlayer* player = nullptr;
  return player;
}
}  // namespace

void SoundPlayer::Set(ISoundPlayer* player) { Installed() = player; }
ISoundPlayer* SoundPlayer::Get() { return Installed(); }
void SoundPlayer::Play(const std::string& path) {
  if (auto* p = Installed()) p->PlaySound(path);
}
void SoundPlayer::BGMUPdate() {
  if (auto* p = Installed()) p->BGMUPdate();
}

}  // namespace tx
