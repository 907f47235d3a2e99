// The resident card pool of the person on screen, opened from the HUD: every card effects put
// there, each bought again and again with a tap (a copy goes into the hand), a long press for
// its details. It pops up when opened and shrinks away when closed.
#pragma once
#include <memory>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "ui/Widget.h"

namespace tx::ui {
class Button;
class Label;
}  // namespace tx::ui

namespace tx {
struct CardDataSO;
}

namespace tx::client {

class CardLayer;
class RollCardView;

class ResidentCardPoolPanel : public ui::Widget {
 public:
  explicit ResidentCardPoolPanel(CardLayer& layer);
  ~ResidentCardPoolPanel() override;

  void Show(int playerID);
  void Hide();
  void UpdatePanel(int playerID);
  // The close button: the shrinking animation, a quarter of a second, then hidden.
  void OnCloseButtonClick();
  bool IsShown() const { return active; }

  ui::Label* titleText = nullptr;
  ui::Widget* permanentCardParent = nullptr;
  ui::Button* closeBt = nullptr;
  std::unique_ptr<PanelPullAnimation> panelPullAnimation;
  Vec2 cardSize{148, 207};
  const std::vector<RollCardView*>& Cards() const { return cards_; }

  void Update(ui::UpdateContext& ctx) override;

 private:
  CardLayer& layer_;
  std::vector<RollCardView*> cards_;
  std::vector<const CardDataSO*> shown_;
  ui::Label* emptyText_ = nullptr;
  int playerID_ = -1;
};

}  // namespace tx::client
