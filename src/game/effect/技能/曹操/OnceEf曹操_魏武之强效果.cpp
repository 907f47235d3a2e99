#include "game/effect/技能/曹操/OnceEf曹操_魏武之强效果.h"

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

void OnceEf曹操_魏武之强效果::Apply(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  UnitAttr b = BonusFor(playerID);
  Log::Info("曹操的魏武之强效果已生效,比己方单位数多的势力数为" + std::to_string(RivalsWithMoreUnits(playerID)) +
            "，加成：" + EffectSupMethods::UnitAttrText(b));
  for (Unit* u : std::vector<Unit*>(board->units)) EffectSupMethods::UnitAttrAdditionHandle(u, b);
  Log::Info("曹操的魏武之强效果已生效");
}

int OnceEf曹操_魏武之强效果::RivalsWithMoreUnits(int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return 0;
  int a = 0;
  for (int id = 0; id < EffectSupMethods::PlayerCount(); ++id) {
    PlayerBoard* other = EffectSupMethods::Board(id);
    if (other && other->playerID != playerID && other->units.size() > board->units.size()) ++a;
  }
  return a;
}

UnitAttr OnceEf曹操_魏武之强效果::BonusFor(int playerID) const {
  const float x = 0.2f * float(RivalsWithMoreUnits(playerID));
  UnitAttr b = unitAttr.Clone();
  b.minAtk += int(float(b.minAtk) * x);
  b.maxAtk += int(float(b.maxAtk) * x);
  b.maxHP += int(x * float(b.maxHP));
  return b;
}

EffectPtr OnceEf曹操_魏武之强效果::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<OnceEf曹操_魏武之强效果>();
  EffectFieldReader r(fields, error);
  int a[5] = {0, 0, 0, 0, 0};
  r.Attr("unitAttr", a);
  e->unitAttr = UnitAttr(a[0], a[1], a[2], a[3], a[4]);
  if (!r.ok()) return nullptr;
  return e;
}

}  // namespace tx
