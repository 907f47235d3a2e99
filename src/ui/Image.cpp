/*
 * Draws a widget's rectangle as a texture or a flat colour. Draw finds the texture, settles the
 * tint, then takes the first path that applies: partial fill, plain fill, aspect fit, nine-slice,
 * whole stretch. The order matters: the plain fill catches a null texture before the later paths
 * read its size.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

namespace tx::ui {

using platform::RectF;

platform::Texture* Image::Resolve(platform::Renderer& r) const {
  if (texture) return texture;
  if (picture.empty()) return nullptr;
  return r.LoadTexture(picture);
}

void Image::Draw(DrawContext& ctx) {
  platform::Texture* tex = Resolve(ctx.renderer);
  RGBA c = MultiplyAlpha(color, ctx.alpha);
  // color.a still counts here, so a picture faded out through its colour stays invisible when it
  // can't be loaded.
  if (!tex && !picture.empty()) c = MultiplyAlpha(missingColor, ctx.alpha * color.a);
  if (c.a <= 0) return;
  RectF r = ScreenRect();
  const bool aligned = ToScreen().IsAxisAligned();
  if (filled) {
    ctx.renderer.DrawTextureFilled(tex, r, fillAmount, fillMethod, c);
    return;
  }
  if (!tex || !aligned) {
    DrawFill(ctx, tex, c);
    return;
  }
  platform::SpriteStyle style;
  style.tint = c;
  style.source = source;
  float sw = source.w > 0 ? source.w : float(tex->Width());
  float sh = source.h > 0 ? source.h : float(tex->Height());
  if (preserveAspect && sw > 0 && sh > 0) {
    // The smaller ratio fits both ways: a 200x100 picture in a 100x100 box gives k = 0.5, so
    // 100x50 placed 25 down.
    float k = std::min(r.w / sw, r.h / sh);
    RectF fit{r.x + (r.w - sw * k) / 2, r.y + (r.h - sh * k) / 2, sw * k, sh * k};
    ctx.renderer.DrawTexture(*tex, fit, style);
    return;
  }
  if (sliceBorder > 0 && source.w <= 0) {
    // Nine-slice: corners keep their size, edges stretch along, the middle stretches both ways.
    float scale = ToScreen().a * sliceScale;
    // Capped at half the rectangle so opposite corners can't overlap: a 20 px border in a 30 px
    // wide box becomes 15.
    float b = sliceBorder, bs = std::min({b * scale, r.w / 2, r.h / 2});
    float tw = float(tex->Width()), th = float(tex->Height());
    // Inner edges on whole pixels: pieces meeting between pixels leave a seam.
    float xs[4] = {r.x, std::round(r.x + bs), std::round(r.x + r.w - bs), r.x + r.w};
    float ys[4] = {r.y, std::round(r.y + bs), std::round(r.y + r.h - bs), r.y + r.h};
    float us[4] = {0, b, tw - b, tw};
    float vs[4] = {0, b, th - b, th};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        style.source = {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
        RectF d{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        if (d.w > 0 && d.h > 0 && style.source.w > 0 && style.source.h > 0)
          ctx.renderer.DrawTexture(*tex, d, style);
      }
    return;
  }
  ctx.renderer.DrawTexture(*tex, r, style);
}

}  // namespace tx::ui
