/*
 * Paints a card's face into an offscreen target once and keeps the copy in the renderer's texture
 * cache, where later requests for the same card and width find it. Regions are given on a 200×280
 * grid and multiplied by k, the face width over 200. Paint, LinkAt and Links share the same
 * description text, fitted size and centring, so the link boxes fall on the words as drawn; a
 * change to one of these has to reach all three.
 */
#include "client/card_view/CardFace.h"

#include <algorithm>
#include <cmath>

#include "client/card_view/CardFaceText.h"
#include "game/so/CardDataSO.h"
#include "platform/RenderTarget.h"
#include "platform/RichText.h"
#include "platform/TextRenderer.h"

namespace tx::client {

using platform::RectF;
using platform::RichTextLayout;
using platform::RichTextOptions;
using platform::TextAlign;

namespace {

constexpr RGBA kInk{0.24f, 0.15f, 0.09f, 1};
constexpr RGBA kPlateText{0.99f, 0.95f, 0.84f, 1};
constexpr RGBA kShadow{0.12f, 0.04f, 0.02f, 0.75f};
// Grid units, largest first: DescriptionFontPx takes the first size that fits, so the order
// matters.
constexpr int kDescriptionSizes[] = {15, 14, 13, 12, 11};

RectF Scaled(RectF r, float k) { return {r.x * k, r.y * k, r.w * k, r.h * k}; }

// Filled by position throughout, so reordering or inserting members silently changes what the
// callers' braces mean. The rectangle and size are in face pixels, already scaled.
struct TextBox {
  RectF rect;
  float size;
  RGBA color = kPlateText;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool shadow = true;
  bool wrap = false;
};

// Measuring and drawing both come through here, so a size that was found to fit is laid out
// identically when drawn. The font size becomes a whole number of at least 1.
RichTextLayout Lay(platform::TextRenderer& tr, const std::string& text, const TextBox& box) {
  RichTextOptions o;
  o.fontSize = std::max(1.0f, std::round(box.size));
  o.color = box.color;
  o.bold = box.bold;
  o.align = box.align;
  o.wrapWidth = box.wrap ? box.rect.w : 0;
  return platform::LayoutRichText(tr, text, o);
}

// Draws the text in the box, centred vertically, aligned as asked.
void DrawBox(platform::TextRenderer& tr, const std::string& text, const TextBox& box) {
  if (text.empty()) return;
  RichTextLayout lay = Lay(tr, text, box);
  float x = box.rect.x;
  // An unwrapped line is laid out with width 0 and so has to be shifted into its box here; a
  // wrapped one starts at the box's left edge.
  if (!box.wrap) {
    if (box.align == TextAlign::Center) x += std::floor((box.rect.w - lay.width) / 2);
    else if (box.align == TextAlign::Right) x += box.rect.w - lay.width;
  }
  // Text taller than its box gives a negative offset and spills out equally at both ends: a height
  // of 80 in a box of 74 starts 3 pixels above it.
  const float y = box.rect.y + std::floor((box.rect.h - lay.height) / 2);
  if (box.shadow) {
    // The shadow reuses the finished layout with each glyph's colour replaced but its alpha kept,
    // so faint glyphs cast faint shadows. The offset grows with the text: 1 pixel at size 19, 3 at
    // size 38.
    RichTextLayout dark = lay;
    for (auto& g : dark.glyphs)
      g.element.color = {kShadow.r, kShadow.g, kShadow.b, kShadow.a * g.element.color.a};
    const float d = std::max(1.0f, std::round(box.size / 14));
    platform::DrawRichText(tr, dark, {x + d, y + d});
  }
  platform::DrawRichText(tr, lay, {x, y});
}

}  // namespace

std::string CardFace::FramePicture(CardTier tier) {
  switch (tier) {
    case CardTier::金: return "images/card/frame_金";
    case CardTier::银: return "images/card/frame_银";
    case CardTier::铜: return "images/card/frame_铜";
    default: return "images/card/frame_特殊";
  }
}

std::string CardFace::ArtPicture(const CardDataSO& card) { return "images/card_art/" + card.cardName; }

int CardFace::CacheWidth(float shownWidthPx) {
  return std::clamp(int(std::lround(shownWidthPx)), 16, 1024);
}

std::string CardFace::DescriptionText(const CardDataSO& card) {
  return StyleKeywordLinks(card.cardDesc, kLinkColor);
}

// At a width of 300, k is 1.5 and the sizes tried are 23, 21, 20, 18 and 17 against a box 111
// high. When none fits, the smallest is returned and the text overflows.
int CardFace::DescriptionFontPx(platform::TextRenderer& tr, const CardDataSO& card, int widthPx) {
  const float k = float(widthPx) / kWidth;
  const RectF box = Scaled(kDescription, k);
  const std::string text = DescriptionText(card);
  int chosen = 0;
  for (int size : kDescriptionSizes) {
    chosen = std::max(1, int(std::round(float(size) * k)));
    TextBox b{box, float(chosen), kInk, TextAlign::Left, false, false, true};
    if (Lay(tr, text, b).height <= box.h) break;
  }
  return chosen;
}

// The width has to be the one the face was really made at, that is, after Get's limits of 16 and
// 1024; otherwise the text is fitted differently from the picture.
std::string CardFace::LinkAt(platform::TextRenderer& tr, const CardDataSO& card, int widthPx,
                             Vec2 p) {
  const float k = float(widthPx) / kWidth;
  const RectF box = Scaled(kDescription, k);
  TextBox b{box, float(DescriptionFontPx(tr, card, widthPx)), kInk, TextAlign::Left, false, false, true};
  RichTextLayout lay = Lay(tr, DescriptionText(card), b);
  // Repeats DrawBox's vertical centring, since the layout's own coordinates start at the top of
  // the text and not of the box.
  const float top = box.y + std::floor((box.h - lay.height) / 2);
  return lay.LinkAt({p.x - box.x, p.y - top});
}

std::vector<CardFace::LinkBox> CardFace::Links(platform::TextRenderer& tr, const CardDataSO& card,
                                              int widthPx) {
  const float k = float(widthPx) / kWidth;
  const RectF box = Scaled(kDescription, k);
  TextBox b{box, float(DescriptionFontPx(tr, card, widthPx)), kInk, TextAlign::Left, false, false, true};
  RichTextLayout lay = Lay(tr, DescriptionText(card), b);
  const float top = box.y + std::floor((box.h - lay.height) / 2);
  std::vector<LinkBox> out;
  // A link with several rectangles yields one entry for each, all with the same id.
  for (const platform::RichLink& l : lay.links)
    for (const RectF& r : l.rects) out.push_back({l.id, {r.x + box.x, r.y + top, r.w, r.h}});
  return out;
}

// A failure at any stage returns null and caches nothing, so the next request tries again. The key
// holds only address and width, so a later change to the card's fields does not show in a face
// already made.
platform::Texture* CardFace::Get(platform::Renderer& r, platform::TextRenderer& tr,
                                 const CardDataSO& card, int widthPx) {
  widthPx = std::clamp(widthPx, 16, 1024);
  const int heightPx = int(std::lround(float(widthPx) * kAspect));
  // One picture per card and width; the card's address names it for the match's lifetime.
  char key[96];
  std::snprintf(key, sizeof key, "#cardface/%p/%d", static_cast<const void*>(&card), widthPx);
  if (platform::Texture* t = r.FindTexture(key)) return t;
  auto canvas = platform::CreateTargetTexture(r, widthPx, heightPx);
  if (!canvas) return nullptr;
  std::unique_ptr<platform::Texture> face;
  {
    platform::RenderTargetScope scope(r, *canvas);
    if (!scope.Ok()) return nullptr;
    Paint(r, tr, card, widthPx, heightPx);
    // Copied while the canvas is still the target, because the call is given only the renderer and
    // reads what is current there.
    face = platform::CopyOutStraight(r, 0, 0, widthPx, heightPx);
  }
  if (!face) return nullptr;
  return r.AddTexture(key, std::move(face));
}

void CardFace::Paint(platform::Renderer& r, platform::TextRenderer& tr, const CardDataSO& card,
                     int w, int h) {
  const float k = float(w) / kWidth;
  const RectF whole{0, 0, float(w), float(h)};
  if (platform::Texture* frame = r.LoadTexture(FramePicture(card.cardTier)))
    r.DrawTexture(*frame, whole);
  else
    r.FillRect(whole, {0.3f, 0.22f, 0.15f, 1});
  if (platform::Texture* art = r.LoadTexture(ArtPicture(card))) r.DrawTexture(*art, Scaled(kArt, k));
  // The art window's foot carries what the card costs.
  const RectF band = Scaled(kCostBand, k);
  // The band covers grid rows 138 to 160 and the art 40 to 160, so it has to be painted after the
  // art and before its texts.
  r.FillRect(band, {0.08f, 0.05f, 0.03f, 0.62f});
  const float bandText = std::round(12.5f * k);
  const RectF inner{band.x + 5 * k, band.y, band.w - 10 * k, band.h};
  DrawBox(tr, CardBuyText(card), {inner, bandText, kPlateText, TextAlign::Left});
  DrawBox(tr, CardUseText(card), {inner, bandText, kPlateText, TextAlign::Right});

  DrawBox(tr, std::to_string(card.costMoney), {Scaled(kGem, k), std::round(19 * k), {1, 1, 1, 1},
                                               TextAlign::Center, true});
  DrawBox(tr, CardTypeText(card), {Scaled(kTypePlate, k), std::round(13.5f * k), kPlateText});
  // Long names shrink to stay on their plate.
  const RectF plate = Scaled(kNamePlate, k);
  // At k = 1 the name starts at 17 and is measured at 17 down to 12; if even 12 is wider than 152,
  // it is drawn at 11 without another check. Each step is at least a whole pixel, so the rounding
  // in Lay cannot cancel it.
  float nameSize = std::round(16.5f * k);
  for (int i = 0; i < 6; ++i) {
    TextBox b{plate, nameSize, kPlateText, TextAlign::Center, true};
    if (Lay(tr, card.cardName, b).width <= plate.w - 8 * k) break;
    nameSize = std::max(1.0f, nameSize - std::max(1.0f, k));
  }
  DrawBox(tr, card.cardName, {plate, nameSize, kPlateText, TextAlign::Center, true});

  const RectF desc = Scaled(kDescription, k);
  DrawBox(tr, DescriptionText(card),
          {desc, float(DescriptionFontPx(tr, card, w)), kInk, TextAlign::Left, false, false, true});
}

}  // namespace tx::client
