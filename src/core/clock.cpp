/*
 * Turns one frame's real length into running totals of real and game time.
 */
#include "core/clock.h"

#include <cmath>

namespace tx {

void GameClock::Advance(double realSeconds) {
  // A broken frame time (negative, NaN, infinite) moves nothing.
  if (!(realSeconds > 0) || !std::isfinite(realSeconds)) realSeconds = 0;
  const double scale = timeScale > 0 && std::isfinite(timeScale) ? timeScale : 0;
  unscaledDeltaTime = float(realSeconds);
  unscaledTime += realSeconds;
  // The product is added to time as a double; only deltaTime is rounded to float, so its rounding
  // does not pile up.
  const double scaled = realSeconds * scale;
  deltaTime = float(scaled);
  time += scaled;
  ++frameCount;
}

double GameClock::FrameInterval() const {
  return targetFrameRate > 0 ? 1.0 / targetFrameRate : 1.0 / kDefaultFrameRate;
}

}  // namespace tx
