#include "game/effect/AuraEf庆功宴.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "game/board/unit/IUnitView.h"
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

namespace {
// Copies of the feast in the player's lasting effects (a new copy is already listed when it
// applies, a leaving one still listed when it is removed).
int CountCopies(int playerID, const std::string& name) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return 0;
  int n = 0;
  for (const EffectPtr& e : board->buffEffects)
    if (e && e->effectName == name) ++n;
  return n;
}
// One feast subscription per player, whichever copy made it: its key is the player's slot.
const void* FeastKey(int playerID) {
  static char keys[64];
  return &keys[std::clamp(playerID, 0, 63)];
}
}  // namespace

void AuraEf庆功宴::Apply(int playerID) {
  targetPlayerID = playerID;
  if (CountCopies(playerID, effectName) != 1) return;
  const int owner = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(FeastKey(owner), [owner](int pid) { Celebrate(owner, pid); });
}

void AuraEf庆功宴::Remove(int playerID) {
  if (CountCopies(playerID, effectName) == 1) EffectEvents::OffUnitDestroyTargetUnit(FeastKey(playerID));
}

void AuraEf庆功宴::庆功宴(int playerID) { Celebrate(targetPlayerID, playerID); }

void AuraEf庆功宴::Celebrate(int owner, int playerID) {
  if (playerID != owner) return;
  EffectSupMethods::ResourceChangeHandle(playerID, 3, DataType::金钱_国家);
  EffectSupMethods::Score(playerID, 3, "通过[庆功宴]效果获得影响力：");
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  for (Unit* u : std::vector<Unit*>(board->units)) {
    if (!u || u->isDestroyed) continue;
    const int heal = int(float(u->unitAttr.maxHP) * 0.2f);
    u->currentHP = std::min(u->currentHP + heal, u->unitAttr.maxHP);
    if (u->unitView) u->unitView->UpdateUnitInfoIcon();
  }
}

EffectPtr AuraEf庆功宴::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<AuraEf庆功宴>();
  return e;
}

EffectPtr AuraEf庆功宴::Clone() const {
  auto c = std::make_shared<AuraEf庆功宴>();
  CopyBaseTo(*c);
  return c;
}

}  // namespace tx
