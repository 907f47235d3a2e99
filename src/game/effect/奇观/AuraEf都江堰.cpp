/*
 * Adds food to plains in two ways: at once to those in the player's cities, then to each plain the
 * player occupies while the aura is subscribed. The increases are written into the territories
 * themselves, and Remove ends only the subscription.
 */
#include "game/effect/奇观/AuraEf都江堰.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/effect/EffectEvents.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf都江堰::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  当前所有平原粮食产出增加(match, playerID);
  // The handler keeps this and match by address, so both must outlive the subscription.
  EffectEvents::OnOccupyTerritory(match, this, [this, &match](int pid, V3Int cell) { 后续占领的平原粮食产出增加(match, pid, cell); });
}

void AuraEf都江堰::Remove(Match& match, int playerID) { EffectEvents::OffOccupyTerritory(match, this); }

void AuraEf都江堰::当前所有平原粮食产出增加(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board) return;
  for (City* city : board->cities) {
    if (!city) continue;
    // Each plain gains 2, so a city with three of them gains 6 food in total.
    for (TerritoryData* t : city->territorys)
      if (t && t->territoryDataSO && t->territoryDataSO->territoryType == TerritoryType::平原)
        t->food += 2;
  }
}

void AuraEf都江堰::后续占领的平原粮食产出增加(Match& match, int playerID, V3Int territoryVector3Int) {
  // The event also reports other players' occupations.
  if (playerID != targetPlayerID) return;
  TerritoryData* t = match.Territory(territoryVector3Int);
  if (t && t->territoryDataSO && t->territoryDataSO->territoryType == TerritoryType::平原)
    t->food += 1;
  Log::Info("都江堰效果触发，领土" + territoryVector3Int.ToString() + "粮食产量+1");
}

}  // namespace tx
