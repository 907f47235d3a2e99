// The computer players' movement range is the shared breadth-first search's, cell for cell and
// path for path: on boards with mixed terrain, water, cities, units of several players (zones of
// control) and with the grassland bonus on and off.
#include "game/ai/AIMoveRange.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AITestMatch.h"
#include "game/tool/辅助算法/BFSFindPath.h"

namespace tx {

using testing::AITestMatch;

TEST(AIMoveRange, SameCellsOrderAndPathsAsTheSharedSearch) {
  for (uint64_t seed : {3u, 17u, 40u}) {
    AITestMatch m(14, 11, {true, true, true}, seed);
    Random::Seed(seed);
    const auto& terrains = DataManager::Instance()->territoryDataSOs;
    // The terrain is written straight into the cells, not through the rules, so the index has to
    // be rebuilt below before any range is computed. Range leaves out its upper bound: 0 to 6 are
    // drawn.
    for (int x = 0; x < 14; ++x)
      for (int y = 0; y < 11; ++y) m.Cell({x, y, 0})->territoryDataSO = terrains[size_t(Random::Range(0, 7))];
    // The city's cell gets a fixed terrain first, whatever the draw gave it.
    m.Cell({7, 5, 0})->territoryDataSO = terrains[0];
    m.Found(2, {7, 5, 0});
    std::vector<Unit*> units;
    for (int i = 0; i < 30; ++i) {
      V3Int c(Random::Range(0, 14), Random::Range(0, 11), 0);
      // Cells that cannot take a unit are skipped, so fewer than 30 may be placed; the check after
      // the loop makes sure enough are left to compare.
      if (!m.Cell(c)->CheckCanSummonUnit()) continue;
      const UnitDataSO* kinds[] = {m.infantry, m.cavalry, m.archer};
      units.push_back(m.Summon(Random::Range(0, 3), kinds[Random::Range(0, 3)], c));
    }
    ASSERT_GT(units.size(), 8u);
    (&m.M().CellIndex())->Rebuild();
    // The pass without the bonus must come first: the second one raises moveDist to 4 and nothing
    // sets it back.
    for (bool grassFree : {false, true}) {
      for (PlayerBoard* p : m.players) p->CSTBuff = grassFree;
      for (Unit* u : units) {
        if (grassFree) u->unitAttr.moveDist = 4;
        BFSFindPath::ParentMap parents;
        const std::vector<V3Int> shared = BFSFindPath::BFSCalculateMovableRange(m.M().Map(), u, parents);
        AIMoveRange mine;
        ASSERT_TRUE(mine.Compute(m.M().CellIndex(), u));
        const std::string what = "seed " + std::to_string(seed) + " unit at " + u->currentGridPos.ToString();
        // Comparing the vectors checks the order of the cells as well as which ones they are.
        ASSERT_EQ(mine.Cells(), shared) << what;
        // The loops go one cell past each edge, from -1 to 14 and from -1 to 11, so cells off the
        // map and out of reach must get the shared search's answer too.
        for (int x = -1; x <= 14; ++x) {
          for (int y = -1; y <= 11; ++y) {
            const V3Int c(x, y, 0);
            EXPECT_EQ(mine.Contains(c), std::find(shared.begin(), shared.end(), c) != shared.end()) << what;
            EXPECT_EQ(mine.PathTo(c), BFSFindPath::PathFinder::CalculatePathToTarget(c, parents, u->currentGridPos))
                << what << " to " << c.ToString();
          }
        }
      }
    }
  }
}

}  // namespace tx
