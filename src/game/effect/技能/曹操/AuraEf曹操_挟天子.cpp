/*
 * Lowers the owner's roll price by 1 on Apply, then scores 2 influence at an action start in their
 * turn. The price changes once; only the influence hangs on the hook.
 */
#include "game/effect/技能/曹操/AuraEf曹操_挟天子.h"

#include "game/board/PlayerBoard.h"
#include "game/effect/EffectEvents.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf曹操_挟天子::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  if (PlayerBoard* board = match.Player(playerID)) board->rollCardCost -= 1;
  EffectEvents::OnActionStart(match, this, [this, &match] { 挟天子(match); });
}

void AuraEf曹操_挟天子::Remove(Match& match, int playerID) {
  // The roll price stays lowered.
  EffectEvents::OffActionStart(match, this);
}

void AuraEf曹操_挟天子::挟天子(Match& match) {
  if (match.CurrentTurnPlayerID() != targetPlayerID) return;
  match.Score(targetPlayerID, 2, "通过[挟天子]获得影响力：");
}

}  // namespace tx
