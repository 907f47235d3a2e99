/*
 * Turns pointer events on hand cards into raise, detail, drag and aim feedback, and into card
 * plays. HandGestures makes one gesture object per card on demand, and hovered points at the
 * raised card. Both kinds of card start in OnBeginDrag: a drag card is played in OnEndDrag, a
 * pointer card in OnPointerUp at the cell under the pointer. The rules' card is looked up in the
 * hand again when needed, since a play or a turn may have removed it. The view is optional, so
 * plays go through without one.
 */
#include "client/gestures/CardGestures.h"

#include <algorithm>

#include "core/log.h"
#include "game/card/HandCard.h"
#include "game/manager/CardPoolManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"

namespace tx::client {

HandCardGesture::HandCardGesture(HandGestures& hand, HandCard& card)
    : hand_(hand), card_(&card), name_(card.Name()), playerID_(card.playerID) {}

// Compares pointers without following card_, so a card that has left the hand gives null rather
// than a read through a stale pointer. The name and the player were copied in the constructor and
// stay usable after that.
const HandCard* HandCardGesture::Card() const {
  const auto& hand = hand_.GetMatch().Cards().handCardObjects;
  return std::find(hand.begin(), hand.end(), card_) != hand.end() ? card_ : nullptr;
}

int HandCardGesture::HandIndex() const {
  const HandCard* card = Card();
  return card ? card->handIndex() : -1;
}

const CardDataSO* HandCardGesture::CardData() const {
  const HandCard* card = Card();
  return card ? card->cardData() : nullptr;
}

bool HandCardGesture::IsOwnCard() const { return playerID_ == hand_.GetMatch().ControlPlayerID(); }

void HandCardGesture::OnPointerDown() {
  Log::Info("OnPointerDown called on card " + name_);
  pressTime_ = 0;
  isPressing_ = true;
  if (!IsOwnCard()) {
    Log::Info("不是你的卡牌");
    return;
  }
  // A raised card that is pressed again is left alone here: OnPointerClick must still find it in
  // hovered to lower it as the second click.
  if (hand_.hovered && hand_.hovered != this) hand_.hovered->CancelHover();
}

void HandCardGesture::Tick(float deltaTime) {
  if (!isPressing_) return;
  pressTime_ += deltaTime;
  if (pressTime_ >= LONG_PRESS_TIME) {
    if (CardGestureView* v = hand_.View()) v->ShowCardDetail(CardData());
    // Ending the press here opens the detail once per press. Two frames of 0.25 s reach the limit
    // of 0.5, and later frames return at the top.
    isPressing_ = false;
  }
}

void HandCardGesture::OnPointerClick() {
  Log::Info("OnPointerClick called on card " + name_);
  if (!IsOwnCard()) {
    Log::Info("不是你的卡牌");
    return;
  }
  if (isDragging_ || isPointerMode_) {
    Log::Info("正在拖拽或指向模式，不处理点击");
    return;
  }
  if (hand_.hovered == this) {
    Log::Info("点击同一张卡牌，取消悬停");
    CancelHover();
    return;
  }
  Log::Info("点击新卡牌，开始悬停");
  // Already null when OnPointerDown has lowered the other card.
  if (hand_.hovered) hand_.hovered->CancelHover();
  StartHover();
}

// Does not lower another raised card; the caller must do that first, as OnPointerClick does,
// because hovered is simply overwritten.
void HandCardGesture::StartHover() {
  if (isHovering_ || isDragging_ || isPointerMode_) return;
  isHovering_ = true;
  hand_.hovered = this;
  if (CardGestureView* v = hand_.View())
    if (const HandCard* card = Card()) v->RaiseCard(*card);
}

void HandCardGesture::CancelHover() {
  if (!isHovering_) return;
  if (CardGestureView* v = hand_.View())
    if (const HandCard* card = Card()) v->LowerCard(*card);
  // The state is reset even when the card has left the hand and there is nothing to lower in the
  // view.
  isHovering_ = false;
  if (hand_.hovered == this) hand_.hovered = nullptr;
}

void HandCardGesture::OnBeginDrag() {
  Log::Info("OnBeginDrag called on card " + name_);
  if (!IsOwnCard()) return;
  if (hand_.hovered == this) CancelHover();
  const CardDataSO* card = CardData();
  if (!card) return;
  CardGestureView* v = hand_.View();
  if (!card->isPointer) {
    isDragging_ = true;
    if (v) v->SetDropAreaVisible(true);
    return;
  }
  isPointerMode_ = true;
  if (v)
    if (const HandCard* c = Card()) v->ShowArrow(*c);
  // Runs with or without a view, so aiming begins in the rules too; OnPointerUp closes it with
  // EndCardAim.
  const V3IntSet targets = hand_.GetMatch().Operations().AimCard(playerID_, HandIndex());
  if (v && card->rangeType != RangeType::无) v->ShowTargets(targets);
}

void HandCardGesture::OnDrag() {
  if (!IsOwnCard()) return;
  // Movement ends the press, so a drag does not open the detail view.
  isPressing_ = false;
}

void HandCardGesture::OnEndDrag(bool overDropArea) {
  Log::Info("OnEndDrag called on card " + name_);
  if (!IsOwnCard() || !isDragging_) return;
  const CardDataSO* card = CardData();
  if (!card || card->isPointer) return;
  // A drag card is checked against no city, which it always passes.
  if (overDropArea && hand_.GetMatch().Operations().PlayCard(playerID_, HandIndex(), std::nullopt)) {
    Log::Info("USECARD");
  } else {
    Log::Info("使用卡牌失败");
  }
  // Reached after a failed play as well as a successful one, so the drop area does not stay on
  // screen.
  if (CardGestureView* v = hand_.View()) v->SetDropAreaVisible(false);
  isDragging_ = false;
}

void HandCardGesture::OnPointerUp(Vec3 pointerWorldPosition) {
  Log::Info("OnPointerUp called on card " + name_);
  if (!IsOwnCard()) return;
  isPressing_ = false;
  const CardDataSO* card = CardData();
  if (!card || !card->isPointer || !isPointerMode_) return;
  CardGestureView* v = hand_.View();
  if (v) v->HideArrow();
  Match& match = hand_.GetMatch();
  const V3Int cell = match.Map().GetTerritoryVector3Int(pointerWorldPosition);
  const OpCheck played = match.Operations().PlayCard(playerID_, HandIndex(), cell);
  // Off the map, or a city that cannot pay: the play failed (a cell outside the card's targets
  // does nothing and says nothing).
  if (played.refusal == Refusal::OffMap || played.refusal == Refusal::CityLacks) Log::Info("使用卡牌失败");
  // Ends the aim after the play, whatever its result, then clears the shown cells.
  match.Operations().EndCardAim();
  if (v) v->ClearTargets();
  isPointerMode_ = false;
}

// The gestures are held by pointer, so the returned reference and hovered stay valid while the map
// grows, until Prune erases that card's entry.
HandCardGesture& HandGestures::For(HandCard& card) {
  auto& g = gestures_[&card];
  if (!g) g = std::make_unique<HandCardGesture>(*this, card);
  return *g;
}

void HandGestures::Prune() {
  const auto& hand = match_.Cards().handCardObjects;
  for (auto it = gestures_.begin(); it != gestures_.end();) {
    if (std::find(hand.begin(), hand.end(), it->first) == hand.end()) {
      // Must come before the erase, which destroys the gesture hovered would still point at.
      if (hovered == it->second.get()) hovered = nullptr;
      it = gestures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tx::client
