#include "game/effect/奇观/OnceEf长城.h"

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

namespace {
bool IsWall(const TerritoryData* t) {
  if (!t || !t->buildingSlot || !t->buildingSlot->buildingDataSO) return false;
  const std::string& n = t->buildingSlot->buildingDataSO->buildingName;
  return n == "长城（铜）" || n == "长城（银）" || n == "长城（金）";
}
}  // namespace

void OnceEf长城::Apply(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  int n = 0;
  for (City* city : board->cities)
    if (city)
      for (TerritoryData* t : city->territorys) n += IsWall(t) ? 1 : 0;
  if (n == 0) return;
  EffectSupMethods::Score(playerID, n * influenceAdd, "通过修筑[长城]获得影响力：");
  // Every wall strengthens every territory the player holds now; nothing is taken back.
  for (City* city : std::vector<City*>(board->cities))
    if (city)
      for (TerritoryData* t : city->territorys)
        if (t)
          EffectSupMethods::TerritoryProduceAdditionHandle(EffectSupMethods::CellOf(t), 5 * n,
                                                           TerritoryDataType::防御系数);
}

EffectPtr OnceEf长城::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<OnceEf长城>();
  EffectFieldReader r(fields, error);
  r.Int("influenceAdd", e->influenceAdd);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
