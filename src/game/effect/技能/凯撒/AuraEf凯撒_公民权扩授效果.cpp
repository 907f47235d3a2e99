#include "game/effect/技能/凯撒/AuraEf凯撒_公民权扩授效果.h"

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

void AuraEf凯撒_公民权扩授效果::Apply(int playerID) {
  targetPlayerID = playerID;
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  EffectSupMethods::ResourceChangeHandle(playerID, 2, DataType::稳定度上限_城市,
                                         board ? board->GetCapital() : nullptr);
  EffectEvents::OnActionStart(this, [this] { 公民权扩授(); });
}

void AuraEf凯撒_公民权扩授效果::Remove(int playerID) {
  // The raised stability maximum stays.
  EffectEvents::OffActionStart(this);
}

void AuraEf凯撒_公民权扩授效果::公民权扩授() {
  if (EffectSupMethods::CurrentTurnPlayerID() != targetPlayerID) return;
  PlayerBoard* board = EffectSupMethods::Board(targetPlayerID);
  if (!board || board->cities.empty()) return;
  City* first = board->cities.front();
  if (!first || !first->isCapital) return;
  EffectSupMethods::ResourceChangeHandle(targetPlayerID, 2, DataType::食物_城市, first);
  EffectSupMethods::ResourceChangeHandle(targetPlayerID, 2, DataType::生产力_城市, first);
  Log::Info("凯撒触发公民权扩授");
}

EffectPtr AuraEf凯撒_公民权扩授效果::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf凯撒_公民权扩授效果>();
  return e;
}

EffectPtr AuraEf凯撒_公民权扩授效果::Clone() const {
  auto c = std::make_shared<AuraEf凯撒_公民权扩授效果>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
