// The roll row at the top of the match screen: the person's four roll cards (a tap buys one),
// the re-roll button with the price of the next roll (free for the temple's first roll of a
// turn; a roll's bonus cards pay back on the spot), and the fold button that slides the row up
// out of the way by 5/6 of its height, or back down, in half a second.
#pragma once
#include <string>
#include <vector>

#include "ui/Widget.h"

namespace tx::ui {
class Button;
class Image;
class Label;
class RenderCache;
}  // namespace tx::ui

namespace tx {
struct CardDataSO;
}

namespace tx::client {

class CardLayer;
class RollCardView;

class CardHUDPanel : public ui::Widget {
 public:
  static constexpr float kFoldShare = 5.0f / 6.0f;
  static constexpr float kFoldSeconds = 0.5f;

  explicit CardHUDPanel(CardLayer& layer);
  ~CardHUDPanel() override;

  // The sliding row (this panel itself), its buttons and the price.
  ui::Widget* rollCardPanel = this;
  ui::Button* rollCardButton = nullptr;
  ui::Button* packUpAndDownButton = nullptr;
  std::string packUpButtonImage = "images/ui/pack_up";
  std::string packDownButtonImage = "images/ui/pack_down";
  ui::Label* rollCardCostText = nullptr;
  bool isPackUp = false;
  bool IsAnimating() const { return isAnimating_; }

  // Card size and spacing in the row; the row's top edge below the top of the screen; the room
  // kept free on either side (the HUD's leader heads and buttons stand there).
  Vec2 cardSize{148, 207};
  float cardSpacing = 10;
  float topMargin = 68;
  float sideMargin = 272;
  // Sizes the cards to the screen's width (at most 148 units wide).
  void FitTo(float canvasWidth, float uiScale = 1);

  // The price shown for the player's next roll.
  void UpdateRollCardCostText(int playerID);
  void PackUpAndDownButtonClick();
  void PackUp();
  void PackDown();
  // The re-roll button's click.
  void RollClick();

  // The row as it stands (roll card views in row order).
  const std::vector<RollCardView*>& RollCardObjects() const { return rollCardObjects_; }
  void UpdateRollCardView(int playerID);
  int ShownPlayerID() const { return shownPlayerID_; }
  const std::string& CostText() const;

  void Update(ui::UpdateContext& ctx) override;

 private:
  void Slide(float dy, const char* sound);
  void LayOut();
  void PlaceCards(bool animate);
  void ShowBonus(int money);

  CardLayer& layer_;
  std::vector<RollCardView*> rollCardObjects_;
  std::vector<const CardDataSO*> shown_;
  int shownPlayerID_ = -1;
  long shownTurn_ = -1;
  bool isAnimating_ = false;
  float restY_ = 0;  // anchored y of the unfolded row
  ui::Label* bonusText_ = nullptr;
  ui::Label* caption_ = nullptr;
  ui::Label* title_ = nullptr;
  ui::RenderCache* frame_ = nullptr;
  ui::Widget* cardArea_ = nullptr;
  bool laidOut_ = false;
};

}  // namespace tx::client
