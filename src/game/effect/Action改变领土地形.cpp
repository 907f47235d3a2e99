/*
 * Resolves the authored terrain and applies it to the match's current action target, whoever
 * playerID is; an unresolved name is logged and the cell keeps its terrain.
 */
#include "game/effect/Action改变领土地形.h"

#include "core/log.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"
#include "game/so/TerritoryDataSO.h"

namespace tx {

void Action改变领土地形::Apply(Match& match, int playerID) {
  const TerritoryDataSO* t = territoryDataSO.Get();
  if (!t) {
    Log::Error("效果Action改变领土地形找不到地形：" + territoryDataSO.name);
    return;
  }
  EffectSupMethods::ChangeTerritoryShape(match, match.ActionTarget(), t);
}

void Action改变领土地形::Read(EffectFieldReader& r) {
  r.Name("territoryDataSO", territoryDataSO.name);
}

}  // namespace tx
