/*
 * Widgets that show their state by picture or outline: the button swaps the picture name of its
 * child image at every update, and the frame draws a rectangle whose line follows the screen
 * scale.
 */
#include "client/editor/EditorWidgets.h"

#include <algorithm>

#include "ui/Canvas.h"

namespace tx::client {

PlateButton::PlateButton(const std::string& caption, float fontSize) {
  // The plate picture is a child drawn under the caption; the button itself draws nothing.
  baseColor = {0, 0, 0, 0};
  outline = false;
  plate_ = Add<ui::Image>("images/ui/button_normal");
  plate_->Stretch();
  plate_->raycastTarget = false;
  plate_->sliceBorder = 16;
  plate_->sliceScale = 0.75f;
  plate_->missingColor = {0.62f, 0.16f, 0.12f, 1};
  if (!caption.empty()) SetText(caption, fontSize);
}

void PlateButton::Update(ui::UpdateContext& ctx) {
  const std::string kind = chosen ? "images/ui/button_jade_" : "images/ui/button_";
  switch (CurrentState()) {
    case State::Hover: plate_->picture = kind + "hover"; break;
    case State::Pressed: plate_->picture = kind + "pressed"; break;
    case State::Disabled: plate_->picture = kind + "disabled"; break;
    default: plate_->picture = kind + "normal"; break;
  }
}

void OutlineFrame::Draw(ui::DrawContext& ctx) {
  // At least one pixel, so the frame does not vanish when scaled down: width 2 at scale 0.3 gives
  // 0.6, raised to 1.
  const float w = std::max(1.0f, width * ToScreen().a);
  ctx.renderer.DrawRectOutline(ScreenRect(), w, ui::MultiplyAlpha(color, ctx.alpha));
}

}  // namespace tx::client
