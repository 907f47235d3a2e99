#include "game/match/MatchEvents.h"

namespace tx {

void MatchEvents::RemoveAllOf(const void* owner) {
  matchSetUp.RemoveAllOf(owner);
  turnBegan.RemoveAllOf(owner);
  turnAnnounced.RemoveAllOf(owner);
  turnAnnouncementEnded.RemoveAllOf(owner);
  turnEnded.RemoveAllOf(owner);
  roundChanged.RemoveAllOf(owner);
  playerDefeated.RemoveAllOf(owner);
  matchEnded.RemoveAllOf(owner);
  playerResourcesChanged.RemoveAllOf(owner);
  playerInfoChanged.RemoveAllOf(owner);
  influenceAwarded.RemoveAllOf(owner);
  stageChanged.RemoveAllOf(owner);
  unitSummoned.RemoveAllOf(owner);
  unitMoved.RemoveAllOf(owner);
  unitStepped.RemoveAllOf(owner);
  unitFaced.RemoveAllOf(owner);
  strikeBegan.RemoveAllOf(owner);
  strikeAimed.RemoveAllOf(owner);
  strike.RemoveAllOf(owner);
  unitDamaged.RemoveAllOf(owner);
  unitChanged.RemoveAllOf(owner);
  unitDied.RemoveAllOf(owner);
  unitBuffed.RemoveAllOf(owner);
  cityFounded.RemoveAllOf(owner);
  cityTaken.RemoveAllOf(owner);
  cityChanged.RemoveAllOf(owner);
  territoryGained.RemoveAllOf(owner);
  terrainChanged.RemoveAllOf(owner);
  buildingBuilt.RemoveAllOf(owner);
  buildingDestroyed.RemoveAllOf(owner);
  rollRowChanged.RemoveAllOf(owner);
  cardAddedToHand.RemoveAllOf(owner);
  cardBought.RemoveAllOf(owner);
  cardUsed.RemoveAllOf(owner);
  cardCostWarning.RemoveAllOf(owner);
  effectApplied.RemoveAllOf(owner);
  effectExpired.RemoveAllOf(owner);
  skillUnlocked.RemoveAllOf(owner);
  selectionChanged.RemoveAllOf(owner);
}

}  // namespace tx
