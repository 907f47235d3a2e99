/*
 * Applies the authored value to one output of the action's target cell through
 * TerritoryProduceAdditionHandle.
 */
#include "game/effect/OnceEf领土数据加成.h"

#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

void OnceEf领土数据加成::Apply(Match& match, int playerID) {
  EffectSupMethods::TerritoryProduceAdditionHandle(match, match.ActionTarget(), value,
                                                   territoryDataType);
}

void OnceEf领土数据加成::Read(EffectFieldReader& r) {
  int t = 0;
  // The result is cast to TerritoryDataType, so this list must keep the order of the enumeration.
  r.Enum("territoryDataType", {"食物", "生产力", "金钱", "防御系数"}, t);
  territoryDataType = TerritoryDataType(t);
  r.Int("value", value);
}

}  // namespace tx
