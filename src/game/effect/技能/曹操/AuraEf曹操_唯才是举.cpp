#include "game/effect/技能/曹操/AuraEf曹操_唯才是举.h"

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

void AuraEf曹操_唯才是举::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnPlaceUnit(this, [this](int pid, V3Int cell) { 唯才是举(pid, cell); });
}

void AuraEf曹操_唯才是举::Remove(int playerID) { EffectEvents::OffPlaceUnit(this); }

void AuraEf曹操_唯才是举::唯才是举(int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = EffectSupMethods::Territory(pos);
  if (!t || !t->unit || !t->unit->unitDataSO || !t->unit->unitDataSO->isHero) return;
  if (PlayerBoard* board = EffectSupMethods::Board(playerID)) board->MoneyChange(7);
  EffectSupMethods::Score(playerID, 4, "通过[唯才是举]获得影响力：");
}

EffectPtr AuraEf曹操_唯才是举::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf曹操_唯才是举>();
  return e;
}

EffectPtr AuraEf曹操_唯才是举::Clone() const {
  auto c = std::make_shared<AuraEf曹操_唯才是举>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
