/*
 * Lays out rich text in screen pixels, keeps the result, and draws it or looks up links in it.
 * Update and Draw both go through GetLayout, which lays out again only when an input differs from
 * the cached copy. TextOrigin, PreferredSize and LinkAtScreen read the stored layout, so they
 * depend on an earlier GetLayout call.
 */
#include "ui/Label.h"

#include <cmath>

#include "platform/TextRenderer.h"

namespace tx::ui {

Label::Label() { raycastTarget = false; }
Label::Label(std::string t) : text(std::move(t)) { raycastTarget = false; }

float Label::PixelScale() const {
  const Affine& m = ToScreen();
  // Square root of the transform's area factor, which rotation leaves alone: a uniform scale of 2
  // gives sqrt(4) = 2.
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

const platform::RichTextLayout& Label::GetLayout(platform::TextRenderer& tr) {
  float s = PixelScale();
  float px = fontSize * s;
  float widthPx = Size().x * s;
  float wrapPx = wrap ? widthPx : 0;
  // Whatever the layout depends on is compared here and stored below; a new input must join both
  // places or a stale layout stays on screen.
  if (!laidOut_ || cacheText_ != text || cacheSize_ != px || cacheWrap_ != wrapPx ||
      cacheWidth_ != widthPx ||
      cacheBold_ != bold || !(cacheColor_ == color) || cacheAlign_ != align ||
      cacheSpacing_ != lineSpacing) {
    platform::RichTextOptions o;
    o.fontSize = px;
    o.color = color;
    o.bold = bold;
    o.wrapWidth = wrapPx > 0 ? wrapPx : 0;
    o.align = align;
    o.lineSpacing = lineSpacing;
    o.sizeScale = s;
    layout_ = platform::LayoutRichText(tr, text, o);
    // In a 200 px widget, 120 px of text moves by 40 when centred and by 80 when right-aligned.
    // Link rectangles move along with the glyphs so that clicks still match.
    if (!wrap && align != platform::TextAlign::Left) {
      // Without wrapping the text is aligned within the widget's width.
      float shift = (Size().x * s - layout_.width) * (align == platform::TextAlign::Center ? 0.5f : 1.0f);
      shift = std::floor(shift);
      for (auto& g : layout_.glyphs) g.x += shift;
      for (auto& l : layout_.links)
        for (auto& r : l.rects) r.x += shift;
    }
    laidOut_ = true;
    cacheText_ = text;
    cacheSize_ = px;
    cacheWrap_ = wrapPx;
    cacheWidth_ = widthPx;
    cacheBold_ = bold;
    cacheColor_ = color;
    cacheAlign_ = align;
    cacheSpacing_ = lineSpacing;
  }
  return layout_;
}

Vec2 Label::TextOrigin() const {
  platform::RectF r = ScreenRect();
  float y = r.y;
  if (verticalAlign == VerticalAlign::Middle) y = r.y + std::floor((r.h - layout_.height) / 2);
  else if (verticalAlign == VerticalAlign::Bottom) y = r.y + r.h - layout_.height;
  return {r.x, y};
}

Vec2 Label::PreferredSize() const {
  // Until the first layout, or at zero scale, there is nothing to measure or divide by, so the set
  // size stands in.
  if (!laidOut_) return sizeDelta;
  float s = PixelScale();
  if (s <= 0) return sizeDelta;
  return {wrap ? Size().x : layout_.width / s, layout_.height / s};
}

bool Label::Handles(PointerKind k) const {
  if (k == PointerKind::Click && onLinkClick) return true;
  return Widget::Handles(k);
}

std::string Label::LinkAtScreen(Vec2 screen) const {
  if (!laidOut_) return {};
  Vec2 o = TextOrigin();
  return layout_.LinkAt({screen.x - o.x, screen.y - o.y});
}

void Label::OnPointer(PointerKind k, PointerEventData& e) {
  if (k == PointerKind::Click && onLinkClick) {
    std::string id = LinkAtScreen(e.position);
    if (!id.empty()) onLinkClick(id);
  }
  Widget::OnPointer(k, e);
}

void Label::Update(UpdateContext& ctx) {
  // The constructors turn raycastTarget off; a label given a link handler turns it on here so the
  // pointer can find it.
  if (onLinkClick) raycastTarget = true;
  GetLayout(ctx.text);
}

void Label::Draw(DrawContext& ctx) {
  if (text.empty()) return;
  GetLayout(ctx.text);
  Vec2 o = TextOrigin();
  if (shadow) {
    // Grows with the on-screen font size, at least one pixel: 28 px text gets an offset of 2.
    float d = std::max(1.0f, std::round(fontSize * PixelScale() / 14));
    // The shadow is the same layout drawn offset in the shadow colour.
    platform::RichTextLayout dark = layout_;
    for (auto& g : dark.glyphs) g.element.color = {shadowColor.r, shadowColor.g, shadowColor.b,
                                                   shadowColor.a * g.element.color.a};
    platform::DrawRichText(ctx.text, dark, {o.x + d, o.y + d}, ctx.alpha);
  }
  platform::DrawRichText(ctx.text, layout_, o, ctx.alpha);
}

}  // namespace tx::ui
