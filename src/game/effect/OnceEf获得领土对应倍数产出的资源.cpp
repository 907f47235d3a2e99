#include "game/effect/OnceEf获得领土对应倍数产出的资源.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/numbers.h"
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

void OnceEf获得领土对应倍数产出的资源::Apply(int playerID) {
  const V3Int target = EffectSupMethods::ActionTarget();
  TerritoryData* t = EffectSupMethods::Territory(target);
  if (!t || !t->belongCity) return;
  City* city = t->belongCity;
  city->FoodChange(SaturatingMul(multiply, t->food));
  city->ProductionChange(SaturatingMul(t->production, multiply));
  EffectSupMethods::ResourceChangeHandle(playerID, SaturatingMul(t->money, multiply), DataType::金钱_国家);
}

EffectPtr OnceEf获得领土对应倍数产出的资源::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<OnceEf获得领土对应倍数产出的资源>();
  EffectFieldReader r(fields, error);
  r.Int("multiply", e->multiply);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
