#include "game/effect/AuraEf对九宫格范围内领土施加防御加成.h"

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

void AuraEf对九宫格范围内领土施加防御加成::Apply(int playerID) {
  EffectHandle(EffectSupMethods::ActionTarget());
}

void AuraEf对九宫格范围内领土施加防御加成::EffectHandle(V3Int pos) {
  territorys = SquareGridMethod::GetSquareNeighborsWithDiagonals(pos, true);
  for (const V3Int& cell : territorys)
    if (EffectSupMethods::Territory(cell))
      EffectSupMethods::TerritoryProduceAdditionHandle(cell, value, TerritoryDataType::防御系数);
}

void AuraEf对九宫格范围内领土施加防御加成::Remove(int playerID) {
  for (const V3Int& cell : territorys)
    if (EffectSupMethods::Territory(cell))
      EffectSupMethods::TerritoryProduceAdditionHandle(cell, -value, TerritoryDataType::防御系数);
}

EffectPtr AuraEf对九宫格范围内领土施加防御加成::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf对九宫格范围内领土施加防御加成>();
  EffectFieldReader r(fields, error);
  r.Int("value", e->value);
  if (!r.ok()) return nullptr;
  return e;
}

EffectPtr AuraEf对九宫格范围内领土施加防御加成::Clone() const {
  auto c = std::make_shared<AuraEf对九宫格范围内领土施加防御加成>();
  CopyBaseTo(*c);
  Log::Info("克隆效果:" + std::string(effectType == EffectType::AuraEffect ? "AuraEffect" : effectType == EffectType::Action ? "Action" : "OnceEffect"));
  c->value = value;
  return c;
}

}  // namespace tx
