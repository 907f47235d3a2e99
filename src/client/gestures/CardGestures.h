// The person's gestures on the hand cards, over the match's operations: a press (a long one opens
// the card's detail), a click that raises a card or lowers it again, dragging a drag card onto
// the drop area, and aiming a pointer card at a cell. No SDL: the card view feeds the pointer
// events in; the scenario runner plays them headless. Each gesture writes the lines the card's
// handlers always wrote ("OnPointerDown called on card HandCard_0_1" …).
#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/types.h"
#include "game/tool/V3IntSet.h"

namespace tx {
class HandCard;
class Match;
struct CardDataSO;
}  // namespace tx

namespace tx::client {

// What the gestures show; the card view implements it (every call may be ignored).
class CardGestureView {
 public:
  virtual ~CardGestureView() = default;
  // A selected card is raised; a deselected one goes back to where it was.
  virtual void RaiseCard(const HandCard& card) {}
  virtual void LowerCard(const HandCard& card) {}
  // The detail view of a card (after a long press).
  virtual void ShowCardDetail(const CardDataSO* card) {}
  // The drop area of drag cards, shown while one is dragged.
  virtual void SetDropAreaVisible(bool visible) {}
  // The aiming arrow of a pointer card, from the card to the pointer.
  virtual void ShowArrow(const HandCard& card) {}
  virtual void HideArrow() {}
  // The cells a pointer card may land on.
  virtual void ShowTargets(const V3IntSet& cells) {}
  virtual void ClearTargets() {}
};

class HandGestures;

// The gesture state of one card of the hand.
class HandCardGesture {
 public:
  static constexpr float LONG_PRESS_TIME = 0.5f;

  HandCardGesture(HandGestures& hand, HandCard& card);

  void OnPointerDown();
  void OnPointerClick();
  void OnBeginDrag();
  void OnDrag();
  // overDropArea: the first interface object tagged "DropArea" is under the pointer.
  void OnEndDrag(bool overDropArea);
  // pointerWorldPosition: where the pointer is on the map's world plane.
  void OnPointerUp(Vec3 pointerWorldPosition);
  // Per frame: measures the press and opens the detail view after LONG_PRESS_TIME.
  void Tick(float deltaTime);
  void StartHover();
  void CancelHover();

  bool IsDragging() const { return isDragging_; }
  bool IsPointerMode() const { return isPointerMode_; }
  bool IsHovering() const { return isHovering_; }
  const std::string& Name() const { return name_; }

 private:
  bool IsOwnCard() const;
  // The rules' card while it is in the hand, else null.
  const HandCard* Card() const;
  const CardDataSO* CardData() const;
  int HandIndex() const;

  HandGestures& hand_;
  HandCard* card_;
  std::string name_;
  int playerID_ = -1;
  bool isPressing_ = false;
  float pressTime_ = 0;
  bool isDragging_ = false;
  bool isPointerMode_ = false;
  bool isHovering_ = false;
};

// The gestures of every card shown in the hand, with the one card that is raised.
class HandGestures {
 public:
  explicit HandGestures(Match& match, CardGestureView* view = nullptr) : match_(match), view_(view) {}

  // The gesture of a card of the hand (made on first use).
  HandCardGesture& For(HandCard& card);
  // Forgets the gestures of cards that left the hand.
  void Prune();

  Match& GetMatch() const { return match_; }
  CardGestureView* View() const { return view_; }
  HandCardGesture* hovered = nullptr;

 private:
  Match& match_;
  CardGestureView* view_;
  std::map<const HandCard*, std::unique_ptr<HandCardGesture>> gestures_;
};

}  // namespace tx::client
