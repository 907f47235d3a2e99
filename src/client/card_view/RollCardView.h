// One card offered to the person on screen, in the roll row or in the resident pool: its face;
// a tap buys it, a long press opens its detail view and never buys.
#pragma once
#include "client/card_view/CardFaceView.h"

namespace tx::client {

class CardLayer;

class RollCardView : public CardFaceView {
 public:
  static constexpr float LONG_PRESS_TIME = 0.5f;

  explicit RollCardView(CardLayer& layer);

  int playerID = -1;
  bool isResident = false;
  bool isPressing = false;
  float pressTime = 0;
  // Its place in the roll row or the resident pool.
  int slot = 0;

  void Init(int playerID, const CardDataSO* card, bool isResident);
  void UpdateView(const CardDataSO* c) { setup(c); }
  void OnPointerDown();
  void OnPointerUp(bool overCard);
  void TakeCard();
  bool CheckMoneyEnough() const;

  void Update(ui::UpdateContext& ctx) override;

 private:
  CardLayer& layer_;
};

}  // namespace tx::client
