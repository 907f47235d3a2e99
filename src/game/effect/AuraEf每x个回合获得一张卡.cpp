/*
 * Counts turn starts and gives the owner a card whenever the count reaches intervalRound. The
 * subscription is keyed by this object and its callback uses both the object and the match, so
 * Remove has to run before either goes away.
 */
#include "game/effect/AuraEf每x个回合获得一张卡.h"

#include "core/log.h"
#include "game/effect/EffectEvents.h"
#include "game/manager/CardPoolManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"

namespace tx {

void AuraEf每x个回合获得一张卡::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnActionStart(match, this, [this, &match] { 每x个回合获得一张卡(match); });
}

void AuraEf每x个回合获得一张卡::Remove(Match& match, int playerID) { EffectEvents::OffActionStart(match, this); }

void AuraEf每x个回合获得一张卡::每x个回合获得一张卡(Match& match) {
  // Every player's turn start counts, not only the owner's.
  currentRound += 1;
  // With intervalRound 3, two calls only count and the third gives the card.
  if (currentRound < intervalRound) return;
  if (const CardDataSO* c = cardDataSO.Get()) {
    match.Cards().AddHandCardDirect(c, targetPlayerID);
  } else {
    Log::Error("效果AuraEf每x个回合获得一张卡找不到卡牌：" + cardDataSO.name);
  }
  currentRound = 0;
}

void AuraEf每x个回合获得一张卡::Read(EffectFieldReader& r) {
  r.Name("cardDataSO", cardDataSO.name);
  r.Int("intervalRound", intervalRound);
}

}  // namespace tx
