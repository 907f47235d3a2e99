#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_铁蹄.h"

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

void AuraEf成吉思汗_铁蹄::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(this, [this](int pid) { 铁蹄(pid); });
}

void AuraEf成吉思汗_铁蹄::Remove(int playerID) { EffectEvents::OffUnitDestroyTargetUnit(this); }

void AuraEf成吉思汗_铁蹄::铁蹄(int playerID) {
  if (playerID != targetPlayerID) return;
  EffectSupMethods::Score(targetPlayerID, 1, "通过[成吉思汗]的[铁蹄]效果获得影响力：");
  if (PlayerBoard* board = EffectSupMethods::Board(targetPlayerID)) board->MoneyChange(4);
}

EffectPtr AuraEf成吉思汗_铁蹄::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf成吉思汗_铁蹄>();
  return e;
}

EffectPtr AuraEf成吉思汗_铁蹄::Clone() const {
  auto c = std::make_shared<AuraEf成吉思汗_铁蹄>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
