// Listener order, removal by (owner, handler), and changes made while an event is raised.
#include "game/manager/GameEvent.h"

#include <gtest/gtest.h>

#include "game/manager/EventManager.h"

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

TEST(EventManager, ClearAllListenersEmptiesEveryEvent) {
  int owner = 0;
  int calls = 0;
  EventManager::placeUnitEffectEvent.AddListener(&owner, "h", [&](int, V3Int) { ++calls; });
  EventManager::unitDestroyTargetUnitEffectEvent.AddListener(&owner, "h", [&](int) { ++calls; });
  EventManager::actionStartEffectEvent.AddListener(&owner, "h", [&] { ++calls; });
  EventManager::CallPlaceUnitEffectEvent(0, {1, 2, 0});
  EventManager::CallUnitDestroyTargetUnitEffectEvent(0);
  EXPECT_EQ(calls, 2);
  EventManager::ClearAllListeners();
  EventManager::CallPlaceUnitEffectEvent(0, {1, 2, 0});
  EventManager::CallUnitDestroyTargetUnitEffectEvent(0);
  EventManager::actionStartEffectEvent.Raise();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tx
