#include "core/clock.h"

namespace tx {

void GameClock::Advance(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  unscaledDeltaTime = float(realSeconds);
  unscaledTime += realSeconds;
  const double scaled = realSeconds * (timeScale < 0 ? 0 : timeScale);
  deltaTime = float(scaled);
  time += scaled;
  ++frameCount;
}

}  // namespace tx
