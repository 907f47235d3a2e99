// The movement range with zones of control, blocking, first-found costs, and paths read back.
#include "game/tool/辅助算法/BFSFindPath.h"

#include <algorithm>
#include <climits>

#include "game/board/unit/UnitTestFixture.h"
#include "game/tool/辅助算法/AttackRangeMethod.h"
#include "game/tool/辅助算法/FindPathSupMethod.h"

namespace tx::testing {
namespace {

class MoveRange : public UnitTest {
 protected:
  std::vector<V3Int> Range(const Unit* u) {
    parents.clear();
    return BFSFindPath::BFSCalculateMovableRange(M().Map(), u, parents);
  }
  static bool Has(const std::vector<V3Int>& cells, V3Int c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
  }
  BFSFindPath::ParentMap parents;
};

TEST_F(MoveRange, EnemyZoneOfControlStopsMovementButLetsAUnitLeave) {
  Map({".......",
       ".......",
       "......."});
  Players({false, false});
  Unit* u = Summon(0, infantry, V3Int(1, 1));
  u->unitAttr.moveDist = 6;
  Summon(1, infantry, V3Int(4, 1));
  auto range = Range(u);
  // Every way east passes a cell next to the enemy: those may be entered, nothing beyond.
  EXPECT_TRUE(Has(range, V3Int(3, 1)));
  EXPECT_TRUE(Has(range, V3Int(4, 0)));
  EXPECT_TRUE(Has(range, V3Int(4, 2)));
  EXPECT_FALSE(Has(range, V3Int(4, 1)));  // the enemy itself
  for (int y = 0; y < 3; ++y) EXPECT_FALSE(Has(range, V3Int(5, y)));
  EXPECT_FALSE(Has(range, V3Int(1, 1)));  // never the start

  // Standing next to the enemy, the unit can still walk away.
  Unit* w = Summon(0, infantry, V3Int(4, 2));
  w->unitAttr.moveDist = 2;
  auto away = Range(w);
  EXPECT_TRUE(Has(away, V3Int(5, 2)));
  EXPECT_TRUE(Has(away, V3Int(2, 2)));
  EXPECT_TRUE(FindPathSupMethod::IsInEnemyZOC(M().Map(), V3Int(4, 2), w));
  EXPECT_FALSE(FindPathSupMethod::IsInEnemyZOC(M().Map(), V3Int(5, 2), w));  // diagonal only
}

TEST_F(MoveRange, OwnUnitsAreCrossedButNotStoodOnAndCitiesBlock) {
  Map({"~~~~~~~",
       ".......",
       "~~~~~~~"});
  Players({false, false});
  Unit* u = Summon(0, infantry, V3Int(0, 1));
  u->unitAttr.moveDist = 4;
  Summon(0, infantry, V3Int(1, 1));
  auto range = Range(u);
  EXPECT_EQ(range, (std::vector<V3Int>{{2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(BFSFindPath::PathFinder::CalculatePathToTarget(V3Int(4, 1), parents, V3Int(0, 1)),
            (std::vector<V3Int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  // A city, even one's own, closes the corridor.
  Found(0, V3Int(3, 1));
  range = Range(u);
  EXPECT_EQ(range, (std::vector<V3Int>{{2, 1}}));
  EXPECT_FALSE(FindPathSupMethod::IsPositionMovable(M().Map(), V3Int(3, 1)));
  EXPECT_FALSE(FindPathSupMethod::IsPositionPassable(M().Map(), V3Int(3, 1), u));
  // Off the map everything counts as passable and movable; the search tests the map itself.
  EXPECT_TRUE(FindPathSupMethod::IsPositionPassable(M().Map(), V3Int(-5, 9), u));
  EXPECT_TRUE(FindPathSupMethod::IsPositionMovable(M().Map(), V3Int(-5, 9)));
}

TEST_F(MoveRange, TheFirstRouteFoundFixesACellsCost) {
  // From s: +x first reaches the woods w (cost 2), then the cell t above it at cost 3 > 2, so t
  // is left unvisited; the route through the plain cell above s reaches t later at cost 2.
  Map({"...",
       "sw.",
       "~~~"});
  Players({false});
  Unit* u = Summon(0, infantry, V3Int(0, 1));
  u->unitAttr.moveDist = 2;
  auto range = Range(u);
  EXPECT_TRUE(Has(range, V3Int(1, 2)));
  EXPECT_EQ(parents.at(V3Int(1, 2)), V3Int(0, 2));
  EXPECT_TRUE(Has(range, V3Int(1, 1)));
  EXPECT_FALSE(Has(range, V3Int(2, 1)));  // 2 + 1 through the woods
  EXPECT_FALSE(Has(range, V3Int(2, 2)));  // 3 along the top

  // With 3 points the woods are entered first and the cell above them is fixed at 3 through
  // them, although the plain route costs 2; so the cell beyond it (3 by the plain route) is out.
  u->unitAttr.moveDist = 3;
  range = Range(u);
  EXPECT_EQ(parents.at(V3Int(1, 2)), V3Int(1, 1));
  EXPECT_TRUE(Has(range, V3Int(2, 1)));
  EXPECT_FALSE(Has(range, V3Int(2, 2)));
}

TEST_F(MoveRange, EternalHeavenMakesGrasslandFree) {
  Map({"gggg.",
       "~~~~~"});
  Players({false});
  Unit* u = Summon(0, infantry, V3Int(0, 1));
  u->unitAttr.moveDist = 0;
  EXPECT_TRUE(Range(u).empty());
  Board(0)->CSTBuff = true;
  EXPECT_EQ(Range(u), (std::vector<V3Int>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(MoveRange, PathsReadBackFromTheParentMap) {
  BFSFindPath::ParentMap p = {{V3Int(0, 0), V3Int(0, 0)}, {V3Int(1, 0), V3Int(0, 0)}, {V3Int(1, 1), V3Int(1, 0)}};
  EXPECT_EQ(BFSFindPath::PathFinder::CalculatePathToTarget(V3Int(1, 1), p, V3Int(0, 0)),
            (std::vector<V3Int>{{1, 0}, {1, 1}}));
  EXPECT_TRUE(BFSFindPath::PathFinder::CalculatePathToTarget(V3Int(5, 5), p, V3Int(0, 0)).empty());
  EXPECT_TRUE(BFSFindPath::PathFinder::CalculatePathToTarget(V3Int(0, 0), p, V3Int(0, 0)).empty());
  EXPECT_EQ(BFSFindPath::PathFinder::GetPathTo(V3Int(1, 1), p), (std::vector<V3Int>{{0, 0}, {1, 0}, {1, 1}}));
  EXPECT_EQ(BFSFindPath::PathFinder::GetPathTo(V3Int(5, 5), p), (std::vector<V3Int>{{5, 5}}));
}

TEST_F(MoveRange, AttackDiamondAndTheEnemiesOnIt) {
  EXPECT_EQ(AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(3, 3), 1),
            (std::vector<V3Int>{{2, 3}, {3, 2}, {3, 4}, {4, 3}}));
  EXPECT_EQ(AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(3, 3), 2).size(), 12u);
  EXPECT_TRUE(AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(3, 3), 0).empty());
  Map({".....",
       ".....",
       "....."});
  Players({false, false});
  Unit* u = Summon(0, archer, V3Int(2, 1));
  Summon(0, infantry, V3Int(2, 2));
  Summon(1, infantry, V3Int(1, 1));
  Found(1, V3Int(4, 1));
  Found(0, V3Int(0, 0));
  auto enemies = AttackRangeMethod::DetectEnemiesInAttackRange(M().Map(), AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(2, 1), 2), u);
  EXPECT_EQ(enemies, (std::vector<V3Int>{{1, 1}, {4, 1}}));
  // An own unit standing on an enemy city leaves the city a target: the blow falls on the city.
  Summon(0, infantry, V3Int(4, 1));
  enemies = AttackRangeMethod::DetectEnemiesInAttackRange(M().Map(), AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(2, 1), 2), u);
  EXPECT_EQ(enemies, (std::vector<V3Int>{{1, 1}, {4, 1}}));
}

// A range far beyond the map is held to what the map can hold: the diamond reaches every cell
// but has no cells to spare beyond the map's far corner, and a move distance at the end of the
// range walks the whole map without its costs wrapping round.
TEST_F(MoveRange, HugeRangesAreBoundedByTheMap) {
  Map({".....",
       ".~...",
       "....."});
  Players({false});
  // No cell of the 5 × 3 map lies farther than 3 steps from (2, 1), or 6 from (0, 0).
  EXPECT_EQ(AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(2, 1), 3000),
            AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(2, 1), 3));
  EXPECT_EQ(AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(0, 0), 3000),
            AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(0, 0), 6));
  EXPECT_EQ(AttackRangeMethod::GetAttackRangeSimple(M().Map(), V3Int(2, 1), 2).size(), 12u);  // small ranges as they were
  Unit* u = Summon(0, infantry, V3Int(0, 0));
  u->unitAttr.moveDist = INT_MAX;
  EXPECT_EQ(Range(u).size(), 13u);  // every cell but its own and the water
  u->unitAttr.atkRange = INT_MAX;
  actions->selectedUnit = u;
  EXPECT_EQ(AttackRangeMethod::GetAttackRangeSimple(M().Map(), u->currentGridPos, u->unitAttr.atkRange).size(),
            AttackRangeMethod::GetAttackRangeSimple(M().Map(), u->currentGridPos, 6).size());
}

}  // namespace
}  // namespace tx::testing
