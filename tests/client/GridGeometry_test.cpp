// The screen's tile map and the rules' tile layer must agree on where every cell is.
#include <gtest/gtest.h>

#include "game/map/TileLayer.h"
#include "platform/IsoTileMap.h"

namespace tx::client {
namespace {

TEST(GridGeometry, ScreenTileMapAndRulesLayerAgree) {
  platform::IsoTileMap screen;
  TileLayer rules;
  EXPECT_EQ(screen.cellSize, rules.cellSize);
  for (int x = -21; x <= 21; x += 3)
    for (int y = -21; y <= 21; y += 2) {
      V3Int c{x, y, 0};
      EXPECT_EQ(screen.CellToWorld(c), rules.CellToWorld(c));
      EXPECT_EQ(screen.CellToWorldCenter(c), rules.CellToWorldCenter(c));
      Vec3 probe = rules.CellToWorldCenter(c);
      probe.x += 0.3f * ((x + y) % 2 ? 1 : -1) * 0.5f;
      EXPECT_EQ(screen.WorldToCell(probe), rules.WorldToCell(probe));
    }
}

}  // namespace
}  // namespace tx::client
