// The approach searches made ahead on worker threads give what searching on the spot gives:
// the same cells, paths and lines, also when the board changes between the plan and its use.
#include "game/ai/AIApproachPlanner.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPathSearch.h"
#include "game/ai/AISupMethods.h"
#include "game/ai/AITestMatch.h"
#include "game/ai/UnitAI.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"

namespace tx {

using testing::AITestMatch;

namespace {

struct Outcome {
  std::vector<V3Int> cells;                // the approach cell of each unit in turn
  std::vector<std::vector<V3Int>> paths;   // and the path handed on to its move
  std::vector<std::string> lines;          // everything written meanwhile
  AIApproachPlanner::Counts counts;        // how the plans went (none without workers)
};

// Twelve units of player 0 close on a city of player 1 beyond a wall of the rival's units with a
// gap, unit after unit as a turn's loop takes them. The board changes as it does in a turn: a
// unit walks onto the cell its search chose; after the next plans were made, a unit appears on
// the cell they chose, and the gap in the wall closes.
Outcome CloseOnTheCity(int workers) {
  AITestMatch m(90, 90, {true, true});
  m.M().CellIndex().planWorkers = workers;
  const V3Int city{70, 45, 0};
  m.Found(1, city);
  std::vector<Unit*> wall;
  for (int y = 25; y <= 65; ++y)
    if (y != 52) wall.push_back(m.Summon(1, m.infantry, {58, y, 0}));
  // The cells right beside the city are taken: the searches go out to the second ring.
  m.Summon(1, m.infantry, {69, 45, 0});
  m.Summon(1, m.infantry, {70, 46, 0});
  std::vector<Unit*> mine;
  for (int k = 0; k < 12; ++k) mine.push_back(m.Ready(0, m.infantry, {4 + k % 3, 8 + 6 * k, 0}));
  for (Unit* u : mine) AIOf(u)->SetAttackTarget(city);

  Outcome out;
  LogCapture log;
  AIMapIndex& index = m.M().CellIndex();
  AIApproachPlanner* planner = index.Planner();
  EXPECT_EQ(planner != nullptr, workers > 0);
  if (planner) planner->Begin(m.M(), mine);
  for (size_t i = 0; i < mine.size(); ++i) {
    Unit* u = mine[i];
    if (planner) {
      planner->Before(i);
      planner->Settle();  // every plan ready: what is taken depends on the board alone
    }
    if (i == 5) m.Summon(0, m.infantry, out.cells.back());
    if (i == 8) EXPECT_NE(m.Summon(1, m.infantry, {58, 52, 0}), nullptr);  // the gap in the wall closes
    const V3Int start = u->currentGridPos;
    const V3Int cell = AISupMethods::FindNearestTargetSide(m.M(), start, city);
    out.cells.push_back(cell);
    out.paths.push_back(AIPathSearch::Recall(index, start, cell, u).value_or(std::vector<V3Int>{}));
    if (i == 2 && !out.paths.back().empty()) {
      // The unit walks all the way to its cell.
      u->unitMovement->MoveStepByStep(out.paths.back(), true);
    }
    if (planner) planner->After(i);
  }
  if (planner) {
    planner->End();
    out.counts = planner->Tally();
  }
  out.lines = log.Texts();
  return out;
}

}  // namespace

TEST(AIApproachPlanner, PlansMadeAheadGiveWhatSearchingOnTheSpotGives) {
  const Outcome plain = CloseOnTheCity(0);
  const Outcome ahead = CloseOnTheCity(3);
  EXPECT_EQ(ahead.cells, plain.cells);
  EXPECT_EQ(ahead.paths, plain.paths);
  ASSERT_EQ(ahead.lines.size(), plain.lines.size());
  for (size_t i = 0; i < plain.lines.size(); ++i) EXPECT_EQ(ahead.lines[i], plain.lines[i]) << "line " << i;
  // The searches went somewhere, and most of them were made ahead: a plan whose board has changed
  // since is searched again on the spot.
  for (const V3Int& c : plain.cells) EXPECT_NE(c, kUnsetCell);
  EXPECT_GT(ahead.counts.taken, 5);
  EXPECT_GT(ahead.counts.stale + ahead.counts.missing, 0);
}

TEST(AIApproachPlanner, NoWorkersOnOneCoreAndSmallMapsPlanNothing) {
  EXPECT_EQ(AIApproachPlanner::WorkersFor(0), 0);
  EXPECT_EQ(AIApproachPlanner::WorkersFor(1), 0);
  EXPECT_EQ(AIApproachPlanner::WorkersFor(2), 1);
  EXPECT_EQ(AIApproachPlanner::WorkersFor(64), 8);
  AITestMatch m(40, 40, {true, true});
  m.M().CellIndex().planWorkers = 4;
  EXPECT_EQ(m.M().CellIndex().Planner(), nullptr);
}

TEST(AIApproachPlanner, APlanIsNotTakenForAnotherStartOrTarget) {
  AITestMatch m(90, 90, {true, true});
  m.M().CellIndex().planWorkers = 2;
  const V3Int city{60, 40, 0};
  m.Found(1, city);
  std::vector<Unit*> mine{m.Ready(0, m.infantry, {5, 5, 0}), m.Ready(0, m.infantry, {5, 20, 0})};
  for (Unit* u : mine) AIOf(u)->SetAttackTarget(city);
  AIApproachPlanner* planner = m.M().CellIndex().Planner();
  ASSERT_NE(planner, nullptr);
  planner->Begin(m.M(), mine);
  planner->Before(0);  // the plan of the second unit is made
  planner->Settle();
  EXPECT_FALSE(planner->Take(m.M(), mine[1], mine[1]->currentGridPos, {10, 10, 0}).has_value());
  planner->End();
  planner->Begin(m.M(), mine);
  planner->Before(0);
  planner->Settle();
  const auto plan = planner->Take(m.M(), mine[1], mine[1]->currentGridPos, city);
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(std::abs(plan->best.x - city.x) <= 1 && std::abs(plan->best.y - city.y) <= 1, true);
  EXPECT_FALSE(plan->path.empty());
  EXPECT_EQ(plan->path.back(), plan->best);
  planner->End();
}

}  // namespace tx
