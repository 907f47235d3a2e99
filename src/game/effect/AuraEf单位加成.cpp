#include "game/effect/AuraEf单位加成.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectEvents.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/CardDataSO.h"
#include "game/so/CityDataSO.h"
#include "game/so/TerritoryDataSO.h"
#include "game/so/UnitDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/EffectSupMethods.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

void AuraEf单位加成::Apply(int playerID) {
  TerritoryData* t = EffectSupMethods::Territory(EffectSupMethods::ActionTarget());
  targetUnit = t ? t->unit : nullptr;
  targetUnitRef = targetUnit && targetUnit->GetScene()
                      ? targetUnit->GetScene()->RefOf<Unit>(targetUnit)
                      : ObjectRef<Unit>();
  EffectSupMethods::UnitAttrAdditionHandle(targetUnit, unitAttr);
}

void AuraEf单位加成::Remove(int playerID) {
  // A unit that has died since keeps nothing to give back.
  auto alive = targetUnitRef.lock();
  if (!targetUnit || !alive || alive->IsDestroyed()) return;
  EffectSupMethods::UnitAttrRemoveHandle(targetUnit, unitAttr);
}

EffectPtr AuraEf单位加成::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf单位加成>();
  EffectFieldReader r(fields, error);
  int a[5] = {0, 0, 0, 0, 0};
  r.Attr("unitAttr", a);
  e->unitAttr = UnitAttr(a[0], a[1], a[2], a[3], a[4]);
  if (!r.ok()) return nullptr;
  return e;
}

EffectPtr AuraEf单位加成::Clone() const {
  auto c = std::make_shared<AuraEf单位加成>();
  CopyBaseTo(*c);
  c->unitAttr = unitAttr;
  return c;
}

}  // namespace tx
