#include "game/effect/OnceEf领土数据加成.h"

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

void OnceEf领土数据加成::Apply(int playerID) {
  EffectSupMethods::TerritoryProduceAdditionHandle(EffectSupMethods::ActionTarget(), value,
                                                   territoryDataType);
}

EffectPtr OnceEf领土数据加成::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<OnceEf领土数据加成>();
  EffectFieldReader r(fields, error);
  int t = 0;
  r.Enum("territoryDataType", {"食物", "生产力", "金钱", "防御系数"}, t);
  e->territoryDataType = TerritoryDataType(t);
  r.Int("value", e->value);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
