// The logic of one card in a player's hand: which card it stands for, the press, click and drag
// gestures, aiming a pointer card at a cell, the city cost checks and the use of the card.
#pragma once
#include <string>

#include "core/scene.h"
#include "core/types.h"

namespace tx {

class City;
struct BuildingDataSO;
struct CardDataSO;

class HandCard : public SceneObject {
 public:
  static constexpr float LONG_PRESS_TIME = 0.5f;
  // The one hand card of the process that is selected (raised), or none.
  static inline HandCard* currentlyHoveredCard = nullptr;

  int playerID = -1;
  bool isRollCard = false;
  bool isPressing = false;
  float pressTime = 0;
  Vec3 dragStartPosition, dragStartRotation;
  bool isDragging = false;
  bool isPointerMode = false;
  Vec3 originalPosition, originalRotation;
  bool isHovering = false;
  int originalSiblingIndex = 0;
  // Where the card object is drawn (the hand view lays it out and animates it).
  Vec3 position, rotation;

  // Its place among the player's cards in the hand area, equal to its index in handCards.
  int handIndex() const;
  // handCards[handIndex] of the owner, or none.
  const CardDataSO* cardData() const;

  // Pointer events from the hand view.
  void OnPointerDown();
  void OnPointerClick();
  void OnBeginDrag(Vec3 pointerPosition);
  void OnDrag(Vec3 pointerPosition);
  // overDropArea: the first interface object tagged "DropArea" is under the pointer.
  void OnEndDrag(bool overDropArea);
  void OnPointerUp();
  // Per frame: measures the press and opens the detail view after LONG_PRESS_TIME.
  void Tick(float deltaTime);

  void StartHover();
  void CancelHover();
  // The city can pay the card's costs (no city: always); shows why not.
  bool CheckCostResource(City* city);
  // What CheckCostResource tests, without a word: the city can pay the card's city costs.
  static bool CityCanPay(const CardDataSO& card, const City& city);
  // The building a 己方领土_可修建某一建筑 card puts up (its first building action), or null.
  static const BuildingDataSO* BuildingOf(const CardDataSO& card);
  void CostResource(City* city);
  // Pays, applies the card's effects, returns a bought roll card to its pool, leaves the hand.
  void UseCard();

  void OnDestroy() override;

 private:
  bool IsOwnCard() const;
  void StartPointerMode();
};

}  // namespace tx
