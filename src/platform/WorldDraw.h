// Drawing in world units through the board camera: lines of a world width (borders, attack
// lines), polygons, and pictures standing on a world point (units, cities, markers), sized so
// that 128 picture pixels make one world unit at scale 1.
#pragma once
#include <span>

#include "core/types.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"

namespace tx::platform {

void DrawWorldLine(Renderer& r, const Camera& cam, Vec2 from, Vec2 to, float worldWidth, RGBA color);
void DrawWorldPolyline(Renderer& r, const Camera& cam, std::span<const Vec2> points,
                       float worldWidth, RGBA color, bool closed);
void FillWorldPolygon(Renderer& r, const Camera& cam, std::span<const Vec2> points, RGBA color);
// The picture's pivot (style.pivot, 0..1 of the picture, (0.5, 0.5) its middle) on the world
// point; `scale` multiplies its size (negative x mirrors it).
void DrawWorldSprite(Renderer& r, const Camera& cam, const Texture& texture, Vec2 world,
                     const SpriteStyle& style = {}, Vec2 scale = {1, 1},
                     float picturePixelsPerUnit = 128.0f);

}  // namespace tx::platform
