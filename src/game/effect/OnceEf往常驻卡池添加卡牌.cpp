/*
 * Resolves the authored card by name and appends its pointer to the player's permanentCards, so
 * applying the effect twice lists the card twice.
 */
#include "game/effect/OnceEf往常驻卡池添加卡牌.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"

namespace tx {

void OnceEf往常驻卡池添加卡牌::Apply(Match& match, int playerID) {
  const CardDataSO* c = cardDataSO.Get();
  PlayerBoard* board = match.Player(playerID);
  if (!c) {
    Log::Error("效果OnceEf往常驻卡池添加卡牌找不到卡牌：" + cardDataSO.name);
    return;
  }
  // A missing player is skipped without a log line.
  if (board) board->permanentCards.push_back(c);
}

void OnceEf往常驻卡池添加卡牌::Read(EffectFieldReader& r) {
  r.Name("cardDataSO", cardDataSO.name);
}

}  // namespace tx
