// The match's event hub: five listener events and five effect events, raised synchronously.
// Lasting effects subscribe to the effect events; the match's own listeners refresh the players'
// information for the screens (PlayerResourcesChanged, PlayerInfoChanged) and run each turn's
// upkeep (TurnManager::TurnStartUpkeep). The hub is the match's: it goes with it.
#pragma once
#include "core/types.h"
#include "game/tool/GameEvent.h"

namespace tx {

class Match;

class EventManager {
 public:
  explicit EventManager(Match& match) : match_(match) {}
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;
  ~EventManager();

  // Listener events.
  GameEvent<int> playerResourcesChangedEvent;  // player id
  GameEvent<int> playerInfoChangedEvent;       // player id
  GameEvent<int> actionPlayerChangedEvent;     // the player whose turn begins
  GameEvent<> actionStartEffectEvent;
  GameEvent<int> roundChangedEvent;  // the new round
  // Raised by TurnManager::ResetPlayerAction after the unit actions' cancel.
  GameEvent<> resetPlayerActionEvent;
  // Effect events, subscribed by lasting effects.
  GameEvent<int, V3Int> occupyTerritoryEffectEvent;
  GameEvent<int, V3Int> placeUnitEffectEvent;
  GameEvent<int, V3Int> conquerCityEffectEvent;
  GameEvent<int, V3Int> unitDestroyTerritoryEffectEvent;
  GameEvent<int> unitDestroyTargetUnitEffectEvent;

  void ClearAllListeners();

  void CallOccupyTerritoryEffectEvent(int playerID, V3Int cell) { occupyTerritoryEffectEvent.Raise(playerID, cell); }
  void CallPlaceUnitEffectEvent(int playerID, V3Int cell) { placeUnitEffectEvent.Raise(playerID, cell); }
  void CallConquerCityEffectEvent(int playerID, V3Int cell) { conquerCityEffectEvent.Raise(playerID, cell); }
  void CallUnitDestroyTerritoryEffectEvent(int playerID, V3Int cell) {
    unitDestroyTerritoryEffectEvent.Raise(playerID, cell);
  }
  void CallUnitDestroyTargetUnitEffectEvent(int playerID) { unitDestroyTargetUnitEffectEvent.Raise(playerID); }

  // Adds the hub's listeners unless they are there already (the match does it when it starts).
  void AddOwnListeners();

 private:
  Match& match_;
  bool listening_ = false;
};

}  // namespace tx
