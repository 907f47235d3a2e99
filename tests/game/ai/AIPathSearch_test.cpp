#include "game/ai/AIPathSearch.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "core/random.h"
#include "game/ai/AITestMatch.h"
#include "game/tool/辅助算法/AStarFindPath.h"

namespace tx {

using testing::AITestMatch;

// The computer players' search must answer every query exactly as the shared search does,
// log lines included, on boards with walls, pockets and units of several players.
TEST(AIPathSearch, AnswersAndLogsExactlyAsTheSharedSearch) {
  AITestMatch m(18, 14, {true, true, true});
  Random::Seed(99);
  const TerritoryDataSO* water = DataManager::Instance()->territoryDataSOs[6];
  // A wall of water with one gap, a sealed pocket and a lake.
  for (int y = 0; y < 14; ++y)
    if (y != 6) m.Cell({9, y, 0})->territoryDataSO = water;
  for (V3Int c : {V3Int{2, 2, 0}, V3Int{3, 1, 0}, V3Int{4, 2, 0}, V3Int{3, 3, 0}}) m.Cell(c)->territoryDataSO = water;
  for (int x = 12; x < 15; ++x)
    for (int y = 9; y < 12; ++y) m.Cell({x, y, 0})->territoryDataSO = water;
  // A second pocket with a unit shut inside it.
  for (V3Int c : {V3Int{5, 12, 0}, V3Int{7, 12, 0}, V3Int{6, 11, 0}, V3Int{6, 13, 0}}) m.Cell(c)->territoryDataSO = water;
  m.Found(2, {15, 3, 0});
  std::vector<Unit*> units{m.Summon(1, m.infantry, {6, 12, 0})};
  for (int i = 0; i < 40; ++i) {
    V3Int c(Random::Range(0, 18), Random::Range(0, 14), 0);
    TerritoryData* t = m.Cell(c);
    if (!t->CheckCanSummonUnit()) continue;
    units.push_back(m.Summon(Random::Range(0, 3), m.infantry, c));
  }
  ASSERT_GT(units.size(), 10u);
  LogCapture log;
  int found = 0, failed = 0;
  for (int q = 0; q < 600; ++q) {
    const Unit* u = q % 5 == 0 ? units[0] : units[size_t(Random::Range(0, int(units.size())))];
    V3Int target = q % 7 == 0 ? V3Int{3, 2, 0} : V3Int(Random::Range(-2, 20), Random::Range(-2, 16), 0);
    log.Clear();
    auto shared = AStarFindPath::AstarCalculatePathToTarget(m.M().Map(), u->currentGridPos, target, u);
    auto sharedLog = log.Texts();
    log.Clear();
    auto mine = AIPathSearch::AstarCalculatePathToTarget(m.M().CellIndex(), u->currentGridPos, target, u);
    ASSERT_EQ(shared.has_value(), mine.has_value()) << u->currentGridPos.ToString() << " → " << target.ToString();
    if (shared) {
      EXPECT_EQ(*shared, *mine);
    }
    EXPECT_EQ(sharedLog, log.Texts());
    (shared ? found : failed)++;
  }
  EXPECT_GT(found, 50);
  EXPECT_GT(failed, 100);  // the sealed pocket and blocked targets are asked for often
}

}  // namespace tx
