#include "game/effect/技能/曹操/AuraEf曹操_屯田效果.h"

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

void AuraEf曹操_屯田效果::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnActionStart(this, [this] { 屯田(); });
}

void AuraEf曹操_屯田效果::Remove(int playerID) { EffectEvents::OffActionStart(this); }

void AuraEf曹操_屯田效果::屯田() {
  if (EffectSupMethods::CurrentTurnPlayerID() != targetPlayerID) return;
  PlayerBoard* board = EffectSupMethods::Board(targetPlayerID);
  if (!board) return;
  for (City* city : std::vector<City*>(board->cities)) {
    if (!city) continue;
    int a = 0;
    for (TerritoryData* t : city->territorys)
      if (t && t->unit && t->unit->playerID == targetPlayerID) ++a;
    city->FoodChange(3 * a);
    const std::string name = city->cityDataSO ? city->cityDataSO->cityName : std::string();
    Log::Info("曹操触发[屯田]效果," + name + "获得粮食：" + std::to_string(a) + "*3");
  }
}

EffectPtr AuraEf曹操_屯田效果::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf曹操_屯田效果>();
  return e;
}

EffectPtr AuraEf曹操_屯田效果::Clone() const {
  auto c = std::make_shared<AuraEf曹操_屯田效果>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
