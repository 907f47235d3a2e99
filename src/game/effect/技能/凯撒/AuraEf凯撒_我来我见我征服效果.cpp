#include "game/effect/技能/凯撒/AuraEf凯撒_我来我见我征服效果.h"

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

void AuraEf凯撒_我来我见我征服效果::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnConquerCity(this, [this](int pid, V3Int cell) { 我来我见我征服(pid, cell); });
}

void AuraEf凯撒_我来我见我征服效果::Remove(int playerID) { EffectEvents::OffConquerCity(this); }

void AuraEf凯撒_我来我见我征服效果::我来我见我征服(int playerID, V3Int cityPos) {
  if (playerID != targetPlayerID) return;
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  // The city is recorded as conquered after this event: only its first conquest pays.
  if (!board || board->conqueredCityV3Ints.count(cityPos)) return;
  EffectSupMethods::ResourceChangeHandle(playerID, 50, DataType::金钱_国家);
  Log::Info("凯撒我来，我见，我征服！触发");
}

EffectPtr AuraEf凯撒_我来我见我征服效果::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf凯撒_我来我见我征服效果>();
  return e;
}

EffectPtr AuraEf凯撒_我来我见我征服效果::Clone() const {
  auto c = std::make_shared<AuraEf凯撒_我来我见我征服效果>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
