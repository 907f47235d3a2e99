/*
 * Adds value to the defence coefficient of the territories around the aimed cell and passes its
 * negative for them on Remove: a value of 2 gives +2, then -2.
 */
#include "game/effect/AuraEf对九宫格范围内领土施加防御加成.h"

#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

void AuraEf对九宫格范围内领土施加防御加成::Apply(Match& match, int playerID) {
  EffectHandle(match, match.ActionTarget());
}

void AuraEf对九宫格范围内领土施加防御加成::EffectHandle(Match& match, V3Int pos) {
  // Stored so that Remove undoes this same block without asking for the action target again, which
  // may differ by then.
  territorys = SquareGridMethod::GetSquareNeighborsWithDiagonals(pos, true);
  for (const V3Int& cell : territorys)
    if (match.Territory(cell))
      EffectSupMethods::TerritoryProduceAdditionHandle(match, cell, value, TerritoryDataType::防御系数);
}

void AuraEf对九宫格范围内领土施加防御加成::Remove(Match& match, int playerID) {
  for (const V3Int& cell : territorys)
    if (match.Territory(cell))
      EffectSupMethods::TerritoryProduceAdditionHandle(match, cell, -value, TerritoryDataType::防御系数);
}

void AuraEf对九宫格范围内领土施加防御加成::Read(EffectFieldReader& r) {
  r.Int("value", value);
}

}  // namespace tx
