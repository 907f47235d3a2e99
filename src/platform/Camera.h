// The orthographic camera over the board: a world position at the middle of the screen and an
// orthographic size (half the visible world height) as its zoom. World y runs up, screen y down.
#pragma once
#include "core/types.h"

namespace tx::platform {

struct WorldRect {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool Overlaps(const WorldRect& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
  }
};

class Camera {
 public:
  Vec2 position{0, 0};
  float orthographicSize = 5;
  int viewportWidth = 1920;   // output pixels
  int viewportHeight = 1080;

  float PixelsPerUnit() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The world rectangle the screen shows.
  WorldRect VisibleRect() const;
  // Sets the orthographic size and moves the camera so that the world point under the screen
  // point stays under it.
  void ZoomAbout(Vec2 screenPoint, float newOrthographicSize);
};

}  // namespace tx::platform
