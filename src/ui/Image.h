// A picture (or a flat colour) over the widget's rectangle: tint, a region of a sprite sheet,
// aspect kept, nine-slice frames, and partial fills for bars and rings.
#pragma once
#include <string>

#include "ui/Widget.h"

namespace tx::ui {

class Image : public Widget {
 public:
  Image() = default;
  explicit Image(std::string resourcePath) : picture(std::move(resourcePath)) {}

  std::string picture;                    // resource path; empty: a flat colour
  platform::Texture* texture = nullptr;   // a picture given directly (wins over `picture`)
  RGBA color{1, 1, 1, 1};
  // A picture that is missing is drawn as a flat rectangle of this colour instead.
  RGBA missingColor{0.35f, 0.3f, 0.25f, 1};
  platform::RectF source{};  // part of the picture in its pixels; empty: all of it
  bool preserveAspect = false;
  float sliceBorder = 0;  // nine-slice border in picture pixels; 0: stretched
  float sliceScale = 1;   // on-screen size of the border per picture pixel
  bool filled = false;
  float fillAmount = 1;
  platform::FillMethod fillMethod = platform::FillMethod::Horizontal;

  platform::Texture* Resolve(platform::Renderer& renderer) const;
  void Draw(DrawContext& ctx) override;
};

}  // namespace tx::ui
