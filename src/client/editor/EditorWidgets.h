// Small pieces of the map editor's panels: a button on the lacquer plate pictures (jade when it
// is the chosen one of a group), and a thin frame that marks a field holding a bad value.
#pragma once
#include <string>

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Widget.h"

namespace tx::client {

class PlateButton : public ui::Button {
 public:
  explicit PlateButton(const std::string& caption = "", float fontSize = 20);
  // The jade plate: the button is the chosen one of its group (a tile kind, a brush size).
  bool chosen = false;
  void Update(ui::UpdateContext& ctx) override;

 private:
  ui::Image* plate_ = nullptr;
};

class OutlineFrame : public ui::Widget {
 public:
  OutlineFrame() { raycastTarget = false; }
  RGBA color{0.9f, 0.3f, 0.25f, 1};
  float width = 2;
  void Draw(ui::DrawContext& ctx) override;
};

}  // namespace tx::client
