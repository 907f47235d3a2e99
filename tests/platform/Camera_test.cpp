/*
 * Checks how the camera maps world units to pixels and back, and that zooming holds a chosen point
 * still. Orthographic size is half the visible height, and the world's y axis runs against the
 * screen's.
 */
#include "platform/Camera.h"

#include <gtest/gtest.h>

namespace tx::platform {
namespace {

TEST(Camera, ScreenAndWorldConvertBothWays) {
  Camera c;
  c.viewportWidth = 1920;
  c.viewportHeight = 1080;
  c.orthographicSize = 5;  // 10 world units over 1080 pixels
  c.position = {3, -2};
  EXPECT_FLOAT_EQ(c.PixelsPerUnit(), 108);
  EXPECT_EQ(c.WorldToScreen({3, -2}), (Vec2{960, 540}));
  EXPECT_EQ(c.WorldToScreen({4, -1}), (Vec2{1068, 432}));  // world up is screen up
  // The corner lies 960 pixels left of the centre and 540 above it: 960 / 108 units left, 540 /
  // 108 = 5 up.
  EXPECT_EQ(c.ScreenToWorld({0, 0}), (Vec2{3 - 960.0f / 108, -2 + 5}));
  for (Vec2 s : {Vec2{0, 0}, Vec2{1919, 1079}, Vec2{123.5f, 777}}) {
    Vec2 back = c.WorldToScreen(c.ScreenToWorld(s));
    EXPECT_NEAR(back.x, s.x, 1e-3);
    EXPECT_NEAR(back.y, s.y, 1e-3);
  }
  WorldRect v = c.VisibleRect();
  EXPECT_FLOAT_EQ(v.minY, -7);
  EXPECT_FLOAT_EQ(v.maxY, 3);
  EXPECT_FLOAT_EQ(v.maxX - v.minX, 10.0f * 1920 / 1080);
}

TEST(Camera, ZoomAboutKeepsThePointUnderThePointer) {
  Camera c;
  c.viewportWidth = 1280;
  c.viewportHeight = 720;
  c.orthographicSize = 6;
  Vec2 pointer{200, 650};
  Vec2 before = c.ScreenToWorld(pointer);
  // The camera has to move along with the zoom, as the pointer is off centre.
  c.ZoomAbout(pointer, 2.5f);
  EXPECT_FLOAT_EQ(c.orthographicSize, 2.5f);
  Vec2 after = c.ScreenToWorld(pointer);
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
}

}  // namespace
}  // namespace tx::platform
