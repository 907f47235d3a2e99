// A widget that shows a card's face over its rectangle (turned and scaled with it), from the
// face picture made once per card and size.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Widget.h"

namespace tx {
struct CardDataSO;
}

namespace tx::platform {
class Texture;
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
  ~CardFaceView() override;

 private:
  // The rim (when it glows) and the face over the four corners, moved by -shift.
  void DrawQuads(ui::DrawContext& ctx, platform::Texture* face, const std::array<Vec2, 4>& corners,
                 Vec2 shift, RGBA tint);

  ui::Affine lastTransform_;
  // The turned card as last drawn into a picture of its own, and what it was drawn for.
  std::unique_ptr<platform::Texture> turned_;
  ui::Affine turnedTransform_;
  const platform::Texture* turnedFace_ = nullptr;
  bool turnedGlow_ = false;
  Vec2 turnedOffset_;
};

}  // namespace tx::client
