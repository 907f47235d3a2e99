#include "game/effect/技能/曹操/AuraEf曹操_挟天子.h"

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

void AuraEf曹操_挟天子::Apply(int playerID) {
  targetPlayerID = playerID;
  if (PlayerBoard* board = EffectSupMethods::Board(playerID)) board->rollCardCost -= 1;
  EffectEvents::OnActionStart(this, [this] { 挟天子(); });
}

void AuraEf曹操_挟天子::Remove(int playerID) {
  // The roll price stays lowered.
  EffectEvents::OffActionStart(this);
}

void AuraEf曹操_挟天子::挟天子() {
  if (EffectSupMethods::CurrentTurnPlayerID() != targetPlayerID) return;
  EffectSupMethods::Score(targetPlayerID, 2, "通过[挟天子]获得影响力：");
}

EffectPtr AuraEf曹操_挟天子::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf曹操_挟天子>();
  return e;
}

EffectPtr AuraEf曹操_挟天子::Clone() const {
  auto c = std::make_shared<AuraEf曹操_挟天子>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
