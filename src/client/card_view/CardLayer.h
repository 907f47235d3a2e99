// Every card element of the match screen together: the hand, the drop area of drag-mode cards,
// the roll row, the resident pool, the detail views and the aiming arrow. It keeps them in step
// with the board (the hand and the rows of the person on screen), and shows the rules' card
// warning through the screen.
#pragma once
#include <string>

#include "client/card_view/CardViewHooks.h"
#include "client/card_view/InteractManager.h"
#include "core/json.h"
#include "ui/Widget.h"

namespace tx::ui {
class Canvas;
class Widget;
}  // namespace tx::ui

namespace tx::client {

class CardHUDPanel;
class CardRules;
class HandCardView;
class HandView;
class ResidentCardPoolPanel;

// The layer's widgets refer to it: remove them from the canvas before the layer goes.
class CardLayer {
 public:
  CardLayer(ui::Canvas& canvas, CardRules& rules, CardViewHooks hooks = {});
  ~CardLayer();
  CardLayer(const CardLayer&) = delete;
  CardLayer& operator=(const CardLayer&) = delete;

  // Makes the widgets: the drop area, the hand and the roll row under `board` (the layer over
  // the map), the resident pool under `panels`, the detail views and the arrow under `top` (over
  // everything).
  void Build(ui::Widget& board, ui::Widget& panels, ui::Widget& top);

  CardRules& Rules() { return rules_; }
  const CardViewHooks& Hooks() const { return hooks_; }
  CardViewHooks& MutableHooks() { return hooks_; }
  InteractManager& Interact() { return interact_; }
  ui::Canvas& Canvas() { return canvas_; }

  HandView* hand = nullptr;
  CardHUDPanel* cardHUDPanel = nullptr;
  ResidentCardPoolPanel* residentCardPoolPanel = nullptr;
  ui::Widget* cardDragArea = nullptr;

  void SetDragAreaVisible(bool visible);
  // While a selected pointed card aims by clicks, a catcher over the board takes the click
  // (the map's own pointer does not see it); null takes it away.
  void SetAimCatcher(HandCardView* card);
  ui::Widget* aimCatcher = nullptr;
  // Whether a window pixel is over an interface element rather than the map.
  bool PointerOverInterface(Vec2 screen) const;

  // Brings the hand view in step with the shown player's hand (the hand's own frame calls it).
  void SyncHand(HandView& hand);
  // A played card's view leaves the hand at once and is freed after this frame.
  void ForgetHandCard(HandCardView* view);

  // The card warning of a city that cannot pay (the rules' warning event lands here).
  void ShowUseCardPop(const std::string& text);

  // What the card elements show, for end-to-end tests.
  Json Describe() const;

 private:
  ui::Canvas& canvas_;
  CardRules& rules_;
  CardViewHooks hooks_;
  InteractManager interact_;
  long shownTurn_ = -1;
  ui::WidgetRef aimCard_;
};

}  // namespace tx::client
