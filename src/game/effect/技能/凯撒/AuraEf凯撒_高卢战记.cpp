/*
 * Scores 3 influence for the owner each time the unit-kill event names them. Apply must store the
 * owner's id first, since the handler drops events of other players.
 */
#include "game/effect/技能/凯撒/AuraEf凯撒_高卢战记.h"

#include "game/effect/EffectEvents.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf凯撒_高卢战记::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(match, this, [this, &match](int pid) { 高卢战记(match, pid); });
}

void AuraEf凯撒_高卢战记::Remove(Match& match, int playerID) { EffectEvents::OffUnitDestroyTargetUnit(match, this); }

void AuraEf凯撒_高卢战记::高卢战记(Match& match, int playerID) {
  if (playerID != targetPlayerID) return;
  match.Score(targetPlayerID, 3, "通过[高卢战记]获得影响力：");
}

}  // namespace tx
