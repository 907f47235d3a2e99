#include "game/effect/Action放置单位.h"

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

void Action放置单位::Apply(int playerID) {
  const UnitDataSO* u = unitDataSO.Get();
  if (!u) {
    Log::Error("效果Action放置单位找不到单位：" + unitDataSO.name);
    return;
  }
  if (auto* pam = PlayerActionManager::Instance())
    pam->SummonUnit(playerID, u, EffectSupMethods::ActionTarget());
}

EffectPtr Action放置单位::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<Action放置单位>();
  EffectFieldReader r(fields, error);
  r.Name("unitDataSO", e->unitDataSO.name);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
