// The hand of the person on screen, fanned out at the foot of the screen: the layout of
// HandLayout in the hand's own units (one unit shrinks as the hand grows so that ten cards
// still fit), every change of the hand moving the cards to their new places in 0.3 s.
#pragma once
#include <vector>

#include "client/card_view/HandLayout.h"
#include "core/easing.h"
#include "ui/Widget.h"

namespace tx::client {

class CardLayer;
class HandCardView;

class HandView : public ui::Widget {
 public:
  explicit HandView(CardLayer& layer);
  ~HandView() override;

  float cardSpacing = 1.5f;
  float arcHeight = 2;
  float maxRotation = 15;
  float cardWidth = 1;  // not used by the layout
  float animationDuration = 0.3f;
  Ease moveEase = Ease::OutCubic;
  Ease rotateEase = Ease::OutCubic;

  // Interface units of a card, and of one layout unit at most; how far the cards' middles stand
  // above the foot of the screen (at layout height 0); the share of the screen width a full
  // hand may take.
  Vec2 cardSize{160, 224};
  float maxUnitSize = 88;
  float baseHeight = 92;
  float widthShare = 0.64f;
  // Sizes the cards to the screen: a fifth of its height wide, 100 to 160 units.
  void FitTo(Vec2 canvasSize);

  void AddCard(HandCardView* view);
  void RemoveCard(HandCardView* view);
  void UpdateCardLayout();
  int GetCardIndex(const HandCardView* view) const;
  // Shows that player's hand afresh (the start of a person's turn).
  void ShowPlayerHandCards(int playerID);
  void ClearHand();
  int GetCardCount() const { return int(handCardViews.size()); }
  int ShownPlayerID() const { return shownPlayerID_; }

  // The card views in hand order (their draw order may differ while one is raised).
  std::vector<HandCardView*> handCardViews;
  const std::vector<Vec3>& TargetPositions() const { return targetPositions_; }
  const std::vector<float>& TargetRotations() const { return targetRotations_; }

  // Interface units of one layout unit now (animated), and where a layout position stands in
  // the hand's own interface space (y down, the hand's origin at the foot of the screen).
  float UnitSize() const { return unitSize_; }
  float TargetUnitSize() const;
  Vec2 ToInterface(Vec2 layoutPosition) const;

  // Makes a card view for the player's hand card (not yet in the hand).
  HandCardView* CreateHandCard(int handIndex, int playerID);

  void Update(ui::UpdateContext& ctx) override;

 private:
  void CalculateLayout();
  void AnimateCardsToLayout();

  CardLayer& layer_;
  std::vector<Vec3> targetPositions_;
  std::vector<float> targetRotations_;
  float unitSize_ = 92;
  int shownPlayerID_ = -1;
};

}  // namespace tx::client
