// The long path search against the literal linear-scan search on synthetic grids.
#include "game/tool/辅助算法/AStarSearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>

#include "game/tool/辅助算法/AStarReference.h"

namespace tx {
namespace {

// A rectangle of cells with costs; cells outside it are passable at cost 1, as off-map cells are
// for the game's search.
struct TestGrid {
  int width = 0, height = 0;
  std::vector<int> cost;  // 255 = blocked
  bool Passable(const V3Int& c) const {
    if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return true;
    return cost[c.y * width + c.x] != 255;
  }
  int MoveCost(const V3Int& c) const {
    if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return 1;
    return cost[c.y * width + c.x];
  }
};

TestGrid Parse(std::initializer_list<const char*> rows) {
  TestGrid g;
  g.height = int(rows.size());
  for (const char* r : rows) {
    g.width = int(std::strlen(r));
    for (const char* p = r; *p; ++p) g.cost.push_back(*p == '#' ? 255 : *p - '0');
  }
  // Rows are written top row = highest y.
  std::vector<int> flipped(g.cost.size());
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) flipped[y * g.width + x] = g.cost[(g.height - 1 - y) * g.width + x];
  g.cost = flipped;
  return g;
}

TEST(AStarSearch, PrefersCheapCellsAndBreaksTiesByEarliestSlot) {
  // A straight corridor of cost 5 against a detour of cost 1 cells.
  TestGrid g = Parse({
      "11111",
      "1###1",
      "15551",
  });
  AStarResult r = AStarSearch(g, V3Int(0, 0), V3Int(4, 0));
  ASSERT_EQ(r.outcome, AStarOutcome::Found);
  // Going below the map (y = -1) costs 1 per cell and is the cheapest way round.
  std::vector<V3Int> expected = {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {4, 0}};
  AStarResult ref = testing::AStarReferenceSearch(g, V3Int(0, 0), V3Int(4, 0));
  EXPECT_EQ(r.path, expected);
  EXPECT_EQ(ref.path, expected);
}

TEST(AStarSearch, StartEqualsTargetGivesEmptyPath) {
  TestGrid g = Parse({"111"});
  AStarResult r = AStarSearch(g, V3Int(1, 0), V3Int(1, 0));
  EXPECT_EQ(r.outcome, AStarOutcome::Found);
  EXPECT_TRUE(r.path.empty());
}

TEST(AStarSearch, BlockedTargetExhaustsTheExpansionBound) {
  // Off-map cells are passable, so a walled-off target is never reached and the search runs
  // until the bound.
  TestGrid g = Parse({"1#1", "###", "111"});
  g.cost[2 * 3 + 2] = 255;  // the target itself is blocked
  AStarResult r = AStarSearch(g, V3Int(0, 0), V3Int(2, 2));
  EXPECT_EQ(r.outcome, AStarOutcome::TooManyExpansions);
  EXPECT_EQ(testing::AStarReferenceSearch(g, V3Int(0, 0), V3Int(2, 2)).outcome,
            AStarOutcome::TooManyExpansions);
}

// A grid whose every cell off the rectangle is blocked, so searches can end with an empty open set.
struct ClosedGrid : TestGrid {
  bool Passable(const V3Int& c) const {
    if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return false;
    return TestGrid::Passable(c);
  }
};

TEST(AStarSearch, EnclosedStartEmptiesTheOpenSet) {
  ClosedGrid g;
  static_cast<TestGrid&>(g) = Parse({"1#1", "##1", "111"});
  AStarResult r = AStarSearch(g, V3Int(0, 2), V3Int(2, 0));
  EXPECT_EQ(r.outcome, AStarOutcome::OpenSetEmpty);
}

TEST(AStarSearch, MatchesTheLinearScanOnRandomGrids) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 300; ++round) {
    ClosedGrid closedGrid;
    TestGrid& g = closedGrid;
    g.width = 4 + int(rng() % 20);
    g.height = 4 + int(rng() % 20);
    g.cost.resize(size_t(g.width * g.height));
    for (int& c : g.cost) {
      int roll = int(rng() % 10);
      c = roll < 2 ? 255 : roll < 4 ? 2 : roll < 5 ? 3 : roll < 6 ? 0 : 1;
    }
    for (int q = 0; q < 10; ++q) {
      V3Int s(int(rng() % g.width), int(rng() % g.height));
      V3Int t(int(rng() % g.width), int(rng() % g.height));
      AStarResult fast = AStarSearch(closedGrid, s, t);
      AStarResult ref = testing::AStarReferenceSearch(closedGrid, s, t);
      ASSERT_EQ(fast.outcome, ref.outcome) << s.ToString() << " -> " << t.ToString();
      ASSERT_EQ(fast.path, ref.path) << s.ToString() << " -> " << t.ToString();
      // Open grid: off-rectangle cells are passable, and a blocked target costs the whole
      // expansion bound, so only a few of these.
      if (round % 25 != 0 || q > 2) continue;
      fast = AStarSearch(g, s, t);
      ref = testing::AStarReferenceSearch(g, s, t);
      ASSERT_EQ(fast.outcome, ref.outcome);
      ASSERT_EQ(fast.path, ref.path);
    }
  }
}

}  // namespace
}  // namespace tx
