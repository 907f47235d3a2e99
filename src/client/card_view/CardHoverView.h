// A card's detail view: the card shown large, with a close button; pressing a keyword link in
// its text opens what the link names. It pops up when shown.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "ui/Widget.h"

namespace tx {
struct CardDataSO;
}

namespace tx::ui {
class Button;
}

namespace tx::platform {
class TextRenderer;
}

namespace tx::client {

class CardFaceView;

class CardHoverView : public ui::Widget {
 public:
  explicit CardHoverView(std::string widgetName);
  ~CardHoverView() override;

  // Called with the link id when a keyword link of the card's text is pressed.
  std::function<void(const std::string&)> onLink;

  void setup(const CardDataSO* card);
  const CardDataSO* Card() const;
  // Shown at its place with the pop-up animation; hidden at once.
  void Show(const CardDataSO* card);
  void Hide();
  bool IsShown() const { return active; }
  // Sizes the view to the screen (a card most of the screen's height) at its offset from the
  // middle.
  void Fit(Vec2 canvasSize);
  Vec2 offsetFromCentre{0, 0};

  // The middle of each keyword link of the shown card, in window pixels, with its id.
  std::vector<std::pair<std::string, Vec2>> LinkCenters() const;
  void Update(ui::UpdateContext& ctx) override;

  CardFaceView* face = nullptr;
  ui::Button* closeButton = nullptr;
  std::unique_ptr<PanelPullAnimation> panelPullAnimation;

 private:
  platform::TextRenderer* text_ = nullptr;  // the text renderer of the last frame
};

}  // namespace tx::client
