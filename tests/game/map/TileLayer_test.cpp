// The tile layer's cell geometry.
#include "game/map/TileLayer.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

TEST(TileLayer, CellCentreIsHalfACellAboveTheBottomCorner) {
  TileLayer layer;
  Vec3 corner = layer.CellToWorld({2, 1, 0});
  Vec3 centre = layer.CellToWorldCenter({2, 1, 0});
  EXPECT_FLOAT_EQ(centre.x, corner.x);
  EXPECT_FLOAT_EQ(centre.y, corner.y + layer.cellSize.y / 2);
  // Every point of a diamond maps back to its cell.
  for (V3Int c : {V3Int(0, 0), V3Int(5, -3), V3Int(-4, -7)})
    EXPECT_EQ(layer.WorldToCell(layer.CellToWorldCenter(c)), c);
}

}  // namespace
}  // namespace tx
