/*
 * Adds unitAttr to the unit on the aimed cell and takes the same bonus off on Remove. Apply
 * remembers the unit itself, so Remove reaches that unit rather than whichever one stands on the
 * cell by then.
 */
#include "game/effect/AuraEf单位加成.h"

#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf单位加成::Apply(Match& match, int playerID) {
  TerritoryData* t = match.Territory(match.ActionTarget());
  targetUnit = t ? t->unit : nullptr;
  targetUnitRef = targetUnit && targetUnit->GetScene()
                      ? targetUnit->GetScene()->RefOf<Unit>(targetUnit)
                      : ObjectRef<Unit>();
  EffectSupMethods::UnitAttrAdditionHandle(match, targetUnit, unitAttr);
}

void AuraEf单位加成::Remove(Match& match, int playerID) {
  // A unit that has died since keeps nothing to give back.
  auto alive = targetUnitRef.lock();
  // The raw pointer cannot show whether its unit still exists, so the reference is checked before
  // targetUnit is passed on.
  if (!targetUnit || !alive || alive->IsDestroyed()) return;
  EffectSupMethods::UnitAttrRemoveHandle(match, targetUnit, unitAttr);
}

void AuraEf单位加成::Read(EffectFieldReader& r) {
  int a[5] = {0, 0, 0, 0, 0};
  r.Attr("unitAttr", a);
  unitAttr = UnitAttr(a[0], a[1], a[2], a[3], a[4]);
}

}  // namespace tx
