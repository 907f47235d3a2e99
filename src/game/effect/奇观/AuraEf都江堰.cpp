#include "game/effect/奇观/AuraEf都江堰.h"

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

void AuraEf都江堰::Apply(int playerID) {
  targetPlayerID = playerID;
  当前所有平原粮食产出增加(playerID);
  EffectEvents::OnOccupyTerritory(this, [this](int pid, V3Int cell) { 后续占领的平原粮食产出增加(pid, cell); });
}

void AuraEf都江堰::Remove(int playerID) { EffectEvents::OffOccupyTerritory(this); }

void AuraEf都江堰::当前所有平原粮食产出增加(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  for (City* city : board->cities) {
    if (!city) continue;
    for (TerritoryData* t : city->territorys)
      if (t && t->territoryDataSO && t->territoryDataSO->territoryType == TerritoryType::平原)
        t->food += 2;
  }
}

void AuraEf都江堰::后续占领的平原粮食产出增加(int playerID, V3Int territoryVector3Int) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = EffectSupMethods::Territory(territoryVector3Int);
  if (t && t->territoryDataSO && t->territoryDataSO->territoryType == TerritoryType::平原)
    t->food += 1;
  Log::Info("都江堰效果触发，领土" + territoryVector3Int.ToString() + "粮食产量+1");
}

EffectPtr AuraEf都江堰::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf都江堰>();
  return e;
}

EffectPtr AuraEf都江堰::Clone() const {
  auto c = std::make_shared<AuraEf都江堰>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
