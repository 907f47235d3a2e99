#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_长生天.h"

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

void AuraEf成吉思汗_长生天::Apply(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  for (City* city : board->cities) {
    if (!city) continue;
    for (TerritoryData* t : city->territorys)
      if (t && t->territoryDataSO && t->territoryDataSO->territoryType == TerritoryType::草原)
        t->food += 1;
  }
  board->CSTBuff = true;
}

void AuraEf成吉思汗_长生天::Remove(int playerID) {
  // The grassland keeps its food; only the free movement ends.
  if (PlayerBoard* board = EffectSupMethods::Board(playerID)) board->CSTBuff = false;
}

EffectPtr AuraEf成吉思汗_长生天::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf成吉思汗_长生天>();
  return e;
}

EffectPtr AuraEf成吉思汗_长生天::Clone() const {
  auto c = std::make_shared<AuraEf成吉思汗_长生天>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
