#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_扫荡.h"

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

void AuraEf成吉思汗_扫荡::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnOccupyTerritory(this, [this](int pid, V3Int cell) { 扫荡(pid, cell); });
  EffectEvents::OnUnitDestroyTerritory(this, [this](int pid, V3Int cell) { 扫荡(pid, cell); });
}

void AuraEf成吉思汗_扫荡::Remove(int playerID) {
  EffectEvents::OffOccupyTerritory(this);
  EffectEvents::OffUnitDestroyTerritory(this);
}

void AuraEf成吉思汗_扫荡::扫荡(int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = EffectSupMethods::Territory(pos);
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!t || !t->territoryDataSO || !board) return;
  // The terrain's base outputs, not what the territory yields now.
  const TerritoryDataSO* terrain = t->territoryDataSO;
  board->MoneyChange(2 * terrain->moneyProduce);
  if (City* capital = board->GetCapital()) {
    capital->FoodChange(2 * terrain->foodProduce);
    capital->ProductionChange(2 * terrain->productionProduce);
  }
}

EffectPtr AuraEf成吉思汗_扫荡::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf成吉思汗_扫荡>();
  return e;
}

EffectPtr AuraEf成吉思汗_扫荡::Clone() const {
  auto c = std::make_shared<AuraEf成吉思汗_扫荡>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
