/*
 * Shows a cached card face as a widget and maps between screen points and the links on it. Draw
 * has two routes: an upright card is copied or scaled straight from the face, while a turned one
 * is drawn as quads until it rests and then from a pre-turned picture. That picture stays valid
 * while the linear part of the transform, the face and the glow switch are unchanged, so a card
 * that only slides can go on using it.
 */
#include "client/card_view/CardFaceView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/card_view/CardFace.h"
#include "game/so/CardDataSO.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "ui/Canvas.h"

namespace tx::client {

CardFaceView::CardFaceView() { sizeDelta = {CardFace::kWidth, CardFace::kHeight}; }

// Uses the laid-out size and the canvas scale but not the widget's own transform, so a card
// growing in an animation keeps asking for the same face instead of a new one every frame.
int CardFaceView::FacePixelWidth() const {
  const ui::Canvas* c = GetCanvas();
  const float scale = c ? c->uiScale : 1.0f;
  return CardFace::CacheWidth(Size().x * scale);
}

std::string CardFaceView::LinkAtScreen(platform::TextRenderer& text, Vec2 screen) const {
  if (!card) return {};
  const Vec2 local = ScreenToLocal(screen);
  if (local.x < 0 || local.y < 0 || local.x >= Size().x || local.y >= Size().y) return {};
  const int w = FacePixelWidth();
  // Converts layout units to face pixels: a card 200 wide at a canvas scale of 1.5 has a face of
  // 300, so the local point (100, 200) becomes (150, 300). The lower bound avoids dividing by a
  // zero width.
  const float k = float(w) / std::max(1.0f, Size().x);
  return CardFace::LinkAt(text, *card, w, {local.x * k, local.y * k});
}

std::vector<std::pair<std::string, Vec2>> CardFaceView::LinkCentersOnScreen(
    platform::TextRenderer& text) const {
  std::vector<std::pair<std::string, Vec2>> out;
  if (!card) return out;
  const int w = FacePixelWidth();
  // The inverse of the factor in LinkAtScreen, from face pixels back to layout units; the face
  // width is at least 16, so the division is defined.
  const float k = std::max(1.0f, Size().x) / float(w);
  for (const CardFace::LinkBox& l : CardFace::Links(text, *card, w))
    out.push_back({l.id, LocalToScreen({(l.box.x + l.box.w / 2) * k, (l.box.y + l.box.h / 2) * k})});
  return out;
}

namespace {

// The rim picture surrounds the card with a margin of 16 frame pixels on every side.
std::array<Vec2, 4> RimCorners(const std::array<Vec2, 4>& corners) {
  const Vec2 c{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  std::array<Vec2, 4> rim;
  // 232 is 200 plus 16 on either side, and 312 is 280 plus the same.
  for (int i = 0; i < 4; ++i)
    rim[i] = {c.x + (corners[i].x - c.x) * (232.0f / 200.0f), c.y + (corners[i].y - c.y) * (312.0f / 280.0f)};
  return rim;
}

// Leaves out the translation, so a card that moved without turning or scaling still matches. The
// comparison is exact, and the slightest turn counts as a change.
bool SameLinear(const ui::Affine& a, const ui::Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

}  // namespace

CardFaceView::~CardFaceView() = default;

// The shift is subtracted from screen corners: zero draws on the screen, and a picture's origin
// draws into that picture. The glow goes first so that the card covers its middle, and it takes
// only the tint's alpha.
void CardFaceView::DrawQuads(ui::DrawContext& ctx, platform::Texture* face, const std::array<Vec2, 4>& corners,
                             Vec2 shift, RGBA tint) {
  auto moved = [shift](std::array<Vec2, 4> q) {
    for (Vec2& p : q) p = p - shift;
    return q;
  };
  if (glow) {
    const std::array<Vec2, 4> rim = moved(RimCorners(corners));
    const RGBA c = ui::MultiplyAlpha(glowColor, tint.a);
    if (platform::Texture* t = ctx.renderer.LoadTexture("images/ui/cardview/card_glow"))
      ctx.renderer.DrawTextureQuad(t, rim.data(), {0, 0, 1, 1}, c);
    else
      ctx.renderer.FillPolygon(rim, c);
  }
  const std::array<Vec2, 4> q = moved(corners);
  if (face) ctx.renderer.DrawTextureQuad(face, q.data(), {0, 0, 1, 1}, tint);
  else ctx.renderer.FillPolygon(q, ui::MultiplyAlpha({0.3f, 0.22f, 0.15f, 1}, tint.a));
}

void CardFaceView::Draw(ui::DrawContext& ctx) {
  if (!card) return;
  platform::Texture* face = CardFace::Get(ctx.renderer, ctx.text, *card, FacePixelWidth());
  const float shade = dimmed ? 0.62f : 1.0f;
  const RGBA tint{shade, shade, shade, ctx.alpha};
  const std::array<Vec2, 4> corners = ScreenCorners();
  // Without a face even an upright card takes the route below, where DrawQuads fills a plain shape
  // instead.
  if (ToScreen().IsAxisAligned() && face) {
    platform::SpriteStyle s;
    if (glow) {
      const std::array<Vec2, 4> rim = RimCorners(corners);
      s.tint = ui::MultiplyAlpha(glowColor, ctx.alpha);
      if (platform::Texture* t = ctx.renderer.LoadTexture("images/ui/cardview/card_glow"))
        ctx.renderer.DrawTexture(*t, {rim[0].x, rim[0].y, rim[2].x - rim[0].x, rim[2].y - rim[0].y}, s);
    }
    const platform::RectF r = ScreenRect();
    if (std::abs(r.w - float(face->Width())) < 0.5f && std::abs(r.h - float(face->Height())) < 0.5f) {
      // At rest: copied pixel for pixel, the opaque inside of the frame without blending.
      const int corner = int(std::ceil(12.0f * float(face->Width()) / CardFace::kWidth));
      platform::DrawPictureOpaqueInside(ctx.renderer, *face, int(std::lround(r.x)), int(std::lround(r.y)),
                                        corner, tint);
      return;
    }
    // The style may still carry the glow's colour from above and has to be reset before the face
    // is drawn.
    s.tint = tint;
    ctx.renderer.DrawTexture(*face, r, s);
    return;
  }
  // A turned card is drawn turned once it stands still, into a picture of its own that later
  // frames copy: turning a picture pixel by pixel every frame is slow on the software renderer.
  const bool still = SameLinear(ToScreen(), lastTransform_) && ToScreen().tx == lastTransform_.tx &&
                     ToScreen().ty == lastTransform_.ty;
  // Stored only after the comparison above; the other way round, every frame would count as still.
  lastTransform_ = ToScreen();
  const Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // A moving card passes only if the kept picture still fits it, so the rebuild below is reached
  // only by a card at rest.
  if (!still && !(turned_ && SameLinear(ToScreen(), turnedTransform_) && turnedFace_ == face &&
                  turnedGlow_ == glow)) {
    DrawQuads(ctx, face, corners, {0, 0}, tint);
    return;
  }
  if (!turned_ || !SameLinear(ToScreen(), turnedTransform_) || turnedFace_ != face || turnedGlow_ != glow) {
    std::array<Vec2, 4> box = glow ? RimCorners(corners) : corners;
    float x0 = box[0].x, y0 = box[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : box) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // Whole pixels with a spare one around: an extent from 10.3 to 50.6 gives an origin of 9 and a
    // width of 43.
    const Vec2 origin{std::floor(x0) - 1, std::floor(y0) - 1};
    const int w = int(std::ceil(x1) - origin.x) + 1, h = int(std::ceil(y1) - origin.y) + 1;
    turned_.reset();
    if (auto canvas = platform::CreateTargetTexture(ctx.renderer, w, h)) {
      platform::RenderTargetScope scope(ctx.renderer, *canvas);
      if (scope.Ok()) {
        // Drawn in full white so that dimming and fading are applied when the picture is copied,
        // and a change in either needs no rebuild.
        DrawQuads(ctx, face, corners, origin, {1, 1, 1, 1});
        turned_ = platform::CopyOutStraight(ctx.renderer, 0, 0, w, h);
      }
    }
    turnedTransform_ = ToScreen();
    turnedFace_ = face;
    turnedGlow_ = glow;
    // Kept relative to the card's centre, which lets the picture follow the card when it slides.
    turnedOffset_ = origin - centre;
  }
  // Reached when the picture could not be made; the card is drawn directly, and the empty pointer
  // makes the next still frame try again.
  if (!turned_) {
    DrawQuads(ctx, face, corners, {0, 0}, tint);
    return;
  }
  platform::SpriteStyle s;
  s.tint = tint;
  const Vec2 at = centre + turnedOffset_;
  // Rounding to whole pixels keeps the copy from being resampled between pixels.
  ctx.renderer.DrawTexture(*turned_, {std::round(at.x), std::round(at.y), float(turned_->Width()),
                                      float(turned_->Height())}, s);
}

}  // namespace tx::client
