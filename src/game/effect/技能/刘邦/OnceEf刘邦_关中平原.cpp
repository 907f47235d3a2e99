#include "game/effect/技能/刘邦/OnceEf刘邦_关中平原.h"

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

void OnceEf刘邦_关中平原::Apply(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  for (City* city : std::vector<City*>(board->cities))
    if (city) EffectSupMethods::ResourceChangeHandle(city->playerID, 2, DataType::人口_城市, city);
}

EffectPtr OnceEf刘邦_关中平原::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<OnceEf刘邦_关中平原>();
  return e;
}

}  // namespace tx
