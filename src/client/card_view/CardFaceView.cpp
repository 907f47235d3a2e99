#include "client/card_view/CardFaceView.h"

#include <cmath>

#include "client/card_view/CardFace.h"
#include "game/so/CardDataSO.h"
#include "platform/Renderer.h"
#include "ui/Canvas.h"

namespace tx::client {

CardFaceView::CardFaceView() { sizeDelta = {CardFace::kWidth, CardFace::kHeight}; }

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
  const float k = float(w) / std::max(1.0f, Size().x);
  return CardFace::LinkAt(text, *card, w, {local.x * k, local.y * k});
}

std::vector<std::pair<std::string, Vec2>> CardFaceView::LinkCentersOnScreen(
    platform::TextRenderer& text) const {
  std::vector<std::pair<std::string, Vec2>> out;
  if (!card) return out;
  const int w = FacePixelWidth();
  const float k = std::max(1.0f, Size().x) / float(w);
  for (const CardFace::LinkBox& l : CardFace::Links(text, *card, w))
    out.push_back({l.id, LocalToScreen({(l.box.x + l.box.w / 2) * k, (l.box.y + l.box.h / 2) * k})});
  return out;
}

void CardFaceView::Draw(ui::DrawContext& ctx) {
  if (!card) return;
  platform::Texture* face = CardFace::Get(ctx.renderer, ctx.text, *card, FacePixelWidth());
  const float shade = dimmed ? 0.62f : 1.0f;
  const RGBA tint{shade, shade, shade, ctx.alpha};
  auto corners = ScreenCorners();
  if (glow) {
    // The rim picture surrounds the card with a margin of 16 frame pixels on every side.
    const Vec2 c{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Vec2 rim[4];
    for (int i = 0; i < 4; ++i)
      rim[i] = {c.x + (corners[i].x - c.x) * (232.0f / 200.0f),
                c.y + (corners[i].y - c.y) * (312.0f / 280.0f)};
    if (platform::Texture* t = ctx.renderer.LoadTexture("images/ui/cardview/card_glow"))
      ctx.renderer.DrawTextureQuad(t, rim, {0, 0, 1, 1}, ui::MultiplyAlpha(glowColor, ctx.alpha));
    else
      ctx.renderer.FillPolygon(rim, ui::MultiplyAlpha(glowColor, ctx.alpha));
  }
  if (!face) {
    ctx.renderer.FillPolygon(corners, ui::MultiplyAlpha({0.3f, 0.22f, 0.15f, 1}, ctx.alpha));
    return;
  }
  if (ToScreen().IsAxisAligned()) {
    platform::SpriteStyle s;
    s.tint = tint;
    ctx.renderer.DrawTexture(*face, ScreenRect(), s);
  } else {
    ctx.renderer.DrawTextureQuad(face, corners.data(), {0, 0, 1, 1}, tint);
  }
}

}  // namespace tx::client
