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
  if (dirty_ || !settled_ || !picture_) {
    // The subtree is drawn at its place on screen into a screen-sized picture, fully opaque (the
    // group alpha is applied when the picture is shown), and its box copied out.
    if (!canvas_ || canvas_->Width() != w || canvas_->Height() != h)
      canvas_ = platform::CreateTargetTexture(r, w, h);
    if (!canvas_) return false;
    platform::RectF box = ScreenRect();
    for (const auto& c : Children()) Union(*c, box);
    const int x0 = std::max(0, int(std::floor(box.x))), y0 = std::max(0, int(std::floor(box.y)));
    const int x1 = std::min(w, int(std::ceil(box.x + box.w))), y1 = std::min(h, int(std::ceil(box.y + box.h)));
    picture_.reset();
    if (x1 > x0 && y1 > y0) {
      platform::RenderTargetScope scope(r, *canvas_);
      if (!scope.Ok()) return false;
      DrawContext inner{r, ctx.text, ctx.canvas, 1};
      Draw(inner);
      ctx.canvas.DrawChildren(*this, inner);
      picture_ = platform::CopyOutStraight(r, x0, y0, x1 - x0, y1 - y0);
    }
    area_ = {float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    dirty_ = false;
    settled_ = true;
    ++renders_;
  }
  if (!picture_) return true;
  const RGBA tint{1, 1, 1, ctx.alpha};
  const platform::RectF own = ScreenRect();
  // The opaque inside is the widget's own rectangle less the inset; children reaching out of it
  // (a close button over the corner) fall in the blended border.
  const float scale = std::abs(ToScreen().a);
  const int inset = opaqueInset > 0 && ToScreen().IsAxisAligned()
                        ? int(std::ceil(opaqueInset * scale + std::max(own.x - area_.x, own.y - area_.y) +
                                        std::max(area_.x + area_.w - own.x - own.w, area_.y + area_.h - own.y - own.h)))
                        : 0;
  if (inset > 0) {
    platform::DrawPictureOpaqueInside(r, *picture_, int(area_.x), int(area_.y), inset, tint);
  } else {
    platform::SpriteStyle s;
    s.tint = tint;
    r.DrawTexture(*picture_, area_, s);
  }
  return true;
}

}  // namespace tx::ui
