#include "game/effect/OnceEf指定获得一张手牌.h"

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

void OnceEf指定获得一张手牌::Apply(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  // A computer player plays no cards from its hand: it gets the card's unit straight away.
  if (board->isAI && unitDataSO.IsSet()) {
    if (const UnitDataSO* u = unitDataSO.Get()) EffectSupMethods::SummonNearCapital(playerID, u);
    else Log::Error("效果OnceEf指定获得一张手牌找不到单位：" + unitDataSO.name);
    return;
  }
  const CardDataSO* c = cardDataSO.Get();
  if (!c) {
    Log::Error("效果OnceEf指定获得一张手牌找不到卡牌：" + cardDataSO.name);
    return;
  }
  if (auto* cpm = CardPoolManager::Instance()) cpm->AddHandCardDirect(c, playerID);
}

EffectPtr OnceEf指定获得一张手牌::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<OnceEf指定获得一张手牌>();
  EffectFieldReader r(fields, error);
  r.Name("cardDataSO", e->cardDataSO.name);
  r.OptionalName("unitDataSO", e->unitDataSO.name);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
