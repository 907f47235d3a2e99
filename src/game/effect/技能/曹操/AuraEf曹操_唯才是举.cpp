/*
 * Pays the owner 7 money and scores 4 influence when the unit they place is a hero. Apply stores
 * the owner's id and hooks the place-unit event; Remove unhooks it.
 */
#include "game/effect/技能/曹操/AuraEf曹操_唯才是举.h"

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/effect/EffectEvents.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf曹操_唯才是举::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnPlaceUnit(match, this, [this, &match](int pid, V3Int cell) { 唯才是举(match, pid, cell); });
}

void AuraEf曹操_唯才是举::Remove(Match& match, int playerID) { EffectEvents::OffPlaceUnit(match, this); }

void AuraEf曹操_唯才是举::唯才是举(Match& match, int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = match.Territory(pos);
  // A unit without its data asset cannot be told to be a hero, so it earns nothing.
  if (!t || !t->unit || !t->unit->unitDataSO || !t->unit->unitDataSO->isHero) return;
  if (PlayerBoard* board = match.Player(playerID)) board->MoneyChange(7);
  match.Score(playerID, 4, "通过[唯才是举]获得影响力：");
}

}  // namespace tx
