#include "game/effect/AuraEf每x个回合获得一张卡.h"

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

void AuraEf每x个回合获得一张卡::Apply(int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnActionStart(this, [this] { 每x个回合获得一张卡(); });
}

void AuraEf每x个回合获得一张卡::Remove(int playerID) { EffectEvents::OffActionStart(this); }

void AuraEf每x个回合获得一张卡::每x个回合获得一张卡() {
  // Every player's turn start counts, not only the owner's.
  currentRound += 1;
  if (currentRound < intervalRound) return;
  if (const CardDataSO* c = cardDataSO.Get()) {
    if (auto* cpm = CardPoolManager::Instance()) cpm->AddHandCardDirect(c, targetPlayerID);
  } else {
    Log::Error("效果AuraEf每x个回合获得一张卡找不到卡牌：" + cardDataSO.name);
  }
  currentRound = 0;
}

EffectPtr AuraEf每x个回合获得一张卡::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf每x个回合获得一张卡>();
  EffectFieldReader r(fields, error);
  r.Name("cardDataSO", e->cardDataSO.name);
  r.Int("intervalRound", e->intervalRound);
  if (!r.ok()) return nullptr;
  return e;
}

EffectPtr AuraEf每x个回合获得一张卡::Clone() const {
  auto c = std::make_shared<AuraEf每x个回合获得一张卡>();
  CopyBaseTo(*c);
  c->cardDataSO = cardDataSO;
  c->intervalRound = intervalRound;
  return c;
}

}  // namespace tx
