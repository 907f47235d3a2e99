/*
 * Pays the owner twice a cell's base terrain outputs, both when they occupy it and when their unit
 * destroys what stands there. Two events feed one handler: money goes to the player's board, food
 * and production to the capital.
 */
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_扫荡.h"

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/effect/EffectEvents.h"
#include "game/match/Match.h"
#include "game/so/TerritoryDataSO.h"

namespace tx {

void AuraEf成吉思汗_扫荡::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnOccupyTerritory(match, this, [this, &match](int pid, V3Int cell) { 扫荡(match, pid, cell); });
  EffectEvents::OnUnitDestroyTerritory(match, this, [this, &match](int pid, V3Int cell) { 扫荡(match, pid, cell); });
}

// Both hooks need their own removal; one left behind would go on paying.
void AuraEf成吉思汗_扫荡::Remove(Match& match, int playerID) {
  EffectEvents::OffOccupyTerritory(match, this);
  EffectEvents::OffUnitDestroyTerritory(match, this);
}

void AuraEf成吉思汗_扫荡::扫荡(Match& match, int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = match.Territory(pos);
  PlayerBoard* board = match.Player(playerID);
  if (!t || !t->territoryDataSO || !board) return;
  // The terrain's base outputs, not what the territory yields now.
  const TerritoryDataSO* terrain = t->territoryDataSO;
  // A terrain with moneyProduce 3 pays 6.
  board->MoneyChange(2 * terrain->moneyProduce);
  // Without a capital the food and production are lost, but the money above is already paid.
  if (City* capital = board->GetCapital()) {
    capital->FoodChange(2 * terrain->foodProduce);
    capital->ProductionChange(2 * terrain->productionProduce);
  }
}

}  // namespace tx
