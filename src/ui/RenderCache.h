// A widget whose whole subtree is drawn once into a picture and then shown as that picture,
// until Invalidate() is called or the widget moves on screen: large panels full of text (the
// skill tree) cost one picture a frame. While it moves (a pop-up animation) it is drawn as
// usual; it keeps its picture once it has stood still for a frame. Pointer events reach the
// children as ever.
#pragma once
#include <memory>

#include "ui/Widget.h"

namespace tx::platform {
class Texture;
}

namespace tx::ui {

class RenderCache : public Widget {
 public:
  RenderCache();
  ~RenderCache() override;

  // The content changed: the picture is made again at the next frame.
  void Invalidate() { dirty_ = true; }
  bool cacheEnabled = true;
  // Interface units along the widget's own edges outside which its picture is opaque (a panel
  // on an opaque frame): the inside is then copied without blending. 0: blended throughout.
  float opaqueInset = 0;
  // How many times the picture has been made (tests and benchmarks watch it).
  int RenderCount() const { return renders_; }

  bool DrawSubtree(DrawContext& ctx) override;

 private:
  std::unique_ptr<platform::Texture> canvas_;   // screen-sized, drawn into
  std::unique_ptr<platform::Texture> picture_;  // the subtree's box, shown every frame
  Affine last_;
  platform::RectF area_;  // the screen box of the subtree when it was drawn
  bool dirty_ = true;
  bool settled_ = false;
  int renders_ = 0;
};

}  // namespace tx::ui
