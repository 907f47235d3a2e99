// The computer players' grid of costs and areas follows every change of the board, and the
// searches it speeds up end exactly as the shared search does, log lines included.
#include "game/ai/AIPlayerGrid.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/log.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPathSearch.h"
#include "game/ai/AITestMatch.h"
#include "game/board/unit/UnitMovement.h"
#include "game/effect/EffectSupMethods.h"
#include "game/tool/辅助算法/AStarFindPath.h"

namespace tx {

using testing::AITestMatch;

TEST(AIPlayerGrid, FollowsEveryChangeMadeThroughTheRules) {
  AITestMatch m(12, 10, {true, true, true});
  const TerritoryDataSO* water = DataManager::Instance()->territoryDataSOs[6];
  Unit* own = m.Summon(0, m.infantry, {2, 2, 0});
  Unit* rival = m.Summon(1, m.infantry, {8, 7, 0});
  Unit* third = m.Summon(2, m.infantry, {5, 5, 0});
  AIMapIndex* index = (&m.M().CellIndex());
  index->Rebuild();
  auto gridsFollow = [&](const char* step) {
    for (const Unit* mover : {own, rival, static_cast<Unit*>(nullptr)}) index->GridFor(mover);
    EXPECT_EQ(index->StaleGrids(), std::vector<std::string>{}) << step;
  };
  gridsFollow("at the start");

  // A player's own moves leave that player's grid as it is; a rival's move renews it.
  const uint64_t before = index->GridFor(own)->Version();
  own->unitMovement->MoveStepByStep({{3, 2, 0}}, true);
  EXPECT_EQ(index->GridFor(own)->Version(), before);
  EXPECT_TRUE(index->GridFor(own)->Passable({3, 2, 0}));
  EXPECT_FALSE(index->GridFor(rival)->Passable({3, 2, 0}));
  rival->unitMovement->MoveStepByStep({{8, 6, 0}}, true);
  EXPECT_NE(index->GridFor(own)->Version(), before);
  EXPECT_FALSE(index->GridFor(own)->Passable({8, 6, 0}));
  EXPECT_TRUE(index->GridFor(own)->Passable({8, 7, 0}));
  gridsFollow("after the moves");

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a summon", [&] { m.Summon(1, m.archer, {9, 2, 0}); }},
      {"a death", [&] { third->UnitDie(); }},
      {"a city", [&] { m.Found(2, {6, 8, 0}); }},
      {"a terrain change", [&] { EffectSupMethods::ChangeTerritoryShape(m.M(), {4, 4, 0}, water); }},
  };
  for (const auto& [what, change] : changes) {
    for (const Unit* mover : {own, rival, static_cast<Unit*>(nullptr)}) index->GridFor(mover);
    change();
    gridsFollow(what);
  }
  EXPECT_EQ(index->GridFor(own)->Cost({4, 4, 0}), 0);
  EXPECT_EQ(index->GridFor(own)->Cost({5, 5, 0}), 1);  // the fallen unit's cell is free again

  // A cell changed behind the rules' back is caught by the check.
  m.Cell({1, 8, 0})->territoryDataSO = water;
  EXPECT_EQ(index->StaleGrids().size(), 3u);
}

// Searches whose target no path reaches are answered from the areas: a closed reach of more cells
// than the step limit ends at the limit, a smaller one with an empty open set, a reach that
// opens onto the space off the map at the limit; a target far off the map makes the search leave
// the grid's array. Each ends exactly as the shared search does.
TEST(AIPlayerGrid, SearchesEndAsTheSharedSearchDoes) {
  // A lake shore around the whole map, a wall of water cutting off its west end, a sealed cell in
  // the east, and a city.
  AITestMatch m(112, 104, {true, true});
  const TerritoryDataSO* water = DataManager::Instance()->territoryDataSOs[6];
  for (int x = 0; x < 112; ++x)
    for (V3Int c : {V3Int{x, 0, 0}, V3Int{x, 103, 0}}) m.Cell(c)->territoryDataSO = water;
  for (int y = 0; y < 104; ++y)
    for (V3Int c : {V3Int{0, y, 0}, V3Int{111, y, 0}, V3Int{10, y, 0}}) m.Cell(c)->territoryDataSO = water;
  for (V3Int c : {V3Int{61, 50, 0}, V3Int{59, 50, 0}, V3Int{60, 49, 0}, V3Int{60, 51, 0}}) m.Cell(c)->territoryDataSO = water;
  m.Found(1, {5, 5, 0});
  (&m.M().CellIndex())->Rebuild();
  struct Case {
    V3Int start, target;
    bool found;
  };
  const std::vector<Case> cases = {
      {{40, 40, 0}, {60, 50, 0}, false},     // the sealed cell from the closed east (10,195 cells): the limit
      {{3, 3, 0}, {60, 50, 0}, false},       // from the small closed west: the open set runs empty
      {{5, 5, 0}, {60, 50, 0}, false},       // from the city's own cell in the west
      {{3, 3, 0}, {40, 40, 0}, false},       // across the wall
      {{-5, -5, 0}, {40, 40, 0}, false},     // from off the map into the closed land: the limit
      {{-5, -5, 0}, {-400, 300, 0}, false},  // far off the map: the search leaves the grid's array
      {{-5, -5, 0}, {-200, -5, 0}, true},    // and arrives beyond it
      {{-5, -5, 0}, {-20, 12, 0}, true},     // around the map's corner off the map
      {{12, 90, 0}, {100, 2, 0}, true},      // across the east
      // The unset cell lies on no layer a search walks: never reached from anywhere.
      {{40, 40, 0}, kUnsetCell, false},  // the limit in the closed east
      {{3, 3, 0}, kUnsetCell, false},    // the open set runs empty in the closed west
      {{-5, -5, 0}, kUnsetCell, false},  // the limit off the map
  };
  LogCapture log;
  for (const Case& c : cases) {
    const Unit* mover = nullptr;
    log.Clear();
    auto shared = AStarFindPath::AstarCalculatePathToTarget(m.M().Map(), c.start, c.target, mover);
    const auto sharedLog = log.Texts();
    log.Clear();
    auto mine = AIPathSearch::AstarCalculatePathToTarget(m.M().CellIndex(), c.start, c.target, mover);
    const std::string what = c.start.ToString() + " → " + c.target.ToString();
    ASSERT_EQ(shared.has_value(), c.found) << what;
    ASSERT_EQ(mine.has_value(), c.found) << what;
    if (shared) {
      EXPECT_EQ(*shared, *mine) << what;
    }
    EXPECT_EQ(sharedLog, log.Texts()) << what;
  }
  const AIPlayerGrid* grid = (&m.M().CellIndex())->GridFor(nullptr);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Classify({40, 40, 0}, {60, 50, 0}), AIPlayerGrid::Reach::TooManyExpansions);
  EXPECT_EQ(grid->Classify({3, 3, 0}, {60, 50, 0}), AIPlayerGrid::Reach::OpenSetEmpty);
  EXPECT_EQ(grid->Classify({3, 3, 0}, {8, 90, 0}), AIPlayerGrid::Reach::Reachable);
  // Told from the areas alone, without a search of 10,000 steps.
  EXPECT_EQ(grid->Classify({40, 40, 0}, kUnsetCell), AIPlayerGrid::Reach::TooManyExpansions);
  EXPECT_EQ(grid->Classify({3, 3, 0}, kUnsetCell), AIPlayerGrid::Reach::OpenSetEmpty);
  EXPECT_EQ(grid->Classify({-5, -5, 0}, kUnsetCell), AIPlayerGrid::Reach::TooManyExpansions);
}

}  // namespace tx
