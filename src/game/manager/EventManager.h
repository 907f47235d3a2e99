// The game's event hub: five listener events and five effect events, process-wide, emptied by
// ClearAllListeners. Its own listeners refresh the HUD and run the upkeep of each turn start.
#pragma once
#include "core/scene.h"
#include "core/types.h"
#include "game/manager/GameEvent.h"

namespace tx {

struct MatchEvents;

class EventManager : public SelfRegistering<EventManager> {
 public:
  // Listener events.
  static inline GameEvent<int> playerResourcesChangedEvent;  // player id
  static inline GameEvent<int> playerInfoChangedEvent;       // player id
  static inline GameEvent<int> actionPlayerChangedEvent;     // the player whose turn begins
  static inline GameEvent<> actionStartEffectEvent;
  static inline GameEvent<int> roundChangedEvent;  // the new round
  // Effect events, subscribed by lasting effects.
  static inline GameEvent<int, V3Int> occupyTerritoryEffectEvent;
  static inline GameEvent<int, V3Int> placeUnitEffectEvent;
  static inline GameEvent<int, V3Int> conquerCityEffectEvent;
  static inline GameEvent<int, V3Int> unitDestroyTerritoryEffectEvent;
  static inline GameEvent<int> unitDestroyTargetUnitEffectEvent;

  static void ClearAllListeners();

  static void CallOccupyTerritoryEffectEvent(int playerID, V3Int cell);
  static void CallPlaceUnitEffectEvent(int playerID, V3Int cell);
  static void CallConquerCityEffectEvent(int playerID, V3Int cell);
  static void CallUnitDestroyTerritoryEffectEvent(int playerID, V3Int cell);
  static void CallUnitDestroyTargetUnitEffectEvent(int playerID);

  // Adds the hub's three listeners.
  void Start() override;
  // A closing match screen takes its listeners (and the lasting effects' subscriptions, which
  // refer to the match) with it.
  void OnDestroy() override;
  // Adds the three listeners unless they are there already (Start calls it).
  void AddOwnListeners();

  // The match's events for the screens (set by the match object).
  MatchEvents* announce = nullptr;
  // The running match's events, or null.
  static MatchEvents* Announce() {
    EventManager* hub = Instance();
    return hub ? hub->announce : nullptr;
  }

  // The turn-start upkeep of the player whose turn begins.
  void OnActionPlayerChanged(int playerID);

 private:
  bool listening_ = false;
};

}  // namespace tx
