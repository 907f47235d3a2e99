#include "game/effect/技能/凯撒/AuraEf凯撒_高卢战记.h"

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

void AuraEf凯撒_高卢战记::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(this, [this](int pid) { 高卢战记(pid); });
}

void AuraEf凯撒_高卢战记::Remove(int playerID) { EffectEvents::OffUnitDestroyTargetUnit(this); }

void AuraEf凯撒_高卢战记::高卢战记(int playerID) {
  if (playerID != targetPlayerID) return;
  EffectSupMethods::Score(targetPlayerID, 3, "通过[高卢战记]获得影响力：");
}

EffectPtr AuraEf凯撒_高卢战记::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf凯撒_高卢战记>();
  return e;
}

EffectPtr AuraEf凯撒_高卢战记::Clone() const {
  auto c = std::make_shared<AuraEf凯撒_高卢战记>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
