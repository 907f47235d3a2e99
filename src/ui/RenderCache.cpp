#include "ui/RenderCache.h"

#include <algorithm>
#include <cmath>

#include "platform/RenderTarget.h"
#include "ui/Canvas.h"

namespace tx::ui {

namespace {
void Union(const Widget& w, platform::RectF& box) {
  if (!w.active) return;
  const platform::RectF r = w.ScreenRect();
  const float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
  const float x1 = std::max(box.x + box.w, r.x + r.w), y1 = std::max(box.y + box.h, r.y + r.h);
  box = {x0, y0, x1 - x0, y1 - y0};
  for (const auto& c : w.Children()) Union(*c, box);
}

bool Same(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
}  // namespace

RenderCache::RenderCache() = default;
RenderCache::~RenderCache() = default;

bool RenderCache::DrawSubtree(DrawContext& ctx) {
  if (!cacheEnabled) return false;
  if (!Same(ToScreen(), last_)) {
    // Moving: drawn as usual until it stands still.
    last_ = ToScreen();
    settled_ = false;
    dirty_ = true;
    return false;
  }
  platform::Renderer& r = ctx.renderer;
  const int w = r.OutputWidth(), h = r.OutputHeight();
  if (!texture_ || texture_->Width() != w || texture_->Height() != h) {
    texture_ = platform::CreateTargetTexture(r, w, h);
    dirty_ = true;
  }
  if (!texture_) return false;
  if (dirty_ || !settled_) {
    // The picture holds the subtree at its place on screen, drawn fully opaque; the group alpha
    // is applied when the picture is shown.
    platform::RenderTargetScope scope(r, *texture_);
    if (!scope.Ok()) return false;
    DrawContext inner{r, ctx.text, ctx.canvas, 1};
    Draw(inner);
    ctx.canvas.DrawChildren(*this, inner);
    dirty_ = false;
    settled_ = true;
    ++renders_;
    area_ = ScreenRect();
    for (const auto& c : Children()) Union(*c, area_);
  }
  const platform::RectF area = area_;
  const float x0 = std::max(0.0f, std::floor(area.x)), y0 = std::max(0.0f, std::floor(area.y));
  const float x1 = std::min(float(w), std::ceil(area.x + area.w));
  const float y1 = std::min(float(h), std::ceil(area.y + area.h));
  if (x1 <= x0 || y1 <= y0) return true;
  platform::SpriteStyle s;
  s.tint = {1, 1, 1, ctx.alpha};
  s.source = {x0, y0, x1 - x0, y1 - y0};
  r.DrawTexture(*texture_, {x0, y0, x1 - x0, y1 - y0}, s);
  return true;
}

}  // namespace tx::ui
