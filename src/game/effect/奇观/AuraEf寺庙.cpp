#include "game/effect/奇观/AuraEf寺庙.h"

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

void AuraEf寺庙::Apply(int playerID) {
  if (PlayerBoard* board = EffectSupMethods::Board(playerID)) board->templeBuff = true;
}

void AuraEf寺庙::Remove(int playerID) {
  // Losing one of two temples clears the flag: the flag does not count temples.
  if (PlayerBoard* board = EffectSupMethods::Board(playerID)) board->templeBuff = false;
}

EffectPtr AuraEf寺庙::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf寺庙>();
  return e;
}

EffectPtr AuraEf寺庙::Clone() const {
  auto c = std::make_shared<AuraEf寺庙>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
