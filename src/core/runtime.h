// The process's running context: the game clock, the routine scheduler and the tweens the frame
// loop ticks.
// One per process; tests make a fresh one with Runtime::Reset().
#pragma once
#include "core/clock.h"
#include "core/routine.h"
#include "core/tween.h"

namespace tx {

class Runtime {
 public:
  static Runtime& Get();
  // Stops every routine, drops every tween and restarts the clock at zero (time scale 1).
  static void Reset();

  GameClock clock;
  RoutineScheduler routines;
  TweenManager tweens;

  // One frame: advance the clock by realSeconds, start the scene objects placed since the last
  // frame, resume timed routines, move the tweens, then the end of the frame (routines waiting
  // for it, then destroyed scene objects are freed).
  void Frame(double realSeconds);
  // Headless: advance game time to the next wake-up of a routine or the next end of a finite
  // tween (at most maxSeconds) and run one frame. Returns false when nothing waits on time or
  // on the end of a frame (endless tweens do not count).
  bool FastForward(double maxSeconds = 3600);

 private:
  void Tick();
};

inline GameClock& Clock() { return Runtime::Get().clock; }
inline RoutineScheduler& Routines() { return Runtime::Get().routines; }
inline TweenManager& Tweens() { return Runtime::Get().tweens; }

}  // namespace tx
