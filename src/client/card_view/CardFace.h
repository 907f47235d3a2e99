// A card's face drawn once into a picture and kept in the renderer's picture cache, so that a
// hand of ten cards costs ten pictures a frame and no text layout: the tier's frame (金, 银, 铜;
// the plain frame for 特殊), the card's own art, the price on the gem, the type on the top
// plate, the buy and use texts with their icons across the foot of the art, the name plate and
// the description with its keyword links. Laid out on the frame's 200×280 grid.
#pragma once
#include <string>
#include <vector>

#include "core/types.h"
#include "game/so/Enums.h"
#include "platform/Renderer.h"

namespace tx {
struct CardDataSO;
}

namespace tx::platform {
class TextRenderer;
class Texture;
}  // namespace tx::platform

namespace tx::client {

class CardFace {
 public:
  static constexpr float kWidth = 200;
  static constexpr float kHeight = 280;
  static constexpr float kAspect = kHeight / kWidth;
  // Keyword links in the description.
  static constexpr RGBA kLinkColor{0.62f, 0.12f, 0.05f, 1};

  // Regions of the frame (frame pixels from its top-left corner).
  static constexpr platform::RectF kGem{9, 9, 34, 34};
  static constexpr platform::RectF kTypePlate{50, 12, 136, 22};
  static constexpr platform::RectF kArt{16, 40, 168, 120};
  static constexpr platform::RectF kCostBand{16, 138, 168, 22};
  static constexpr platform::RectF kNamePlate{20, 166, 160, 26};
  static constexpr platform::RectF kDescription{20, 197, 160, 74};

  // The frame picture of a tier ("images/card/frame_金"); 特殊 keeps the plain frame.
  static std::string FramePicture(CardTier tier);
  static std::string ArtPicture(const CardDataSO& card);

  // The face of the card, widthPx pixels wide (height by the frame's proportions); made on the
  // first request and kept by the renderer. Null when no picture can be made.
  static platform::Texture* Get(platform::Renderer& renderer, platform::TextRenderer& text,
                                const CardDataSO& card, int widthPx);
  // The width a face is made at for a card laid out w pixels wide: its own width, so that a card
  // at rest is copied pixel for pixel (a card growing in an animation is drawn from it scaled).
  static int CacheWidth(float shownWidthPx);

  // The description as drawn (links coloured), and the size its text is fitted at for a face
  // of that width.
  static std::string DescriptionText(const CardDataSO& card);
  static int DescriptionFontPx(platform::TextRenderer& text, const CardDataSO& card, int widthPx);
  // The keyword link under a point of a face drawn widthPx wide (the point in the face's own
  // pixels from its top-left corner); empty when none.
  static std::string LinkAt(platform::TextRenderer& text, const CardDataSO& card, int widthPx,
                            Vec2 facePoint);
  // Every keyword link of the description with its boxes, in the face's own pixels.
  struct LinkBox {
    std::string id;
    platform::RectF box;
  };
  static std::vector<LinkBox> Links(platform::TextRenderer& text, const CardDataSO& card, int widthPx);

 private:
  static void Paint(platform::Renderer& renderer, platform::TextRenderer& text,
                    const CardDataSO& card, int widthPx, int heightPx);
};

}  // namespace tx::client
