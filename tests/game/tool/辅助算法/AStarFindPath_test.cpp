// The long path search on the game's map: its failures and log lines, cutting a path to this
// turn's range, and path-for-path agreement with the literal linear-scan search on every
// shipped map with random units and cities.
#include "game/tool/辅助算法/AStarFindPath.h"

#include <random>

#include "game/board/unit/UnitTestFixture.h"
#include "game/tool/辅助算法/AStarReference.h"

namespace tx::testing {
namespace {

class LongPath : public UnitTest {};

TEST_F(LongPath, FindsACheapPathAndFailsOnBlockedTargets) {
  Map({"....",
       ".hh.",
       "...."});
  Players({false, false});
  Unit* u = Summon(0, infantry, V3Int(0, 1));
  auto path = AStarFindPath::AstarCalculatePathToTarget(M().Map(), V3Int(0, 1), V3Int(3, 1), u);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), 5u);  // round the hills (cost 3 each): 5 plain steps
  EXPECT_EQ(path->back(), V3Int(3, 1));

  Summon(1, infantry, V3Int(3, 1));
  log.Clear();
  EXPECT_FALSE(AStarFindPath::AstarCalculatePathToTarget(M().Map(), V3Int(0, 1), V3Int(3, 1), u));
  // Cells off the map are passable, so the search runs until its bound.
  EXPECT_TRUE(log.Contains("A*算法超过最大迭代次数 10000，起始点：(0, 1, 0)，目标：(3, 1, 0)"));
  EXPECT_EQ(AStarFindPath::HeuristicCost(V3Int(0, 1), V3Int(3, -1)), 5.0f);
}

TEST_F(LongPath, ReconstructAndCutToThisTurnsRange) {
  std::unordered_map<V3Int, V3Int> cameFrom = {{V3Int(1, 0), V3Int(0, 0)}, {V3Int(2, 0), V3Int(1, 0)}};
  EXPECT_EQ(AStarFindPath::ReconstructPath(cameFrom, V3Int(2, 0)), (std::vector<V3Int>{{1, 0}, {2, 0}}));
  const std::vector<V3Int> path = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
  const std::vector<V3Int> range = {{1, 0}, {2, 0}, {4, 0}};
  EXPECT_EQ(AStarFindPath::FindBestMoveInPath(V3Int(0, 0), path, range), V3Int(2, 0));
  EXPECT_EQ(AStarFindPath::FindBestMoveInPath(V3Int(0, 0), path, std::vector<V3Int>{{4, 0}}), V3Int(0, 0));
  EXPECT_EQ(AStarFindPath::FindBestMoveInPath(V3Int(0, 0), std::nullopt, range), V3Int(0, 0));
}

TEST_F(LongPath, MatchesTheLinearScanOnTheShippedMaps) {
  const auto& maps = DataManager::Instance()->mapDatas;
  ASSERT_FALSE(maps.empty());
  std::mt19937 rng(2024);
  int compared = 0, failures = 0;
  for (const MapData& map : maps) {
    ASSERT_TRUE(M().Map().GenerateMapFrom(map)) << map.mapName;
    if (match->playerBoards.empty()) Players({false, true, false});
    // Scatter units of three players and a few cities.
    std::vector<V3Int> cells;
    for (const TileData& t : map.tiles) cells.push_back(t.position);
    std::vector<Unit*> units;
    for (int i = 0; i < 40; ++i) {
      V3Int c = cells[rng() % cells.size()];
      TerritoryData* t = Cell(c);
      if (t->IsImpassable() || t->unit || t->city) continue;
      if (i % 10 == 0 && t->playerID == -1 && t->CheckCanBuildCity()) {
        Found(int(rng() % 3), c);
        continue;
      }
      if (Unit* u = Summon(int(rng() % 3), infantry, c)) units.push_back(u);
    }
    ASSERT_FALSE(units.empty());
    for (int q = 0; q < 400; ++q) {
      Unit* u = units[rng() % units.size()];
      V3Int target = cells[rng() % cells.size()];
      UnitPathGrid grid{M().Map(), u};
      // Blocked targets cost the whole expansion bound in the linear scan; keep a few of them.
      const bool blocked = !grid.Passable(target);
      if (blocked && failures >= 6) continue;
      failures += blocked;
      AStarResult fast = AStarSearch(grid, u->currentGridPos, target);
      AStarResult ref = AStarReferenceSearch(grid, u->currentGridPos, target);
      ASSERT_EQ(fast.outcome, ref.outcome) << u->currentGridPos.ToString() << " -> " << target.ToString();
      ASSERT_EQ(fast.path, ref.path) << u->currentGridPos.ToString() << " -> " << target.ToString();
      ++compared;
    }
    for (Unit* u : units)
      if (!u->IsDead()) u->UnitDie();
  }
  EXPECT_GE(compared, 1000);
}

}  // namespace
}  // namespace tx::testing
