/*
 * Adds the authored attributes once to whatever unit stands on the action's target cell, whoever
 * owns it.
 */
#include "game/effect/OnceEf单位加成.h"

#include "game/board/TerritoryData.h"
#include "game/effect/EffectSupMethods.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

void OnceEf单位加成::Apply(Match& match, int playerID) {
  TerritoryData* t = match.Territory(match.ActionTarget());
  // With no territory or no unit, null is passed on and UnitAttrAdditionHandle logs the error.
  EffectSupMethods::UnitAttrAdditionHandle(match, t ? t->unit : nullptr, unitAttr);
}

void OnceEf单位加成::Read(EffectFieldReader& r) {
  int a[5] = {0, 0, 0, 0, 0};
  r.Attr("unitAttr", a);
  unitAttr = UnitAttr(a[0], a[1], a[2], a[3], a[4]);
}

}  // namespace tx
