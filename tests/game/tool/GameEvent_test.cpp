// Listener order, removal by (owner, handler), and changes made while an event is raised.
#include "game/tool/GameEvent.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/manager/EventManager.h"
#include "game/manager/global/GameManager.h"
#include "game/match/Match.h"

namespace tx {
namespace {

TEST(GameEvent, ListenersRunInOrderAndChangesWaitForTheNextRaise) {
  GameEvent<int> e;
  std::vector<std::string> calls;
  int a = 0, b = 0;
  e.AddListener(&a, "first", [&](int v) { calls.push_back("first " + std::to_string(v)); });
  e.AddListener(&b, "second", [&](int v) {
    calls.push_back("second " + std::to_string(v));
    // A third added during the raise waits for the next one; the last, removed now, is not
    // called again even in this raise.
    e.RemoveListener(&a, "first");
    e.RemoveListener(&a, "last");
    if (!e.HasListener(&b, "third"))
      e.AddListener(&b, "third", [&](int v) { calls.push_back("third " + std::to_string(v)); });
  });
  e.AddListener(&a, "last", [&](int v) { calls.push_back("last " + std::to_string(v)); });
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
  calls.clear();
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"second 2", "third 2"}));

  // Only the same owner and handler name remove a listener.
  e.AddListener(&a, "last", [&](int v) { calls.push_back("last " + std::to_string(v)); });
  e.RemoveListener(&a, "second");
  e.RemoveListener(&b, "last");
  EXPECT_EQ(e.ListenerCount(), 3u);
  e.RemoveAllOf(&b);
  EXPECT_EQ(e.ListenerCount(), 1u);
  e.Clear();
  e.Raise(3);  // nobody listens: nothing happens
}

// A lasting effect that runs out while the turn-start event is raised is removed and freed by an
// earlier listener; its own handler must not be called on the freed object later in that raise.
TEST(GameEvent, AListenerRemovedDuringARaiseIsNotCalledAgain) {
  struct Aura {
    int calls = 0;
  };
  GameEvent<int> e;
  auto aura = std::make_unique<Aura>();
  Aura* raw = aura.get();
  int upkeep = 0, bystander = 0, effectCalls = 0;
  e.AddListener(&upkeep, "upkeep", [&](int) {
    e.RemoveListener(raw, "effect");
    aura.reset();
  });
  e.AddListener(raw, "effect", [raw, &effectCalls](int) {
    ++effectCalls;
    ++raw->calls;
  });
  e.AddListener(&bystander, "count", [&](int) { ++bystander; });
  e.Raise(0);
  EXPECT_EQ(aura, nullptr);
  EXPECT_EQ(effectCalls, 0);
  EXPECT_EQ(bystander, 1);

  // The same for every listener of an owner and for a cleared event.
  int a = 0, calls = 0;
  GameEvent<> f;
  f.AddListener(&a, "x", [&] { f.RemoveAllOf(&a); });
  f.AddListener(&a, "y", [&] { ++calls; });
  f.Raise();
  GameEvent<> g;
  g.AddListener(&a, "x", [&] { g.Clear(); });
  g.AddListener(&a, "y", [&] { ++calls; });
  g.Raise();
  EXPECT_EQ(calls, 0);
}

TEST(EventManager, ClearAllListenersEmptiesEveryEvent) {
  GameManager settings;
  Match match(settings);
  auto M = [&match]() -> Match& { return match; };
  int owner = 0;
  int calls = 0;
  M().Hub().placeUnitEffectEvent.AddListener(&owner, "h", [&](int, V3Int) { ++calls; });
  M().Hub().unitDestroyTargetUnitEffectEvent.AddListener(&owner, "h", [&](int) { ++calls; });
  M().Hub().actionStartEffectEvent.AddListener(&owner, "h", [&] { ++calls; });
  M().Hub().CallPlaceUnitEffectEvent(0, {1, 2, 0});
  M().Hub().CallUnitDestroyTargetUnitEffectEvent(0);
  EXPECT_EQ(calls, 2);
  M().Hub().ClearAllListeners();
  M().Hub().CallPlaceUnitEffectEvent(0, {1, 2, 0});
  M().Hub().CallUnitDestroyTargetUnitEffectEvent(0);
  M().Hub().actionStartEffectEvent.Raise();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tx
