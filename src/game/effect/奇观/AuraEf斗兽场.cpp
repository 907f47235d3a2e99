#include "game/effect/奇观/AuraEf斗兽场.h"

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

void AuraEf斗兽场::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnPlaceUnit(this, [this](int pid, V3Int cell) { 召唤单位时添加斗兽场效果(pid, cell); });
}

void AuraEf斗兽场::Remove(int playerID) { EffectEvents::OffPlaceUnit(this); }

void AuraEf斗兽场::召唤单位时添加斗兽场效果(int playerID, V3Int targetVector3Int) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = EffectSupMethods::Territory(targetVector3Int);
  if (!t || !t->unit) return;
  EffectSupMethods::UnitAttrAdditionHandle(t->unit, unitAttr);
}

EffectPtr AuraEf斗兽场::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf斗兽场>();
  EffectFieldReader r(fields, error);
  int a[5] = {0, 0, 0, 0, 0};
  r.Attr("unitAttr", a);
  e->unitAttr = UnitAttr(a[0], a[1], a[2], a[3], a[4]);
  if (!r.ok()) return nullptr;
  return e;
}

EffectPtr AuraEf斗兽场::Clone() const {
  auto c = std::make_shared<AuraEf斗兽场>();
  CopyBaseTo(*c);
  c->unitAttr = unitAttr;
  return c;
}

}  // namespace tx
