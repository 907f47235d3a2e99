// The process's running context: the game clock and the routine scheduler the frame loop ticks.
// One per process; tests make a fresh one with Runtime::Reset().
#pragma once
#include "core/clock.h"
#include "core/routine.h"

namespace tx {

class Runtime {
 public:
  static Runtime& Get();
  // Stops every routine and restarts the clock at zero (time scale 1).
  static void Reset();

  GameClock clock;
  RoutineScheduler routines;

  // One frame: advance the clock by realSeconds, resume timed routines, then end of frame.
  void Frame(double realSeconds);
  // Headless: advance game time to the next wake-up (at most maxSeconds) and run one frame.
  // Returns false when nothing waits on time or on the end of a frame.
  bool FastForward(double maxSeconds = 3600);
};

inline GameClock& Clock() { return Runtime::Get().clock; }
inline RoutineScheduler& Routines() { return Runtime::Get().routines; }

}  // namespace tx
