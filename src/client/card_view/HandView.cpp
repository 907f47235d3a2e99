/*
 * Fans out the card views of one player and moves them whenever the hand changes. Adding, removing
 * or showing cards and resizing all end in UpdateCardLayout, which computes the targets from the
 * card count and then starts tweens from the present places towards them. The tweens write
 * layoutPosition and layoutRotation in each card and unitSize_ here; ToInterface turns such layout
 * positions into interface units.
 */
#include "client/card_view/HandView.h"

#include <algorithm>

#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/HandCardView.h"
#include "core/runtime.h"
#include "ui/Canvas.h"

namespace tx::client {

HandView::HandView(CardLayer& layer) : layer_(layer) {
  name = "HandView";
  raycastTarget = false;
  anchorMin = anchorMax = {0.5f, 1};
  pivot = {0.5f, 1};
  sizeDelta = {0, 0};
}

// The tween writes into unitSize_, so it must not outlive this object.
HandView::~HandView() { Tweens().Kill(&unitSize_); }


float HandView::TargetUnitSize() const {
  const int n = GetCardCount();
  if (n <= 1) return maxUnitSize;
  const ui::Canvas* c = GetCanvas();
  const float width = c ? c->Size().x : 1280;
  // The outer cards reach half a card beyond their middles, so one card's width comes off the
  // share. At width 1280 with 160-wide cards, 819.2 - 160 leaves 659.2; ten cards span 13.5 layout
  // units, giving about 48.8 interface units each.
  const float room = std::max(cardSize.x, width * widthShare - cardSize.x);
  return std::clamp(room / (cardSpacing * float(n - 1)), 12.0f, maxUnitSize);
}

Vec2 HandView::ToInterface(Vec2 p) const {
  // The sign turns because layout y grows upwards and interface y downwards.
  return {p.x * unitSize_, -(baseHeight + p.y * unitSize_)};
}

void HandView::CalculateLayout() {
  targetPositions_.clear();
  targetRotations_.clear();
  HandLayoutSettings s{cardSpacing, arcHeight, maxRotation};
  for (const CardPlacement& p : CalculateHandLayout(GetCardCount(), s)) {
    targetPositions_.push_back(p.position);
    targetRotations_.push_back(p.rotation);
  }
}

void HandView::AnimateCardsToLayout() {
  for (size_t i = 0; i < handCardViews.size() && i < targetPositions_.size(); ++i) {
    HandCardView* v = handCardViews[i];
    // The old tweens go first, or two would write the same field when the hand changes again
    // mid-move.
    Tweens().Kill(&v->layoutPosition);
    Tweens().Kill(&v->layoutRotation);
    const Vec2 to{targetPositions_[i].x, targetPositions_[i].y};
    auto move = Tweens().To<Vec2>(&v->layoutPosition, to, animationDuration);
    move->SetEase(moveEase).SetLink(v->AliveToken());
    auto turn = Tweens().To<float>(&v->layoutRotation, targetRotations_[i], animationDuration);
    turn->SetEase(rotateEase).SetLink(v->AliveToken());
  }
  Tweens().Kill(&unitSize_);
  auto grow = Tweens().To<float>(&unitSize_, TargetUnitSize(), animationDuration);
  grow->SetEase(moveEase).SetLink(AliveToken());
}

void HandView::AddCard(HandCardView* view) {
  if (!view) return;
  // Nothing here looks for duplicates: a view added twice would take two places in the fan.
  handCardViews.push_back(view);
  if (view->Parent() != this) {
    // A card made elsewhere moves into the hand.
    if (Widget* p = view->Parent()) AddChild(p->DetachChild(view));
  }
  UpdateCardLayout();
}

// Takes the view out of the fan but leaves it a child widget; a view not in the list changes
// nothing.
void HandView::RemoveCard(HandCardView* view) {
  auto it = std::find(handCardViews.begin(), handCardViews.end(), view);
  if (it == handCardViews.end()) return;
  handCardViews.erase(it);
  UpdateCardLayout();
}

void HandView::UpdateCardLayout() {
  CalculateLayout();
  AnimateCardsToLayout();
  for (size_t i = 0; i < handCardViews.size(); ++i)
    handCardViews[i]->name = "HandCard/" + std::to_string(i);
}

int HandView::GetCardIndex(const HandCardView* view) const {
  auto it = std::find(handCardViews.begin(), handCardViews.end(), view);
  return it == handCardViews.end() ? -1 : int(it - handCardViews.begin());
}

HandCardView* HandView::CreateHandCard(int handIndex, int playerID) {
  // The view is a child of the hand at once, but gets a place only when the caller puts it in
  // handCardViews. An index out of range leaves it without a card.
  auto* v = Add<HandCardView>(layer_, *this, playerID);
  v->sizeDelta = cardSize;
  std::vector<const CardDataSO*> cards = layer_.Rules().HandCards(playerID);
  if (handIndex >= 0 && handIndex < int(cards.size())) v->setup(cards[handIndex]);
  return v;
}

void HandView::ClearHand() {
  // The pointer is shared by the whole process and may name one of the views removed below, so it
  // is dropped first.
  if (HandCardView::currentlyHoveredCard) HandCardView::currentlyHoveredCard = nullptr;
  for (HandCardView* v : handCardViews) RemoveChild(v);
  handCardViews.clear();
  targetPositions_.clear();
  targetRotations_.clear();
}

void HandView::ShowPlayerHandCards(int playerID) {
  ClearHand();
  shownPlayerID_ = playerID;
  const int n = int(layer_.Rules().HandCards(playerID).size());
  for (int i = 0; i < n; ++i) {
    // Pushed directly instead of through AddCard, so that the layout is worked out once, for the
    // full hand.
    handCardViews.push_back(CreateHandCard(i, playerID));
  }
  UpdateCardLayout();
}

void HandView::FitTo(Vec2 canvas) {
  // A canvas 720 high gives 144; one 1080 high would give 216 and is held at 160.
  const float w = std::clamp(std::round(canvas.y * 0.2f), 100.0f, 160.0f);
  // This runs on every Update; without the early return the layout tweens would restart each time
  // and the cards would hardly move. Both widths are rounded or whole, so the exact comparison
  // holds.
  if (w == cardSize.x) return;
  // The fan keeps its proportions: the same share of each card stays below the screen's edge.
  const float k = w / cardSize.x;
  // From 160 to 144, k is 0.9: baseHeight goes from 92 to 82.8 and maxUnitSize from 88 to 79.2.
  // The factor is relative to the last size, so cardSize must change only together with these two.
  cardSize = {w, std::round(w * 1.4f)};
  baseHeight *= k;
  maxUnitSize *= k;
  for (HandCardView* v : handCardViews) v->sizeDelta = cardSize;
  UpdateCardLayout();
}

void HandView::Update(ui::UpdateContext& ctx) {
  FitTo(ctx.canvas.Size());
  layer_.SyncHand(*this);
}

}  // namespace tx::client
