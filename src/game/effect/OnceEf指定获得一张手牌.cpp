/*
 * Takes one of two routes: a computer player with a named unit has it summoned near the capital,
 * while everyone else is handed the card.
 */
#include "game/effect/OnceEf指定获得一张手牌.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/effect/EffectSupMethods.h"
#include "game/manager/CardPoolManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"
#include "game/so/UnitDataSO.h"

namespace tx {

void OnceEf指定获得一张手牌::Apply(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board) return;
  // A computer player plays no cards from its hand: it gets the card's unit straight away.
  if (board->isAI && unitDataSO.IsSet()) {
    // A named unit that does not resolve ends the effect here; the card is not used as a
    // substitute.
    if (const UnitDataSO* u = unitDataSO.Get()) EffectSupMethods::SummonNearCapital(match, playerID, u);
    else Log::Error("效果OnceEf指定获得一张手牌找不到单位：" + unitDataSO.name);
    return;
  }
  const CardDataSO* c = cardDataSO.Get();
  if (!c) {
    Log::Error("效果OnceEf指定获得一张手牌找不到卡牌：" + cardDataSO.name);
    return;
  }
  match.Cards().AddHandCardDirect(c, playerID);
}

void OnceEf指定获得一张手牌::Read(EffectFieldReader& r) {
  r.Name("cardDataSO", cardDataSO.name);
  // Optional: when it stays unset, a computer player receives the card too.
  r.OptionalName("unitDataSO", unitDataSO.name);
}

}  // namespace tx
