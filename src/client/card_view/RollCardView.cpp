#include "client/card_view/RollCardView.h"

#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/InteractManager.h"
#include "core/log.h"
#include "game/so/CardDataSO.h"

namespace tx::client {

RollCardView::RollCardView(CardLayer& layer) : layer_(layer) {
  onPointerDown = [this](ui::PointerEventData&) { OnPointerDown(); };
  onPointerUp = [this](ui::PointerEventData& e) { OnPointerUp(ContainsScreenPoint(e.position)); };
}

void RollCardView::Init(int p, const CardDataSO* c, bool resident) {
  playerID = p;
  isResident = resident;
  UpdateView(c);
}

void RollCardView::OnPointerDown() {
  isPressing = true;
  pressTime = 0;
}

void RollCardView::OnPointerUp(bool overCard) {
  // A tap buys; a press that wandered off the card before letting go is a change of mind.
  if (isPressing && pressTime < LONG_PRESS_TIME && overCard) TakeCard();
  isPressing = false;
}

bool RollCardView::CheckMoneyEnough() const {
  return card && layer_.Rules().Money(layer_.Rules().ControlPlayerID()) >= card->costMoney;
}

void RollCardView::TakeCard() {
  CardRules& rules = layer_.Rules();
  if (!rules.IsOwnTurn(rules.ControlPlayerID())) {
    Log::Info("现在不是你的回合，不能购买卡牌");
    return;
  }
  // The rules write "没有足够金钱" for a card the person cannot pay.
  if (isResident) rules.BuyResidentCard(slot);
  else rules.BuyRollCard(slot);
}

void RollCardView::Update(ui::UpdateContext& ctx) {
  if (isPressing) {
    pressTime += ctx.deltaTime;
    if (pressTime >= LONG_PRESS_TIME) {
      isPressing = false;
      layer_.Interact().ShowCardHoverFirst(card);
    }
  }
  dimmed = !CheckMoneyEnough();
  glow = IsHovered() && !dimmed;
}

}  // namespace tx::client
