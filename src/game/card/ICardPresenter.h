// The card pictures as the card rules drive them: roll row, hand layout, detail view, aiming
// arrow, target markers, drop area and the pop-up message. Null headless: callers check.
#pragma once
#include <string>

#include "core/types.h"

namespace tx {

class HandCard;
class RollCard;
class V3IntSet;
struct CardDataSO;

class ICardPresenter {
 public:
  virtual ~ICardPresenter() = default;
  // A roll card object was created (RollCardView.UpdateView) or is going away.
  virtual void ShowRollCard(RollCard& card) {}
  virtual void RemoveRollCard(RollCard& card) {}
  // A hand card object joined the hand (laid out, scale tween from 1) or left it.
  virtual void AddHandCard(HandCard& card) {}
  virtual void RemoveHandCard(HandCard& card) {}
  // A selected card is raised; a deselected one goes back to where it was.
  virtual void RaiseHandCard(HandCard& card) {}
  virtual void LowerHandCard(HandCard& card) {}
  // The first card detail view.
  virtual void ShowCardHoverFirst(const CardDataSO* card) {}
  // The drop area of drag-mode cards.
  virtual void SetDragAreaVisible(bool visible) {}
  // The aiming arrow of pointer-mode cards, starting at the card.
  virtual void ShowArrow(HandCard& card) {}
  virtual void HideArrow() {}
  // The building-target markers on the cells a pointer card may land on.
  virtual void ShowTargetEffects(const V3IntSet& cells) {}
  virtual void ClearTargetEffects() {}
  // A short message (1.5 seconds) about a card that cannot be played.
  virtual void ShowUseCardPop(const std::string& text) {}
};

}  // namespace tx
