#include "game/effect/AuroEf和平主义.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/numbers.h"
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

void AuroEf和平主义::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnActionPlayerChanged(this, [this](int pid) { 和平主义(pid); });
}

void AuroEf和平主义::Remove(int playerID) { EffectEvents::OffActionPlayerChanged(this); }

void AuroEf和平主义::和平主义(int playerID) {
  if (playerID != targetPlayerID) return;
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board || !board->units.empty()) return;
  // Half a turn's growth once more; integer halves, truncated toward zero.
  for (City* city : board->cities) {
    if (!city) continue;
    city->FoodChange(city->foodNet() / 2);
    city->productionNum = SaturatingAdd(city->productionNum, city->productionSpeed() / 2);
  }
  board->moneyNum = SaturatingAdd(board->moneyNum, board->moneySpeed() / 2);
  EffectSupMethods::UpdateResourceText(playerID);
}

EffectPtr AuroEf和平主义::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuroEf和平主义>();
  return e;
}

EffectPtr AuroEf和平主义::Clone() const {
  auto c = std::make_shared<AuroEf和平主义>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
