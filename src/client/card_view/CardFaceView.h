// A widget that shows a card's face over its rectangle (turned and scaled with it), from the
// face picture made once per card and size.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ui/Widget.h"

namespace tx {
struct CardDataSO;
}

namespace tx::client {

class CardFaceView : public ui::Widget {
 public:
  CardFaceView();

  const CardDataSO* card = nullptr;
  // A soft golden rim around the card (the selected card, a card that can be bought).
  bool glow = false;
  RGBA glowColor{1, 1, 1, 1};  // tint of the rim picture
  // Greyed out (a card the player cannot afford).
  bool dimmed = false;

  void setup(const CardDataSO* c) { card = c; }
  // The width in pixels the face picture is made at for this widget.
  int FacePixelWidth() const;
  // The keyword link under a window pixel; empty when none (or the card is turned).
  std::string LinkAtScreen(platform::TextRenderer& text, Vec2 screen) const;
  // The middle of each keyword link on screen, with its id (an upright card only).
  std::vector<std::pair<std::string, Vec2>> LinkCentersOnScreen(platform::TextRenderer& text) const;

  void Draw(ui::DrawContext& ctx) override;
};

}  // namespace tx::client
