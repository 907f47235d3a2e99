/*
 * Converts between world and screen positions with one scale, taken from the viewport height, so
 * width only decides how much is seen sideways.
 */
#include "platform/Camera.h"

#include <algorithm>

namespace tx::platform {

float Camera::PixelsPerUnit() const {
  // Height 1080 and size 5 give 108 pixels per unit; the floor keeps a zero size from dividing by
  // zero.
  return float(viewportHeight) / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
  float ppu = PixelsPerUnit();
  return {(w.x - position.x) * ppu + viewportWidth * 0.5f,
          viewportHeight * 0.5f - (w.y - position.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 s) const {
  float ppu = PixelsPerUnit();
  return {(s.x - viewportWidth * 0.5f) / ppu + position.x,
          (viewportHeight * 0.5f - s.y) / ppu + position.y};
}

WorldRect Camera::VisibleRect() const {
  float halfH = std::max(orthographicSize, 1e-4f);
  float halfW = halfH * float(viewportWidth) / float(std::max(viewportHeight, 1));
  return {position.x - halfW, position.y - halfH, position.x + halfW, position.y + halfH};
}

void Camera::ZoomAbout(Vec2 screenPoint, float newSize) {
  // Has to be read at the old size. Zooming from 5 to 10 over world (1, 1) with the camera at the
  // origin reads (2, 2) afterwards, so the camera moves by (−1, −1).
  Vec2 before = ScreenToWorld(screenPoint);
  orthographicSize = newSize;
  Vec2 after = ScreenToWorld(screenPoint);
  position = position + (before - after);
}

}  // namespace tx::platform
