/*
 * Pays the owner 2 money for a unit they place, whatever its kind or cell. Apply stores the
 * owner's id and hooks the place-unit event; Remove unhooks it, and money already paid stays.
 */
#include "game/effect/技能/刘邦/AuraEf刘邦_赤帝子.h"

#include "game/board/PlayerBoard.h"
#include "game/effect/EffectEvents.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf刘邦_赤帝子::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnPlaceUnit(match, this, [this, &match](int pid, V3Int cell) { 赤帝子(match, pid, cell); });
}

void AuraEf刘邦_赤帝子::Remove(Match& match, int playerID) { EffectEvents::OffPlaceUnit(match, this); }

void AuraEf刘邦_赤帝子::赤帝子(Match& match, int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  if (PlayerBoard* board = match.Player(playerID)) board->MoneyChange(2);
}

}  // namespace tx
