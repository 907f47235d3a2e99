#include "game/effect/技能/凯撒/AuraEf凯撒_军团效果.h"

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

void AuraEf凯撒_军团效果::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnPlaceUnit(this, [this](int pid, V3Int cell) { 军团(pid, cell); });
}

void AuraEf凯撒_军团效果::Remove(int playerID) { EffectEvents::OffPlaceUnit(this); }

void AuraEf凯撒_军团效果::军团(int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = EffectSupMethods::Territory(pos);
  if (!t || !t->unit) return;
  // A bronze duplicate leaves a badge the unit already has at its tier.
  EffectSupMethods::AddUnitBadge(t->unit, EquippedBadge("军团", BadgeTier::铜));
  Log::Info("凯撒军团效果触发");
}

EffectPtr AuraEf凯撒_军团效果::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf凯撒_军团效果>();
  return e;
}

EffectPtr AuraEf凯撒_军团效果::Clone() const {
  auto c = std::make_shared<AuraEf凯撒_军团效果>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
