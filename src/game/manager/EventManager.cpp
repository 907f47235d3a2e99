/*
 * Links the manager's own events to the match: resource and info changes are passed on to the
 * match events, and a change of acting player starts that player's turn upkeep.
 */
#include "game/manager/EventManager.h"

#include "game/manager/TurnManager.h"
#include "game/match/Match.h"

namespace tx {

EventManager::~EventManager() { ClearAllListeners(); }

void EventManager::ClearAllListeners() {
  playerResourcesChangedEvent.Clear();
  playerInfoChangedEvent.Clear();
  actionPlayerChangedEvent.Clear();
  actionStartEffectEvent.Clear();
  roundChangedEvent.Clear();
  resetPlayerActionEvent.Clear();
  occupyTerritoryEffectEvent.Clear();
  placeUnitEffectEvent.Clear();
  conquerCityEffectEvent.Clear();
  unitDestroyTerritoryEffectEvent.Clear();
  unitDestroyTargetUnitEffectEvent.Clear();
  // Clearing dropped the own listeners too; with the flag still set, AddOwnListeners would never
  // restore them.
  listening_ = false;
}

void EventManager::AddOwnListeners() {
  // A second call adds nothing, so upkeep is not registered twice.
  if (listening_) return;
  listening_ = true;
  MatchEvents& events = match_.Events();
  playerResourcesChangedEvent.AddListener(this, "ShowPlayerInfo", [&events](int playerID) {
    events.playerResourcesChanged.Raise({playerID});
  });
  playerInfoChangedEvent.AddListener(this, "ShowPlayerInfo", [&events](int playerID) {
    events.playerInfoChanged.Raise({playerID});
  });
  TurnManager& turns = match_.Turns();
  actionPlayerChangedEvent.AddListener(&turns, "OnActionPlayerChanged",
                                       [&turns](int playerID) { turns.TurnStartUpkeep(playerID); });
}

}  // namespace tx
