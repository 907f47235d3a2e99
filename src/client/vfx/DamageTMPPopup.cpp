/*
 * Show stamps the start from the game clock, and each Update works out height and alpha afresh
 * from the elapsed time, so uneven frames add up no error.
 */
#include "client/vfx/DamageTMPPopup.h"

#include <algorithm>

#include "core/easing.h"
#include "core/runtime.h"

namespace tx::client {

void DamageTMPPopup::Show(int damage, RGBA c, Vec3 start) {
  text = "HP" + std::to_string(damage);
  color = {c.r, c.g, c.b, 1};
  startPos = start;
  position = start;
  alpha = 1;
  startTime_ = Clock().time;
  done_ = false;
}

bool DamageTMPPopup::Update(double now) {
  if (done_) return false;
  const double t = std::max(0.0, now - startTime_);
  const float rise = duration > 0 ? float(std::min(1.0, t / duration)) : 1.0f;
  position = startPos;
  position.y = startPos.y + floatHeight * EaseValue(Ease::OutQuad, rise);
  const float fadeLength = duration - fadeDelay;
  if (t <= fadeDelay) {
    alpha = 1;
  } else {
    // With the default timings, t = 1.0 gives f = 0.5, OutQuad turns that into 0.75, and alpha is
    // 0.25.
    const float f = fadeLength > 0 ? float(std::min(1.0, (t - fadeDelay) / fadeLength)) : 1.0f;
    alpha = 1 - EaseValue(Ease::OutQuad, f);
  }
  if (t >= duration) {
    alpha = 0;
    done_ = true;
  }
  return !done_;
}

}  // namespace tx::client
