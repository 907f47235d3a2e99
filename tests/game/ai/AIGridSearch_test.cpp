// The computer players' grid search, and what it tells past its end about the searches to the
// cells around its target: every verdict must be the ending of the plain search to that cell.
#include "game/ai/AIGridSearch.h"

#include <gtest/gtest.h>

#include <string>

#include "core/log.h"
#include "core/random.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPlayerGrid.h"
#include "game/ai/AITestMatch.h"
#include "game/board/TerritoryData.h"
#include "game/match/Match.h"
#include "game/tool/辅助算法/AStarFindPath.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

using testing::AITestMatch;

namespace {

enum class Ending { Found, OutOfSteps, NoPath };

// How the plain search from start to target ends, told by its result and its line.
Ending PlainEnding(Match& match, V3Int start, V3Int target, std::vector<V3Int>* path = nullptr) {
  LogCapture log;
  auto found = AStarFindPath::AstarCalculatePathToTarget(match.Map(), start, target, nullptr);
  if (found) {
    if (path) *path = *found;
    return Ending::Found;
  }
  return log.Contains("A*算法超过最大迭代次数") ? Ending::OutOfSteps : Ending::NoPath;
}

}  // namespace

// Cups of water open away from the start, of random sizes, on land of mixed costs: the searches
// into a cup from outside run out of steps or arrive as its size and the detour decide. A search
// is run to the cup's heart; then each cell of the rings around it is judged from that search, in
// ring order as the computer players ask, and every verdict is checked against the plain search.
TEST(AIGridSearch, VerdictsPastTheEndAreThePlainSearchsEndings) {
  int outOfSteps = 0, arrives = 0, unknown = 0;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    AITestMatch m(120, 120, {true, true}, seed);
    DataManager* dm = DataManager::Instance();
    const TerritoryDataSO* forest = dm->territoryDataSOs[3];
    const TerritoryDataSO* water = dm->territoryDataSOs[6];
    Random::Seed(seed * 7919);
    for (int x = 0; x < 120; ++x)
      for (int y = 0; y < 120; ++y)
        if (Random::Range(0, 100) < 20) m.Cell({x, y, 0})->territoryDataSO = forest;
    // The cup: walls west, east and south of the heart, open to the north, with the start south
    // of it (the last seed puts the cup at the map's edge, so that searches walk off the map).
    const int half = Random::Range(8, 30), depth = Random::Range(20, 70);
    const int cx = seed == 5 ? 80 : 60, cy = seed == 5 ? 119 - depth / 2 : 75;
    const int south = cy - depth / 2;
    for (int x = cx - half; x <= cx + half; ++x)
      if (TerritoryData* t = m.Cell({x, south, 0})) t->territoryDataSO = water;
    for (int y = south; y <= south + depth; ++y)
      for (int x : {cx - half, cx + half})
        if (TerritoryData* t = m.Cell({x, y, 0})) t->territoryDataSO = water;
    m.M().CellIndex().Rebuild();
    const AIPlayerGrid* grid = m.M().CellIndex().GridFor(nullptr);
    ASSERT_NE(grid, nullptr);
    const V3Int target(cx, cy, 0);
    for (const V3Int start : {V3Int(cx + Random::Range(-10, 11), south - Random::Range(3, 25), 0),
                              V3Int(cx - half - 3, south + depth + 4, 0)}) {
      AIGridSearch search;
      std::optional<AStarResult> r = search.Run(*grid, start, target);
      ASSERT_TRUE(r.has_value());
      std::vector<V3Int> plainPath;
      const Ending plain = PlainEnding(m.M(), start, target, &plainPath);
      ASSERT_EQ(plain, r->outcome == AStarOutcome::Found ? Ending::Found
                       : r->outcome == AStarOutcome::TooManyExpansions ? Ending::OutOfSteps
                                                                        : Ending::NoPath);
      if (plain == Ending::Found) {
        EXPECT_EQ(plainPath, r->path);
      }
      for (int ring = 1; ring <= 6; ++ring)
        for (const V3Int& cell : SquareGridMethod::GetSquareRingNeighbors(ring, target)) {
          const TerritoryData* t = m.Cell(cell);
          if (!t || t->territoryDataSO == water || cell == start) continue;
          const AIGridSearch::Verdict v = search.Judge(cell);
          if (v == AIGridSearch::Verdict::Unknown) {
            ++unknown;
            continue;
          }
          const Ending e = PlainEnding(m.M(), start, cell);
          const std::string what = "seed " + std::to_string(seed) + ": " + start.ToString() + " → " + cell.ToString();
          if (v == AIGridSearch::Verdict::TooManyExpansions) {
            EXPECT_EQ(e, Ending::OutOfSteps) << what;
            ++outOfSteps;
          } else {
            EXPECT_EQ(e, Ending::Found) << what;
            ++arrives;
          }
        }
    }
  }
  // Both verdicts are given, and most cells get one.
  EXPECT_GT(outOfSteps, 50);
  EXPECT_GT(arrives, 50);
  EXPECT_LT(unknown, outOfSteps + arrives);
}

}  // namespace tx
