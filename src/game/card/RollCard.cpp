/*
 * Turns pointer events on an offered card into either a purchase or a look at its details.
 * OnPointerDown starts a press that Tick times. A release before LONG_PRESS_TIME goes on to
 * TakeCard, while a press that lasts long enough opens the detail view and is ended by Tick, so
 * its later release buys nothing. A purchase goes through CardPoolManager first, then charges the
 * board and raises cardBought.
 */
#include "game/card/RollCard.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/card/ICardPresenter.h"
#include "game/manager/CardPoolManager.h"
#include "game/so/CardDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/EffectSupMethods.h"
#include "game/manager/EventManager.h"
#include "game/match/MatchEvents.h"

namespace tx {

void RollCard::Init(int playerID_, const CardDataSO* card_, bool isResident_) {
  card = card_;
  playerID = playerID_;
  isResident = isResident_;
  if (auto* cpm = CardPoolManager::Instance())
    if (cpm->presenter) cpm->presenter->ShowRollCard(*this);
}

void RollCard::OnPointerDown() {
  isPressing = true;
  pressTime = 0;
}

void RollCard::OnPointerUp() {
  // With the limit at 0.5, a release after 0.4 seconds buys the card.
  if (isPressing && pressTime < LONG_PRESS_TIME) TakeCard();
  isPressing = false;
}

void RollCard::Tick(float deltaTime) {
  if (!isPressing) return;
  pressTime += deltaTime;
  if (pressTime >= LONG_PRESS_TIME) {
    if (auto* cpm = CardPoolManager::Instance())
      if (cpm->presenter) cpm->presenter->ShowCardHoverFirst(card);
    isPressing = false;
  }
}

bool RollCard::CheckMoneyEnough() const {
  PlayerBoard* board = EffectSupMethods::Board(CardPoolManager::ControlPlayerID());
  // Exact money is enough: 5 coins buy a card costing 5. A missing board or card counts as too
  // little.
  return board && card && board->moneyNum >= card->costMoney;
}

void RollCard::TakeCard() {
  // The buyer is the player on screen, whoever the card was shown to.
  const int p = CardPoolManager::ControlPlayerID();
  auto* cpm = CardPoolManager::Instance();
  PlayerBoard* board = EffectSupMethods::Board(p);
  if (!cpm || !board || !card) return;
  if (!CheckMoneyEnough()) {
    Log::Info("没有足够金钱");
    return;
  }
  EffectSupMethods::PlaySound(AudioPathConst::SFX_Buy_Spend_Money);
  const CardDataSO* bought = card;
  if (isResident) {
    cpm->AddHandCardDirect(bought, p);
  } else {
    // The pool takes roll cards by index, so a card not found in the row ends here uncharged.
    auto it = std::find(cpm->rollCardObjects.begin(), cpm->rollCardObjects.end(), this);
    if (it == cpm->rollCardObjects.end()) return;
    cpm->AddHandCardFromRoll(int(it - cpm->rollCardObjects.begin()), p);
  }
  board->MoneyChange(-bought->costMoney);
  if (MatchEvents* ev = EventManager::Announce()) ev->cardBought.Raise({p, bought, bought->costMoney, isResident});
  Log::Info("拿取卡牌ID:" + std::to_string(bought->cardID) + ",花费金币" +
            std::to_string(bought->costMoney));
}

}  // namespace tx
