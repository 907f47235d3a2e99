/*
 * Turns world positions into screen positions through the camera and hands the shapes to the
 * renderer. World widths and picture sizes are multiplied by the camera's pixels per unit, so they
 * grow and shrink with the zoom.
 */
#include "platform/WorldDraw.h"

#include <algorithm>
#include <vector>

namespace tx::platform {

void DrawWorldLine(Renderer& r, const Camera& cam, Vec2 from, Vec2 to, float worldWidth, RGBA color) {
  // At least one pixel wide, so a line stays visible when zoomed far out.
  r.DrawLine(cam.WorldToScreen(from), cam.WorldToScreen(to),
             std::max(1.0f, worldWidth * cam.PixelsPerUnit()), color);
}

void DrawWorldPolyline(Renderer& r, const Camera& cam, std::span<const Vec2> points,
                       float worldWidth, RGBA color, bool closed) {
  std::vector<Vec2> s;
  s.reserve(points.size());
  for (const Vec2& p : points) s.push_back(cam.WorldToScreen(p));
  r.DrawPolygonOutline(s, std::max(1.0f, worldWidth * cam.PixelsPerUnit()), color, closed);
}

void FillWorldPolygon(Renderer& r, const Camera& cam, std::span<const Vec2> points, RGBA color) {
  std::vector<Vec2> s;
  s.reserve(points.size());
  for (const Vec2& p : points) s.push_back(cam.WorldToScreen(p));
  r.FillPolygon(s, color);
}

void DrawWorldSprite(Renderer& r, const Camera& cam, const Texture& texture, Vec2 world,
                     const SpriteStyle& style, Vec2 scale, float ppu) {
  // Screen pixels per picture pixel: at 64 pixels per unit and a ppu of 128, a 256-pixel picture
  // is drawn 128 wide.
  float k = cam.PixelsPerUnit() / ppu;
  float w = texture.Width() * k * std::abs(scale.x);
  float h = texture.Height() * k * std::abs(scale.y);
  Vec2 at = cam.WorldToScreen(world);
  SpriteStyle s = style;
  // The size uses the absolute scale, so the sign is kept as a flip; toggling lets a negative
  // scale undo a flip already in the style.
  if (scale.x < 0) s.flipX = !s.flipX;
  if (scale.y < 0) s.flipY = !s.flipY;
  r.DrawTexture(texture, {at.x - style.pivot.x * w, at.y - style.pivot.y * h, w, h}, s);
}

}  // namespace tx::platform
