#include "game/effect/AuraEf庆功宴.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

namespace {
// Copies of the feast in the player's lasting effects (a new copy is already listed when it
// applies, a leaving one still listed when it is removed).
int CountCopies(Match& match, int playerID, const std::string& name) {
  PlayerBoard* board = match.Player(playerID);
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

void AuraEf庆功宴::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  if (CountCopies(match, playerID, effectName) != 1) return;
  const int owner = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(match, FeastKey(owner),
                                        [&match, owner](int pid) { Celebrate(match, owner, pid); });
}

void AuraEf庆功宴::Remove(Match& match, int playerID) {
  if (CountCopies(match, playerID, effectName) == 1) EffectEvents::OffUnitDestroyTargetUnit(match, FeastKey(playerID));
}

void AuraEf庆功宴::庆功宴(Match& match, int playerID) { Celebrate(match, targetPlayerID, playerID); }

void AuraEf庆功宴::Celebrate(Match& match, int owner, int playerID) {
  if (playerID != owner) return;
  EffectSupMethods::ResourceChangeHandle(match, playerID, 3, DataType::金钱_国家);
  match.Score(playerID, 3, "通过[庆功宴]效果获得影响力：");
  PlayerBoard* board = match.Player(playerID);
  if (!board) return;
  for (Unit* u : std::vector<Unit*>(board->units)) {
    if (!u || u->isDestroyed) continue;
    const int heal = int(float(u->unitAttr.maxHP) * 0.2f);
    u->currentHP = std::min(u->currentHP + heal, u->unitAttr.maxHP);
    u->RefreshIcons();
  }
}

}  // namespace tx
