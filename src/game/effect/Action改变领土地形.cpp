#include "game/effect/Action改变领土地形.h"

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

void Action改变领土地形::Apply(int playerID) {
  const TerritoryDataSO* t = territoryDataSO.Get();
  if (!t) {
    Log::Error("效果Action改变领土地形找不到地形：" + territoryDataSO.name);
    return;
  }
  EffectSupMethods::ChangeTerritoryShape(EffectSupMethods::ActionTarget(), t);
}

EffectPtr Action改变领土地形::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<Action改变领土地形>();
  EffectFieldReader r(fields, error);
  r.Name("territoryDataSO", e->territoryDataSO.name);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
