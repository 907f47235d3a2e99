// The game clock: real frame time, game time scaled by the time scale, and the target frame rate.
#pragma once

namespace tx {

class GameClock {
 public:
  // Advances by one frame of realSeconds; game time moves by realSeconds * timeScale.
  void Advance(double realSeconds);

  double time = 0;          // game time in seconds
  double unscaledTime = 0;  // real time since start
  float deltaTime = 0;      // game time of the last frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;      // 0 freezes every timed wait
  int targetFrameRate = 120;
  long frameCount = 0;
};

}  // namespace tx
