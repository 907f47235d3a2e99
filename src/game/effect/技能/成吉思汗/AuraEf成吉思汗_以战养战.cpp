#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_以战养战.h"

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

void AuraEf成吉思汗_以战养战::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(this, [this](int pid) { 以战养战(pid); });
}

void AuraEf成吉思汗_以战养战::Remove(int playerID) { EffectEvents::OffUnitDestroyTargetUnit(this); }

void AuraEf成吉思汗_以战养战::以战养战(int playerID) {
  if (playerID != targetPlayerID) return;
  EffectSupMethods::ResourceChangeHandle(targetPlayerID, 5, DataType::金钱_国家);
}

EffectPtr AuraEf成吉思汗_以战养战::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf成吉思汗_以战养战>();
  return e;
}

EffectPtr AuraEf成吉思汗_以战养战::Clone() const {
  auto c = std::make_shared<AuraEf成吉思汗_以战养战>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
