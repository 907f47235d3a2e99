// Neighbourhood orders, rings and the facing of a step.
#include "game/tool/SquareGridMethod.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

using V = std::vector<V3Int>;

// Fixes the exact order of the cell lists that SquareGridMethod builds, since comparing vectors
// goes place by place and a neighbour's index is also its direction number. The tests go from
// single-step neighbours through rings and filled areas to the facing of a step. Built cells have
// z = 0, while a centre added to a neighbour list, or returned as the ring of radius 0, keeps its
// own z.
TEST(SquareGridMethod, NeighbourListsKeepTheirOrderAndBuildZZero) {
  EXPECT_EQ(SquareGridMethod::GetSquareNeighbors({3, 4, 7}, true),
            (V{{4, 4, 0}, {3, 3, 0}, {2, 4, 0}, {3, 5, 0}, {3, 4, 7}}));
  EXPECT_EQ(SquareGridMethod::GetSquareNeighborsWithDiagonals({0, 0, 5}, false),
            (V{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}));
  auto withSelf = SquareGridMethod::GetSquareNeighborsWithDiagonals({2, 2, 5}, true);
  ASSERT_EQ(withSelf.size(), 9u);
  EXPECT_EQ(withSelf.back(), V3Int(2, 2, 5));

  auto dirs = SquareGridMethod::GetSquareNeighborsWithDirection({0, 0});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dirs[i].direction, i);
  EXPECT_EQ(dirs[1].position, V3Int(0, -1));
  auto diag = SquareGridMethod::GetSquareNeighborsWithDiagonalsWithDirection({0, 0});
  ASSERT_EQ(diag.size(), 8u);
  EXPECT_EQ(diag[7], SquareGridMethod::Neighbor({1, 1}, 7));
}

TEST(SquareGridMethod, RingsAtManhattanAndChebyshevDistance) {
  EXPECT_EQ(SquareGridMethod::GetSquareRingNeighbors(1, {0, 0}), (V{{-1, 0}, {0, 1}, {0, -1}, {1, 0}}));
  // Columns run from low x to high x, with +dy before -dy in each. The end columns have dy = 0 and
  // give one cell, not two, so radius 2 has 8 cells.
  EXPECT_EQ(SquareGridMethod::GetSquareRingNeighbors(2, {0, 0}),
            (V{{-2, 0}, {-1, 1}, {-1, -1}, {0, 2}, {0, -2}, {1, 1}, {1, -1}, {2, 0}}));
  EXPECT_EQ(SquareGridMethod::GetSquareRingNeighbors(0, {4, 5, 3}), (V{{4, 5, 3}}));
  EXPECT_TRUE(SquareGridMethod::GetSquareRingNeighbors(-1, {0, 0}).empty());
  EXPECT_EQ(SquareGridMethod::GetSquareRingNeighborsWithDiagonals(1, {10, 20}),
            (V{{9, 21}, {9, 19}, {10, 21}, {10, 19}, {11, 21}, {11, 19}, {11, 20}, {9, 20}}));
  // The top and bottom rows have 5 cells each and the two sides add 3 each: 10 + 6 = 16.
  EXPECT_EQ(SquareGridMethod::GetSquareRingNeighborsWithDiagonals(2, {0, 0}).size(), 16u);
  EXPECT_TRUE(SquareGridMethod::GetSquareRingNeighborsWithDiagonals(-3, {0, 0}).empty());
}

TEST(SquareGridMethod, FilledAreas) {
  auto square = SquareGridMethod::GetSquareFilledNeighborsWithDiagonals(2, {1, 1, 9}, true);
  // Radius 2 gives a side of 5. The centre is at index 2 * 5 + 2 = 12, which is why the size is
  // asserted first.
  ASSERT_EQ(square.size(), 25u);
  EXPECT_EQ(square[12], V3Int(1, 1, 0));  // the centre is thirteenth, with z = 0
  EXPECT_EQ(square.front(), V3Int(-1, -1, 0));
  EXPECT_EQ(SquareGridMethod::GetSquareFilledNeighborsWithDiagonals(2, {1, 1}, false).size(), 24u);
  EXPECT_TRUE(SquareGridMethod::GetSquareFilledNeighborsWithDiagonals(-1, {1, 1}, true).empty());

  // Manhattan diamond: dx outer, dy inner.
  EXPECT_EQ(SquareGridMethod::GetSquareFilledNeighbors(1, {0, 0, 4}, true),
            (V{{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}));
  // The columns hold 1, 3, 5, 3 and 1 cells, 13 in all, less the centre.
  EXPECT_EQ(SquareGridMethod::GetSquareFilledNeighbors(2, {0, 0}, false).size(), 12u);
  EXPECT_TRUE(SquareGridMethod::GetSquareFilledNeighbors(-2, {0, 0}, true).empty());
}

// Only the exact single steps (0, 1) and (-1, 0) face -1. The other steps tried face 1, among them
// a diagonal, standing still and the jump (-2, 5), although that one goes towards both -x and +y.
TEST(SquareGridMethod, DirectionOfAStep) {
  struct Case { V3Int from, to; int facing; };
  const Case cases[] = {
      {{0, 0}, {0, 1}, -1},   // +y: upper left
      {{0, 0}, {-1, 0}, -1},  // −x: lower left
      {{0, 0}, {1, 0}, 1},    {{0, 0}, {0, -1}, 1},  {{0, 0}, {-1, -1}, 1},
      {{0, 0}, {1, 1}, 1},    {{3, 3}, {3, 3}, 1},   {{0, 0}, {-2, 5}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SquareGridMethod::GetDirection(c.from, c.to), c.facing) << c.to.ToString();
}

}  // namespace
}  // namespace tx
