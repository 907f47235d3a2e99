/*
 * Maps a pointer position to a value between two ends and draws the track, fill and handle. Down
 * and Drag go through SetFromScreen to SetValue, which cleans the value and calls onValueChanged
 * only on a real change. SetFromScreen and Draw use the same margin of half the height, which
 * keeps the handle under the pointer; change them together.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "ui/Theme.h"

namespace tx::ui {

Slider::Slider() { sizeDelta = {300, 32}; }

float Slider::Clean(float v) const {
  // The ends may be given in reverse, but std::clamp needs them in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  v = Clean(v);
  // Compared after cleaning, so a drag within one whole-number step raises no repeated calls.
  if (v == value_) return;
  value_ = v;
  if (onValueChanged) onValueChanged(v);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clean(v); }

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  // Works for a reversed range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

bool Slider::Handles(PointerKind k) const {
  return k == PointerKind::Down || k == PointerKind::Drag || k == PointerKind::BeginDrag ||
         Widget::Handles(k);
}

void Slider::SetFromScreen(Vec2 screen) {
  Vec2 l = ScreenToLocal(screen);
  float margin = Size().y * 0.5f;
  float track = std::max(1.0f, Size().x - 2 * margin);
  // At 300x32 the margin is 16 and the track 268, so x = 150 gives 134 / 268 = 0.5.
  float t = std::clamp((l.x - margin) / track, 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointer(PointerKind k, PointerEventData& e) {
  if (k == PointerKind::Down || k == PointerKind::Drag) SetFromScreen(e.position);
  Widget::OnPointer(k, e);
}

void Slider::Draw(DrawContext& ctx) {
  platform::RectF r = ScreenRect();
  float a = ctx.alpha * (IsInteractableInHierarchy() ? 1.0f : 0.5f);
  float margin = r.h * 0.5f;
  float th = std::max(4.0f, r.h * 0.28f);
  platform::RectF track{r.x + margin, r.y + (r.h - th) / 2, r.w - 2 * margin, th};
  ctx.renderer.FillRect(track, MultiplyAlpha(theme::kTrack, a));
  platform::RectF fill = track;
  fill.w = track.w * NormalizedValue();
  ctx.renderer.FillRect(fill, MultiplyAlpha(theme::kLacquer, a));
  ctx.renderer.DrawRectOutline(track, 1, MultiplyAlpha(theme::kGoldDim, a));
  Vec2 c{track.x + fill.w, r.y + r.h / 2};
  float rad = r.h * 0.42f;
  Vec2 knob[20];
  for (int i = 0; i < 20; ++i) {
    float ang = float(i) * 2 * float(M_PI) / 20;
    knob[i] = {c.x + std::cos(ang) * rad, c.y + std::sin(ang) * rad};
  }
  ctx.renderer.FillPolygon(knob, MultiplyAlpha(IsPressed() || IsHovered() ? theme::kParchment : theme::kGold, a));
  ctx.renderer.DrawPolygonOutline(knob, 1.5f, MultiplyAlpha(theme::kGoldDim, a));
}

}  // namespace tx::ui
