#include "game/effect/AuraEf资源加成.h"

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

void AuraEf资源加成::Apply(int playerID) {
  EffectSupMethods::ResourceChangeHandle(playerID, value, type);
}

void AuraEf资源加成::Remove(int playerID) {
  EffectSupMethods::ResourceChangeHandle(playerID, -value, type);
}

EffectPtr AuraEf资源加成::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf资源加成>();
  EffectFieldReader r(fields, error);
  r.Int("value", e->value);
  int t = 0;
  r.Enum("type", {"金钱_国家", "人口_城市", "生产力_城市", "稳定度_城市", "金钱增速_国家", "食物_城市", "稳定度上限_城市"}, t);
  e->type = DataType(t);
  if (!r.ok()) return nullptr;
  return e;
}

EffectPtr AuraEf资源加成::Clone() const {
  auto c = std::make_shared<AuraEf资源加成>();
  CopyBaseTo(*c);
  Log::Info("克隆效果:" + std::string(effectType == EffectType::AuraEffect ? "AuraEffect" : effectType == EffectType::Action ? "Action" : "OnceEffect"));
  c->value = value;
  c->type = type;
  return c;
}

}  // namespace tx
