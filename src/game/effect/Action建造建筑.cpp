/*
 * Resolves the authored building by name and hands it to the match's player actions for playerID;
 * an unresolved name is logged and nothing is built.
 */
#include "game/effect/Action建造建筑.h"

#include "core/log.h"
#include "game/manager/PlayerActionManager.h"
#include "game/match/Match.h"
#include "game/so/BuildingDataSO.h"

namespace tx {

void Action建造建筑::Apply(Match& match, int playerID) {
  const BuildingDataSO* b = buildingDataSO.Get();
  if (!b) {
    Log::Error("效果Action建造建筑找不到建筑：" + buildingDataSO.name);
    return;
  }
  match.Actions().BuildingOn(playerID, b);
}

void Action建造建筑::Read(EffectFieldReader& r) {
  r.Name("buildingDataSO", buildingDataSO.name);
}

}  // namespace tx
