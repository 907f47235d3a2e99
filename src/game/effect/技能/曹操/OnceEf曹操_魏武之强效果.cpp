/*
 * Grants a one-time attribute bonus to the units the player has at Apply. Rivals with more units
 * are counted first, the authored bonus is scaled by that count, and the result goes to each unit.
 */
#include "game/effect/技能/曹操/OnceEf曹操_魏武之强效果.h"

#include <vector>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

void OnceEf曹操_魏武之强效果::Apply(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board) return;
  // Worked out once before the loop, so each unit gets the same bonus.
  UnitAttr b = BonusFor(match, playerID);
  Log::Info("曹操的魏武之强效果已生效,比己方单位数多的势力数为" + std::to_string(RivalsWithMoreUnits(match, playerID)) +
            "，加成：" + EffectSupMethods::UnitAttrText(b));
  for (Unit* u : std::vector<Unit*>(board->units)) EffectSupMethods::UnitAttrAdditionHandle(match, u, b);
  Log::Info("曹操的魏武之强效果已生效");
}

int OnceEf曹操_魏武之强效果::RivalsWithMoreUnits(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board) return 0;
  int a = 0;
  for (int id = 0; id < match.PlayerCount(); ++id) {
    PlayerBoard* other = match.Player(id);
    // An equal unit count does not make a rival count.
    if (other && other->playerID != playerID && other->units.size() > board->units.size()) ++a;
  }
  return a;
}

UnitAttr OnceEf曹操_魏武之强效果::BonusFor(Match& match, int playerID) const {
  // One rival makes x 0.2: a minAtk of 4 gains int(0.8) = 0, a maxHP of 12 gains int(2.4) = 2. The
  // other attributes are not scaled.
  const float x = 0.2f * float(RivalsWithMoreUnits(match, playerID));
  UnitAttr b = unitAttr.Clone();
  b.minAtk += int(float(b.minAtk) * x);
  b.maxAtk += int(float(b.maxAtk) * x);
  b.maxHP += int(x * float(b.maxHP));
  return b;
}

void OnceEf曹操_魏武之强效果::Read(EffectFieldReader& r) {
  // Zeros first, so an element the reader leaves untouched adds nothing.
  int a[5] = {0, 0, 0, 0, 0};
  r.Attr("unitAttr", a);
  unitAttr = UnitAttr(a[0], a[1], a[2], a[3], a[4]);
}

}  // namespace tx
