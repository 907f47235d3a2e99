/*
 * Multiplies the attack of the units the player has at that moment by 1.35 and sets QBDWBuff on
 * the board. While that flag is set, applying another copy does nothing, so the factor is not
 * stacked.
 */
#include "game/effect/AuraEf穷兵黩武.h"

#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"
#include "game/tool/AudioPathConst.h"

namespace tx {

void AuraEf穷兵黩武::Apply(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board || board->QBDWBuff) return;
  EffectSupMethods::PlaySound(AudioPathConst::SFX_Buff_Addition);
  for (Unit* u : board->units) {
    if (!u) continue;
    // The cast drops the fraction: 10 becomes 13, not 13.5.
    u->unitAttr.minAtk = int(float(u->unitAttr.minAtk) * 1.35f);
    u->unitAttr.maxAtk = int(float(u->unitAttr.maxAtk) * 1.35f);
    match.Events().unitBuffed.Raise({u, u->currentGridPos});
  }
  board->QBDWBuff = true;
}

void AuraEf穷兵黩武::Remove(Match& match, int playerID) {
  // The raised attack stays; only the halt on growth ends.
  if (PlayerBoard* board = match.Player(playerID)) board->QBDWBuff = false;
}

}  // namespace tx
