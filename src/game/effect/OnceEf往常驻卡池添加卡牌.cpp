#include "game/effect/OnceEf往常驻卡池添加卡牌.h"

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

void OnceEf往常驻卡池添加卡牌::Apply(int playerID) {
  const CardDataSO* c = cardDataSO.Get();
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!c) {
    Log::Error("效果OnceEf往常驻卡池添加卡牌找不到卡牌：" + cardDataSO.name);
    return;
  }
  if (board) board->permanentCards.push_back(c);
}

EffectPtr OnceEf往常驻卡池添加卡牌::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<OnceEf往常驻卡池添加卡牌>();
  EffectFieldReader r(fields, error);
  r.Name("cardDataSO", e->cardDataSO.name);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
