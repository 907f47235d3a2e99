// The game clock: real frame time, game time scaled by the time scale, and the target frame rate.
#pragma once

namespace tx {

class GameClock {
 public:
  static constexpr int kDefaultFrameRate = 120;

  // Advances by one frame of realSeconds; game time moves by realSeconds * timeScale.
  // A negative or non-finite time scale counts as 0.
  void Advance(double realSeconds);
  // Seconds of one frame at the target frame rate (the default rate when none is set).
  double FrameInterval() const;

  double time = 0;          // game time in seconds
  double unscaledTime = 0;  // real time since start
  float deltaTime = 0;      // game time of the last frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;  // 0 freezes every timed wait
  int targetFrameRate = kDefaultFrameRate;
  long frameCount = 0;
};

}  // namespace tx
