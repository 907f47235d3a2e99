// The white flash of a struck unit: a few short flashes of the picture on game time. Two quick
// hits run two flash routines side by side; whichever ends last leaves the picture unlit.
#pragma once
#include "core/routine.h"

namespace tx::client {

class HitFlashEffect {
 public:
  HitFlashEffect() = default;
  ~HitFlashEffect();
  HitFlashEffect(const HitFlashEffect&) = delete;
  HitFlashEffect& operator=(const HitFlashEffect&) = delete;

  int flashCount = 3;
  float flashDuration = 0.05f;
  float flashInterval = 0.03f;
  // How much white is laid over the picture now (0 none, 1 all white).
  float flashAmount = 0;

  void Flash();
  bool IsFlashing() const;

 private:
  Routine FlashRoutine();
};

}  // namespace tx::client
