// One card of the hand on screen: its face, and the gestures of a hand card. A short press
// selects it (raised and pulsing), a long press opens its detail view, a drag-mode card is
// dragged onto the drop area, a pointed card aims the arrow and is played by releasing it on
// one of the marked cells (or, once selected, by a click on one); a release anywhere else puts
// the card back and spends nothing.
#pragma once
#include <string>

#include "client/card_view/CardFaceView.h"
#include "core/tween.h"
#include "game/tool/V3IntSet.h"

namespace tx::client {

class CardLayer;
class HandView;

class HandCardView : public CardFaceView {
 public:
  static constexpr float LONG_PRESS_TIME = 0.5f;
  static constexpr float kRaiseShare = 0.125f;  // of the screen height
  static constexpr float kRaiseSeconds = 0.3f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.4f;
  // The one card of the process that is selected (raised), or none.
  static inline HandCardView* currentlyHoveredCard = nullptr;

  HandCardView(CardLayer& layer, HandView& hand, int playerID);
  ~HandCardView() override;

  int playerID = -1;
  bool isPressing = false;
  float pressTime = 0;
  bool isDragging = false;
  bool isPointerMode = false;
  bool isHovering = false;
  int originalSiblingIndex = 0;
  Vec2 dragStartPosition;
  float dragStartRotation = 0;

  // Where the hand's layout puts the card (layout units, y up) and its tilt (degrees,
  // counter-clockwise), animated by the hand.
  Vec2 layoutPosition;
  float layoutRotation = 0;
  // The raise of a selected card and the way back of a dropped one (interface units).
  Vec2 raiseOffset;
  Vec2 dragOffset;

  int handIndex() const;
  const CardDataSO* cardData() const;
  bool IsOwnCard() const;
  // Played: the card is leaving the hand and takes no more gestures.
  bool IsUsed() const { return used_; }
  // The cells marked while it is aimed.
  const V3IntSet& Targets() const { return targets_; }

  void OnPointerDown();
  void OnPointerClick();
  void OnBeginDrag(Vec2 pointer);
  void OnDrag(Vec2 pointer);
  void OnEndDrag(Vec2 pointer);
  void OnPointerUp(Vec2 pointer);
  void StartHover();
  void CancelHover();
  // A selected pointed card aims at the pointer: a click on a marked cell plays it there, a
  // click anywhere else on the board puts it down.
  bool IsClickAiming() const { return clickAiming_; }
  void OnAimClick(Vec2 pointer);

  // The card's middle in window pixels.
  Vec2 ScreenCenter() const;

  void Update(ui::UpdateContext& ctx) override;

 private:
  void StartPointerMode();
  void EndPointerMode();
  void StartClickAim();
  void EndClickAim();
  void ReturnFromDrag();
  // The card was played: its view leaves the hand and takes no more gestures.
  void Played();
  void KillAnimations();
  std::string Describe() const { return name; }

  CardLayer& layer_;
  HandView& hand_;
  bool used_ = false;
  bool longPressed_ = false;
  bool clickAiming_ = false;
  Vec2 dragPointer_;  // where the dragged card stands, in the hand's space
  V3IntSet targets_;
  TweenPtr raise_, pulse_, back_;
};

}  // namespace tx::client
