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
  rt.clock = GameClock{};
  rt.routines.now = 0;
}

void Runtime::Frame(double realSeconds) {
  clock.Advance(realSeconds);
  routines.Update(clock.time);
  routines.EndOfFrame();
  // Objects destroyed during the frame are freed now.
  SceneHub::Current().CollectDestroyed();
  SceneHub::Persistent().CollectDestroyed();
}

bool Runtime::FastForward(double maxSeconds) {
  if (routines.HasEndOfFrameWaiters() || routines.HasConditionWaiters()) {
    Frame(1.0 / clock.targetFrameRate);
    return true;
  }
  double next = routines.NextWakeTime();
  if (next < 0 || clock.timeScale <= 0) return false;
  double gap = next - clock.time;
  if (gap > maxSeconds) gap = maxSeconds;
  if (gap < 0) gap = 0;
  clock.Advance(gap / clock.timeScale);
  if (clock.time < next && gap < maxSeconds) clock.time = next;  // no float shortfall
  routines.Update(clock.time);
  routines.EndOfFrame();
  SceneHub::Current().CollectDestroyed();
  SceneHub::Persistent().CollectDestroyed();
  return true;
}

}  // namespace tx
