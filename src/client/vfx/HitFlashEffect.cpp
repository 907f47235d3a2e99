/*
 * Runs the flashes as a routine registered under this object, and that registration also answers
 * whether it is flashing.
 */
#include "client/vfx/HitFlashEffect.h"

#include "core/runtime.h"

namespace tx::client {

// A routine still waiting would otherwise resume and write to a destroyed object.
HitFlashEffect::~HitFlashEffect() { Routines().StopAll(this); }

void HitFlashEffect::Flash() { Routines().Start(this, FlashRoutine()); }

bool HitFlashEffect::IsFlashing() const { return Routines().CountFor(this) > 0; }

Routine HitFlashEffect::FlashRoutine() {
  for (int i = 0; i < flashCount; ++i) {
    flashAmount = 0.5f;
    co_await WaitForSeconds(flashDuration);
    flashAmount = 0;
    co_await WaitForSeconds(flashInterval);
  }
}

}  // namespace tx::client
