/*
 * Draws a check box beside a child label and flips its state on a click. The click goes through
 * OnPointer to SetIsOn, which stores the state and notifies; Draw reads it later, in screen pixels
 * from the last layout.
 */
#include "ui/Toggle.h"

#include <algorithm>

#include "ui/Theme.h"

namespace tx::ui {

Toggle::Toggle() {
  sizeDelta = {200, 36};
  label_ = Add<Label>();
  label_->anchorMin = {0, 0};
  label_->anchorMax = {1, 1};
  label_->pivot = {0, 0};
  label_->anchoredPosition = {44, 0};
  // Both anchors span the toggle, so this is added to its width: at 200 wide the caption gets 156
  // and ends at the right edge.
  label_->sizeDelta = {-44, 0};
  label_->verticalAlign = VerticalAlign::Middle;
  label_->wrap = false;
  label_->color = theme::kText;
  label_->fontSize = 22;
}

Toggle::Toggle(const std::string& caption, bool on) : Toggle() {
  label_->text = caption;
  isOn_ = on;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  if (onValueChanged) onValueChanged(on);
}

// Clicks and presses are claimed with no handler set, and by a locked toggle too, so they don't go
// on to a parent.
bool Toggle::Handles(PointerKind k) const {
  return k == PointerKind::Click || k == PointerKind::Down || Widget::Handles(k);
}

void Toggle::OnPointer(PointerKind k, PointerEventData& e) {
  if (k == PointerKind::Click && !isLocked) SetIsOn(!isOn_);
  Widget::OnPointer(k, e);
}

void Toggle::Draw(DrawContext& ctx) {
  float s = ToScreen().a;
  platform::RectF r = ScreenRect();
  // At scale 1 a 36 high toggle gets a box of 32, centred 2 below the top.
  float box = std::min(r.h, 32 * s);
  platform::RectF b{r.x + 2 * s, r.y + (r.h - box) / 2, box, box};
  float a = ctx.alpha * (IsInteractableInHierarchy() ? 1.0f : 0.5f);
  ctx.renderer.FillRect(b, MultiplyAlpha(IsHovered() && !isLocked ? theme::kPanelLight : theme::kField, a));
  ctx.renderer.DrawRectOutline(b, std::max(1.0f, 2 * s), MultiplyAlpha(theme::kGold, a));
  if (isOn_) {
    Vec2 tick[3] = {{b.x + box * 0.2f, b.y + box * 0.52f},
                    {b.x + box * 0.42f, b.y + box * 0.74f},
                    {b.x + box * 0.8f, b.y + box * 0.28f}};
    ctx.renderer.DrawPolygonOutline(tick, std::max(2.0f, box * 0.14f), MultiplyAlpha(theme::kGold, a),
                                    false);
  }
  if (isLocked) {
    // A small padlock in the corner of the box.
    float k = box * 0.32f;
    platform::RectF body{b.x + box - k * 0.9f, b.y + box - k * 0.8f, k, k * 0.7f};
    ctx.renderer.FillRect(body, MultiplyAlpha(theme::kTextDim, a));
    Vec2 shackle[4] = {{body.x + k * 0.2f, body.y}, {body.x + k * 0.2f, body.y - k * 0.35f},
                       {body.x + k * 0.8f, body.y - k * 0.35f}, {body.x + k * 0.8f, body.y}};
    ctx.renderer.DrawPolygonOutline(shackle, std::max(1.0f, k * 0.15f),
                                    MultiplyAlpha(theme::kTextDim, a), false);
  }
  // The label is a child drawn separately, so the fading above doesn't reach it; its alpha is
  // overwritten on each draw.
  if (label_) label_->alpha = IsInteractableInHierarchy() ? 1.0f : 0.6f;
}

}  // namespace tx::ui
