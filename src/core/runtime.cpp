/*
 * Drives the process-wide context through its frames. Frame and FastForward differ in how far they
 * move the clock; both go through Tick, where routines run before tweens and destroyed scene
 * objects are dropped last.
 */
#include "core/runtime.h"

#include "core/scene.h"

namespace tx {

Runtime& Runtime::Get() {
  static Runtime rt;
  return rt;
}

void Runtime::Reset() {
  Runtime& rt = Get();
  rt.routines.StopEverything();
  rt.tweens.Clear();
  rt.clock = GameClock{};
  rt.routines.now = 0;
}

void Runtime::Frame(double realSeconds) {
  clock.Advance(realSeconds);
  Tick();
}

void Runtime::Tick() {
  // Objects placed since the last frame start before anything of this frame runs.
  SceneHub::Persistent().StartObjects();
  SceneHub::Current().StartObjects();
  routines.Update(clock.time);
  tweens.Update(clock.deltaTime, clock.unscaledDeltaTime);
  routines.EndOfFrame();
  // Objects destroyed during the frame are freed now.
  SceneHub::Current().CollectDestroyed();
  SceneHub::Persistent().CollectDestroyed();
}

bool Runtime::FastForward(double maxSeconds) {
  if (routines.HasEndOfFrameWaiters() || routines.HasConditionWaiters()) {
    Frame(clock.FrameInterval());
    return true;
  }
  if (clock.timeScale <= 0) return false;
  // -1 means no candidate yet. With a wake-up 3 seconds away and a tween ending in 2, gap becomes
  // 2.
  double gap = -1;
  const double wake = routines.NextWakeTime();
  if (wake >= 0) gap = wake - clock.time;
  const double tweenEnd = tweens.NextCompletionIn(clock.timeScale);
  if (tweenEnd >= 0 && (gap < 0 || tweenEnd < gap)) gap = tweenEnd;
  if (wake < 0 && tweenEnd < 0) return false;
  if (gap > maxSeconds) gap = maxSeconds;
  if (gap < 0) gap = 0;
  const double target = clock.time + gap;
  // Advance takes real seconds: at time scale 2, a game-time gap of 3 needs 1.5.
  clock.Advance(gap / clock.timeScale);
  if (clock.time < target) clock.time = target;  // no float shortfall
  Tick();
  return true;
}

}  // namespace tx
