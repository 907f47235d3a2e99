/*
 * Scores 1 influence and pays 4 money each time the unit-kill event names the owner. The handler
 * relies on the id Apply stored, and Remove stops both rewards together.
 */
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_铁蹄.h"

#include "game/board/PlayerBoard.h"
#include "game/effect/EffectEvents.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf成吉思汗_铁蹄::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(match, this, [this, &match](int pid) { 铁蹄(match, pid); });
}

void AuraEf成吉思汗_铁蹄::Remove(Match& match, int playerID) { EffectEvents::OffUnitDestroyTargetUnit(match, this); }

void AuraEf成吉思汗_铁蹄::铁蹄(Match& match, int playerID) {
  if (playerID != targetPlayerID) return;
  match.Score(targetPlayerID, 1, "通过[成吉思汗]的[铁蹄]效果获得影响力：");
  // The score does not depend on the board; only the money is skipped when there is none.
  if (PlayerBoard* board = match.Player(targetPlayerID)) board->MoneyChange(4);
}

}  // namespace tx
