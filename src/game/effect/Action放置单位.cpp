/*
 * Resolves the authored unit and has the match's player actions summon it for playerID at the
 * action target; an unresolved name is logged and summons nothing.
 */
#include "game/effect/Action放置单位.h"

#include "core/log.h"
#include "game/manager/PlayerActionManager.h"
#include "game/match/Match.h"
#include "game/so/UnitDataSO.h"

namespace tx {

void Action放置单位::Apply(Match& match, int playerID) {
  const UnitDataSO* u = unitDataSO.Get();
  if (!u) {
    Log::Error("效果Action放置单位找不到单位：" + unitDataSO.name);
    return;
  }
  match.Actions().SummonUnit(playerID, u, match.ActionTarget());
}

void Action放置单位::Read(EffectFieldReader& r) {
  r.Name("unitDataSO", unitDataSO.name);
}

}  // namespace tx
