#include "game/effect/AuraEf穷兵黩武.h"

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
#include "game/manager/EventManager.h"
#include "game/match/MatchEvents.h"

namespace tx {

void AuraEf穷兵黩武::Apply(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board || board->QBDWBuff) return;
  EffectSupMethods::PlaySound(AudioPathConst::SFX_Buff_Addition);
  for (Unit* u : board->units) {
    if (!u) continue;
    u->unitAttr.minAtk = int(float(u->unitAttr.minAtk) * 1.35f);
    u->unitAttr.maxAtk = int(float(u->unitAttr.maxAtk) * 1.35f);
    if (EffectSupMethods::showBuffEffect) EffectSupMethods::showBuffEffect(u->currentGridPos);
    if (MatchEvents* ev = EventManager::Announce()) ev->unitBuffed.Raise({u, u->currentGridPos});
  }
  board->QBDWBuff = true;
}

void AuraEf穷兵黩武::Remove(int playerID) {
  // The raised attack stays; only the halt on growth ends.
  if (PlayerBoard* board = EffectSupMethods::Board(playerID)) board->QBDWBuff = false;
}

EffectPtr AuraEf穷兵黩武::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf穷兵黩武>();
  return e;
}

EffectPtr AuraEf穷兵黩武::Clone() const {
  auto c = std::make_shared<AuraEf穷兵黩武>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
