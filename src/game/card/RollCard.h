// One card offered to the player on screen: a card of the roll row or of the resident pool.
// A tap buys it; a long press shows its details.
#pragma once
#include "core/scene.h"

namespace tx {

struct CardDataSO;

class RollCard : public SceneObject {
 public:
  static constexpr float LONG_PRESS_TIME = 0.5f;

  int playerID = -1;
  const CardDataSO* card = nullptr;
  bool isResident = false;
  bool isPressing = false;
  float pressTime = 0;

  void Init(int playerID, const CardDataSO* card, bool isResident);
  void OnPointerDown();
  void OnPointerUp();
  // Per frame: measures the press and opens the detail view after LONG_PRESS_TIME.
  void Tick(float deltaTime);
  // Buys the card for the player on screen.
  void TakeCard();
  // The player on screen holds at least the card's price.
  bool CheckMoneyEnough() const;
};

}  // namespace tx
