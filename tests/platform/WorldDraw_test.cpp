#include "platform/WorldDraw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/IsoTileMap.h"
#include "platform/RenderTestSupport.h"

namespace tx::platform {
namespace {

uint32_t PixelAt(Renderer& r, int x, int y) {
  SDL_Surface* s = r.ReadPixels();
  auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  uint32_t v = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  SDL_FreeSurface(s);
  return v;
}

TEST(WorldDraw, BorderSidesAndSpritesLandWhereTheCameraPutsThem) {
  auto r = Renderer::CreateOffscreen(200, 200);
  Camera cam;
  cam.viewportWidth = cam.viewportHeight = 200;
  cam.orthographicSize = 1;  // 100 pixels per unit
  IsoTileMap map;
  r->Clear({0, 0, 0, 1});
  // The cell's four sides as a border, 0.05 world units wide (5 pixels).
  std::vector<Vec2> border;
  for (int d = 0; d < 4; ++d) border.push_back(map.CellSide({0, 0, 0}, d).first);
  DrawWorldPolyline(*r, cam, border, 0.05f, {1, 0, 0, 1}, true);
  // The top corner (0, 0.5) is at screen (100, 50); the middle of the cell stays empty.
  EXPECT_EQ(PixelAt(*r, 100, 51), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(*r, 100, 75), 0x000000FFu);
  EXPECT_EQ(PixelAt(*r, 100, 99), 0xFF0000FFu);  // bottom corner (0, 0) at (100, 100)
  // A 128-pixel picture is one world unit wide; its pivot sits on the point.
  auto tex = test::MakeTexture(*r, 128, 64, [](int, int) { return 0x00FF00FFu; });
  SpriteStyle bottomMiddle;
  bottomMiddle.pivot = {0.5f, 1};
  r->Clear({0, 0, 0, 1});
  DrawWorldSprite(*r, cam, *tex, {0, 0}, bottomMiddle);
  EXPECT_EQ(PixelAt(*r, 51, 99), 0x00FF00FFu);
  EXPECT_EQ(PixelAt(*r, 148, 51), 0x00FF00FFu);
  EXPECT_EQ(PixelAt(*r, 152, 75), 0x000000FFu);
  EXPECT_EQ(PixelAt(*r, 100, 101), 0x000000FFu);
}

}  // namespace
}  // namespace tx::platform
