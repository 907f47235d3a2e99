#include "game/effect/技能/刘邦/AuraEf刘邦_赤帝子.h"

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

void AuraEf刘邦_赤帝子::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnPlaceUnit(this, [this](int pid, V3Int cell) { 赤帝子(pid, cell); });
}

void AuraEf刘邦_赤帝子::Remove(int playerID) { EffectEvents::OffPlaceUnit(this); }

void AuraEf刘邦_赤帝子::赤帝子(int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  if (PlayerBoard* board = EffectSupMethods::Board(playerID)) board->MoneyChange(2);
}

EffectPtr AuraEf刘邦_赤帝子::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf刘邦_赤帝子>();
  return e;
}

EffectPtr AuraEf刘邦_赤帝子::Clone() const {
  auto c = std::make_shared<AuraEf刘邦_赤帝子>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
