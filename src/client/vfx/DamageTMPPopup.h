// The floating damage number over a struck unit ("HP-7"): it rises by floatHeight world units
// over `duration` seconds of game time and, from `fadeDelay` on, fades out; then it is done and
// its owner drops it.
#pragma once
#include <string>

#include "core/types.h"

namespace tx::client {

class DamageTMPPopup {
 public:
  float floatHeight = 1.3f;
  float duration = 1.5f;
  float fadeDelay = 0.5f;

  std::string text;
  RGBA color{1, 0, 0, 1};
  Vec3 startPos;
  Vec3 position;
  float alpha = 1;

  // `damage` is written after "HP" as it is (the unit view passes the negative damage).
  void Show(int damage, RGBA color, Vec3 startPos);
  // Moves the popup to game time `now`; false once it has run its course.
  bool Update(double now);
  bool Done() const { return done_; }

 private:
  double startTime_ = 0;
  bool done_ = false;
};

}  // namespace tx::client
