/*
 * Checks the diamond grid, its layers and how they are drawn. Cells turn into world points,
 * corners and sides, and points turn back into cells. Layers keep at most one tile per cell and
 * raise a version when changed. Drawing goes from far to near, skips cells out of view and reuses
 * a cached picture while only the camera's position changes. The last test compares a whole board
 * with a stored picture.
 */
#include "platform/IsoTileMap.h"

#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/RenderTestSupport.h"

namespace tx::platform {
namespace {

TEST(IsoTileMap, CellToWorldGivesTheBottomCornerAndTheCentreIsHalfACellHigher) {
  IsoTileMap map;
  // The bottom corner is ((x - y) / 2, (x + y) / 4). For (-3, 2) that is -5 / 2 = -2.5 and -1 / 4
  // = -0.25.
  struct Case {
    V3Int cell;
    Vec3 bottom;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},         {{1, 0, 0}, {0.5f, 0.25f, 0}},
      {{0, 1, 0}, {-0.5f, 0.25f, 0}}, {{-3, 2, 0}, {-2.5f, -0.25f, 0}},
      {{4, 4, 0}, {0, 2, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(map.CellToWorld(c.cell), c.bottom) << c.cell.ToString();
    Vec3 centre = map.CellToWorldCenter(c.cell);
    EXPECT_FLOAT_EQ(centre.x, c.bottom.x);
    EXPECT_FLOAT_EQ(centre.y, c.bottom.y + 0.25f);
  }
}

TEST(IsoTileMap, WorldToCellFindsTheDiamondHoldingThePoint) {
  IsoTileMap map;
  for (int x = -6; x <= 6; ++x)
    for (int y = -6; y <= 6; ++y) {
      V3Int cell{x, y, 0};
      auto k = map.CellCorners(cell);
      Vec3 c = map.CellToWorldCenter(cell);
      EXPECT_EQ(map.WorldToCell(c), cell);
      // Just inside each corner still belongs to the cell.
      for (const Vec2& corner : k) {
        // Goes 95% of the way from the centre to the corner, because a point right on the border
        // belongs to no one cell clearly. The z of 7 must make no difference.
        Vec3 inside{c.x + (corner.x - c.x) * 0.95f, c.y + (corner.y - c.y) * 0.95f, 7};
        EXPECT_EQ(map.WorldToCell(inside), cell) << cell.ToString();
      }
    }
  // Just past the top corner lies the cell at (x+1, y+1).
  Vec2 top = map.CellCorners({2, -1, 0})[0];
  // The top corner of (2, -1) is (1.5, 0.75), which is also the bottom corner of (3, 0), so a
  // small step up enters that cell.
  EXPECT_EQ(map.WorldToCell({top.x, top.y + 0.01f, 0}), (V3Int{3, 0, 0}));
}

TEST(IsoTileMap, CornersAndSidesFaceTheFourNeighbours) {
  IsoTileMap map;
  V3Int cell{2, 3, 0};
  auto k = map.CellCorners(cell);
  Vec3 c = map.CellToWorldCenter(cell);
  EXPECT_EQ(k[0], (Vec2{c.x, c.y + 0.25f}));  // top
  EXPECT_EQ(k[1], (Vec2{c.x + 0.5f, c.y}));   // right
  EXPECT_EQ(k[2], (Vec2{c.x, c.y - 0.25f}));  // bottom
  EXPECT_EQ(k[3], (Vec2{c.x - 0.5f, c.y}));   // left
  // The side towards a neighbour is the side the neighbour shares.
  const V3Int steps[4] = {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
  // Cells that share a side have both its ends among their corners; cells that meet only at a tip
  // would give 1. The tolerance allows for float rounding between the two cells' sums.
  for (int d = 0; d < 4; ++d) {
    auto [a, b] = map.CellSide(cell, d);
    auto nk = map.CellCorners(cell + steps[d]);
    int shared = 0;
    for (const Vec2& p : nk) {
      if (std::abs(p.x - a.x) < 1e-5f && std::abs(p.y - a.y) < 1e-5f) ++shared;
      if (std::abs(p.x - b.x) < 1e-5f && std::abs(p.y - b.y) < 1e-5f) ++shared;
    }
    EXPECT_EQ(shared, 2) << "direction " << d;
  }
  // Sides run clockwise from the top corner: side 0 goes from top to right, and side 3 comes back
  // from left to top.
  EXPECT_EQ(map.CellSide(cell, 0).first, k[0]);
  EXPECT_EQ(map.CellSide(cell, 3).second, k[0]);
}

TEST(IsoTileMap, LayersHoldSetReadAndClearedTilesWithBounds) {
  IsoTileMap map;
  ASSERT_NE(map.Layer(IsoTileMap::kTerritory), nullptr);
  ASSERT_NE(map.Layer(IsoTileMap::kOverlay), nullptr);
  ASSERT_NE(map.Layer(IsoTileMap::kFog), nullptr);
  TileMapLayer& t = map.Territory();
  EXPECT_EQ(t.Bounds(), CellBounds{});
  t.SetTile({-2, 3, 0}, Tile{nullptr, {1, 0, 0, 1}});
  t.SetTile({4, -1, 0}, Tile{});
  t.SetTile({4, -1, 0}, Tile{nullptr, {0, 1, 0, 1}});  // replaced, not added
  EXPECT_EQ(t.Count(), 2u);
  EXPECT_EQ(t.GetTile({4, -1, 0})->color, (RGBA{0, 1, 0, 1}));
  EXPECT_EQ(t.GetTile({0, 0, 0}), nullptr);
  // Bounds are the lowest cell and a size. x runs from -2 to 4, which is 7 cells, and y from -1 to
  // 3, which is 5.
  EXPECT_EQ(t.Bounds(), (CellBounds{{-2, -1, 0}, {7, 5, 1}}));
  uint64_t v = t.Version();
  t.ClearTile({-2, 3, 0});
  EXPECT_FALSE(t.HasTile({-2, 3, 0}));
  // The version has to grow on a removal too, or a picture kept from before could still show the
  // tile.
  EXPECT_GT(t.Version(), v);
  t.ClearAllTiles();
  EXPECT_EQ(t.Count(), 0u);
  EXPECT_EQ(map.Overlay().Count(), 0u);
}

TEST(IsoTileMap, DrawsFarCellsFirstAndOnlyTheVisibleOnes) {
  IsoTileMap map;
  for (int x = -10; x < 10; ++x)
    for (int y = -10; y < 10; ++y) map.Overlay().SetTile({x, y, 0}, Tile{});
  const auto& order = map.Overlay().DrawOrder();
  // A greater x + y lies higher on the screen and so farther away. Drawing it first lets nearer
  // tiles cover it where they overlap.
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_GE(order[i - 1].x + order[i - 1].y, order[i].x + order[i].y);

  auto r = Renderer::CreateOffscreen(200, 100);
  Camera cam;
  cam.viewportWidth = 200;
  cam.viewportHeight = 100;
  cam.orthographicSize = 20;  // everything in view
  map.Draw(*r, cam);
  // 20 × 20 cells, with none left out.
  EXPECT_EQ(map.LastRenderedTiles(), 400);
  cam.orthographicSize = 1;  // a window of about 4 × 2 world units
  map.Draw(*r, cam);
  EXPECT_GT(map.LastRenderedTiles(), 0);
  EXPECT_LT(map.LastRenderedTiles(), 100);
  cam.position = {1000, 1000};
  map.Draw(*r, cam);
  EXPECT_EQ(map.LastRenderedTiles(), 0);
}

TEST(IsoTileMap, CachedLayerIsRedrawnOnlyWhenItOrTheZoomChanges) {
  IsoTileMap map;
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) map.Territory().SetTile({x, y, 0}, Tile{});
  auto r = Renderer::CreateOffscreen(320, 200);
  Camera cam;
  cam.viewportWidth = 320;
  cam.viewportHeight = 200;
  cam.orthographicSize = 3;
  map.Draw(*r, cam);
  EXPECT_EQ(map.LastRenderedTiles(), 36);
  cam.position = {0.7f, 0.3f};  // panning reuses the picture
  map.Draw(*r, cam);
  EXPECT_EQ(map.LastRenderedTiles(), 0);
  // The cached picture still shows 36 tiles, though none was rendered anew for it.
  EXPECT_EQ(map.LastDrawnTiles(), 36);
  map.Territory().SetTile({0, 0, 0}, Tile{nullptr, {1, 0, 0, 1}});
  map.Draw(*r, cam);
  // One changed tile redraws the whole layer, not just its cell.
  EXPECT_EQ(map.LastRenderedTiles(), 36);
  cam.orthographicSize = 2.5f;
  map.Draw(*r, cam);
  EXPECT_EQ(map.LastRenderedTiles(), 36);
}

// Terrain pictures, a tall tile standing on its diamond, flat diamonds where a picture is
// missing, an overlay marker and fog, under the same camera, cached and direct.
TEST(IsoTileMapRender, MatchesGolden) {
  test::RenderFixture f(480, 270);
  Renderer& r = *f.renderer;
  // Tiles are given plain pointers from get(), so these owners must live until the last Draw.
  auto grass = test::MakeDiamondTile(r, 128, 64, 0x6FA84A);
  auto water = test::MakeDiamondTile(r, 128, 64, 0x3A72B4);
  auto tower = test::MakeDiamondTile(r, 128, 128, 0xB08850);
  IsoTileMap map;
  for (int x = -3; x <= 3; ++x)
    for (int y = -3; y <= 3; ++y) {
      Tile t;
      // In C++ -3 % 3 is 0, so the pattern holds for negative sums. Water is tested first: (0, 0)
      // and (3, 3) are water, while (1, 1) becomes a flat diamond.
      if ((x + y) % 3 == 0) t.texture = water.get();
      else if (x == y) t.color = {0.7f, 0.6f, 0.42f, 1};  // a missing picture: flat diamond
      else t.texture = grass.get();
      map.Territory().SetTile({x, y, 0}, t);
    }
  // Replaces the water at (1, -1). The picture is 128 pixels high, twice a diamond's 64, so it
  // reaches over the cells behind it.
  map.Territory().SetTile({1, -1, 0}, Tile{tower.get(), {1, 1, 1, 1}});
  map.Overlay().SetTile({-1, 1, 0}, Tile{nullptr, {1, 0.9f, 0.3f, 0.5f}});
  map.Fog().SetTile({3, 3, 0}, Tile{nullptr, {0.05f, 0.05f, 0.08f, 0.8f}});
  Camera cam;
  cam.viewportWidth = 480;
  cam.viewportHeight = 270;
  cam.orthographicSize = 2.4f;
  cam.position = {0, 0.6f};
  r.Clear({0.1f, 0.12f, 0.15f, 1});
  map.Draw(r, cam);
  test::ExpectMatchesGolden(r, "tilemap");
  // Drawn directly, cell by cell, the board looks the same.
  map.Territory().cached = false;
  map.Fog().cached = false;
  // Clears again so the half-transparent marker and fog blend over the background and not over the
  // first picture.
  r.Clear({0.1f, 0.12f, 0.15f, 1});
  map.Draw(r, cam);
  test::ExpectMatchesGolden(r, "tilemap", 12, 0.02, false);
}

}  // namespace
}  // namespace tx::platform
