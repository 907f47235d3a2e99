// Match set-up: leaders, colours, starting pioneers, ranking; a player's defeat; the end.
#include "game/manager/MatchManager.h"

#include <cmath>
#include <set>

#include "game/BoardFixture.h"
#include "game/board/unit/Unit.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

// Covers how a match comes into being and how a player leaves it. The first tests build a Match
// directly and call GeneratePlayer alone, to look at leaders and colours; later ones use
// StartMatch, which also places the pioneers when its last argument is true. Leaders and positions
// are random, so the tests run over several seeds or many draws and check rules rather than exact
// results. The last two tests look at the ranking and at the defeat that follows the loss of a
// last city.
class Setup : public BoardFixture {
 protected:
  // A null leader stands for a slot without a choice, which GeneratePlayer fills at random. The
  // old list is cleared first because GameManager is shared.
  void Configure(std::vector<const LeaderBaseDataSO*> leaders) {
    GameManager* gm = GameManager::Instance();
    gm->playerConfigs.clear();
    for (auto* l : leaders) gm->playerConfigs.push_back(GameManager::PlayerConfig{l, false});
  }
};

TEST_F(Setup, ConfiguredLeadersFirstThenRandomOnesFromTheRest) {
  DataManager* dm = DataManager::Instance();
  for (int seed = 0; seed < 20; ++seed) {
    Random::Seed(seed);
    Configure({nullptr, dm->leaderBaseDataSOs[2], nullptr, nullptr});
    Match match(*GameManager::Instance());
    MatchManager* mm = &match.Players();
    LogCapture log;
    int count = 0;
    mm->GeneratePlayer(count);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(mm->playerBoards[1]->leaderID, 2);
    // Player 1's line comes first although player 0 has the lower id. Configured leaders are taken
    // before random ones, so a random pick cannot use up a leader someone chose.
    EXPECT_EQ(log.Texts().front(), "玩家1使用配置领袖: 成吉思汗");
    std::set<int> leaders;
    std::set<std::string> colours;
    for (PlayerBoard* b : mm->playerBoards) {
      leaders.insert(b->leaderID);
      colours.insert(b->color.Hex6());
    }
    // Four different ids among four players mean that no leader was given out twice, the
    // configured one included.
    EXPECT_EQ(leaders.size(), 4u);
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_TRUE(log.Contains("玩家0随机分配领袖: "));
  }
}

TEST_F(Setup, RunningOutOfLeadersCreatesNoBoard) {
  DataManager* dm = DataManager::Instance();
  Configure({dm->leaderBaseDataSOs[0], nullptr, nullptr, nullptr, nullptr});
  Match match(*GameManager::Instance());
  MatchManager* mm = &match.Players();
  LogCapture log;
  int count = 0;
  mm->GeneratePlayer(count);
  EXPECT_EQ(count, 5);
  // The count still says five, but the entry of the player without a leader is null. Code that
  // walks playerBoards has to allow for that.
  EXPECT_EQ(mm->playerBoards[4], nullptr);
  EXPECT_TRUE(log.Contains("没有可用的领袖数据为玩家4分配"));
}

TEST_F(Setup, SelectPositionKeepsItsDistance) {
  std::vector<V3Int> cells;
  for (int x = 0; x < 10; ++x) cells.push_back({x, 0, 0});
  for (int i = 0; i < 50; ++i) {
    // With 0 and 9 taken and a minimum of 4, only x = 4 and x = 5 are left. Each is exactly 4 away
    // from one end, so a distance equal to the minimum is enough.
    auto c = MatchManager::SelectPositionWithMinDistance(cells, {{0, 0, 0}, {9, 0, 0}}, 4);
    ASSERT_TRUE(c);
    EXPECT_GE(c->x, 4);
    EXPECT_LE(c->x, 5);
  }
  // Taking 5 as well leaves no cell at distance 4 from all three, and the result is empty instead
  // of a nearest fit.
  EXPECT_FALSE(MatchManager::SelectPositionWithMinDistance(cells, {{0, 0, 0}, {5, 0, 0}, {9, 0, 0}}, 4));
  EXPECT_FALSE(MatchManager::SelectPositionWithMinDistance({}, {}, 4));
  // With nothing chosen yet any cell may come, (0, 0, 0) included.
  std::set<int> seen;
  // With ten equally likely cells, the chance of missing a given one in 200 draws is 0.9^200,
  // under one in a billion.
  for (int i = 0; i < 200; ++i) seen.insert(MatchManager::SelectPositionWithMinDistance(cells, {}, 4)->x);
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(Setup, PioneersStandApartAndEachGivesOneInfluence) {
  for (int seed = 1; seed <= 10; ++seed) {
    Random::Seed(seed);
    LogCapture log;
    StartMatch({"~~~~~~~~~~", "~........~", "~........~", "~...MM...~", "~........~", "~........~", "~~~~~~~~~~"},
               {false, false, false, false}, true);
    std::vector<V3Int> cells;
    for (int p = 0; p < 4; ++p) {
      PlayerBoard* b = Board(p);
      ASSERT_EQ(b->units.size(), 1u);
      EXPECT_EQ(b->units[0]->unitDataSO, DataManager::Instance()->unitDataSOs[0]);
      EXPECT_EQ(b->influence(), 1);
      // The -1 is the acting player: the pioneers are scored before any player's turn has begun.
      EXPECT_EQ(b->scoreRecords[0].description, "第1轮 玩家-1的回合 通过召唤单位获得影响力：");
      EXPECT_FALSE(Cell(b->units[0]->currentGridPos.x, b->units[0]->currentGridPos.y)->IsImpassable());
      cells.push_back(b->units[0]->currentGridPos);
      EXPECT_TRUE(log.Contains("玩家 " + std::to_string(p) + " 出生在位置: " + cells.back().ToString()));
    }
    // Once the search had to relax the distance, 4 is no longer promised, so the pairs are
    // compared only when that line is absent from the log.
    if (!log.Contains("尝试放宽距离限制")) {
      for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b) {
          EXPECT_GE(std::hypot(cells[a].x - cells[b].x, cells[a].y - cells[b].y), 4.0);
        }
    }
    // Gives the next seed a fresh fixture. The pair must stay in this order, so that the final
    // SetUp is matched by the TearDown that gtest calls itself.
    TearDown();
    SetUp();
  }
}

TEST_F(Setup, CrowdedMapsRelaxTheDistance) {
  Random::Seed(3);
  LogCapture log;
  // The farthest cells of a 3 by 3 map are about 2.83 apart, so a second pioneer can never stand
  // at distance 4 and the relaxing must happen.
  StartMatch({"...", "...", "..."}, {false, false, false, false}, true);
  EXPECT_TRUE(log.Contains("无法找到满足最小距离(4)的位置，尝试放宽距离限制"));
  EXPECT_TRUE(log.Contains("使用放宽后的距离: "));
  std::set<V3Int> cells;
  for (int p = 0; p < 4; ++p) cells.insert(Board(p)->units.at(0)->currentGridPos);
  EXPECT_EQ(cells.size(), 4u);
}

TEST_F(Setup, TooFewPassableCellsPlaceNoPioneer) {
  LogCapture log;
  StartMatch({".~.", "~.~"}, {false, false, false, false}, true);
  EXPECT_TRUE(log.Contains("可用位置(3)不足以为所有玩家(4)生成起始位置"));
  // Three cells would do for three players, but it is all or nothing: nobody gets a pioneer.
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(Board(p)->units.empty());
  EXPECT_EQ(M().Turns().currentTurnPlayerID, 0);  // the match still starts
}

TEST_F(Setup, InfluenceSortKeepsIdOrderOnTies) {
  StartMatch(OpenField(), {false, false, false, false});
  const int points[] = {5, 12, 5, 0};
  // Writing the records directly sets the influence without the stage rewards that PlayerScore may
  // hand out.
  for (int p = 0; p < 4; ++p) Board(p)->scoreRecords.emplace_back(points[p], "", 1, 0);
  // Player 1 leads with 12, players 0 and 2 tie at 5 and stay in id order, and player 3 comes last
  // with 0.
  EXPECT_EQ(M().Players().influenceSort(), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_EQ(M().Players().activePlayerNum(), 4);
}

TEST_F(Setup, LosingTheLastCityEndsThePlayer) {
  StartMatch(OpenField(9), {false, false, false});
  Found(1, 2, 2);
  PlayerActionManager* actions = &M().Actions();
  actions->SummonUnit(1, DataManager::Instance()->unitDataSOs[1], {6, 6, 0});
  actions->SummonUnit(1, DataManager::Instance()->unitDataSOs[2], {7, 6, 0});
  MatchManager* mm = &M().Players();
  mm->CheckPlayerIsDead(1);  // still has a city
  EXPECT_TRUE(Board(1)->isActive);
  LogCapture log;
  // The test does not call CheckPlayerIsDead again: handing over the last city must itself lead to
  // the defeat and take both units off the board and off their cells.
  actions->TransferCity(0, {2, 2, 0});
  EXPECT_FALSE(Board(1)->isActive);
  EXPECT_TRUE(Board(1)->units.empty());
  EXPECT_EQ(Cell(6, 6)->unit, nullptr);
  EXPECT_TRUE(log.Contains("玩家1已灭亡"));
  EXPECT_EQ(mm->activePlayerNum(), 2);
}

}  // namespace
}  // namespace tx
