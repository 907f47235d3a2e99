// Awards, the reward of a change of stage, and victory.
#include "game/manager/EventManager.h"
#include "game/manager/ScoringManager.h"

#include "game/BoardFixture.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

class Scoring : public BoardFixture {};

TEST_F(Scoring, AStageChangeGivesAPersonCardZero) {
  StartMatch(OpenField(), {false, false});
  ScoringManager* scoring = &M().Scoring();
  int infoEvents = 0, token = 0;
  M().Hub().playerInfoChangedEvent.AddListener(&token, "count", [&](int p) { infoEvents += p == 1; });
  LogCapture log;
  scoring->PlayerScore(1, 18, "起步：", 1);
  EXPECT_FALSE(log.Contains("国家阶段发生改变"));
  EXPECT_TRUE(Board(1)->handCards.empty());
  scoring->PlayerScore(1, 5, "通过建造城市获得影响力：", 1);
  EXPECT_EQ(Board(1)->influence(), 23);
  EXPECT_EQ(Board(1)->countryStageType(), CountryStageType::崛起);
  ASSERT_EQ(Board(1)->handCards.size(), 1u);
  EXPECT_EQ(Board(1)->handCards[0], DataManager::Instance()->cardDataSOs[0]);
  EXPECT_TRUE(log.Contains("国家阶段发生改变"));
  EXPECT_EQ(infoEvents, 2);
  // The acting player, not the receiver, is written into the record.
  EXPECT_EQ(Board(1)->scoreRecords.back().description, "第1轮 玩家0的回合 通过建造城市获得影响力：");

  // A jump over a stage is one reward; a fall back is a change too.
  scoring->PlayerScore(1, 40, "", 1);
  EXPECT_EQ(Board(1)->handCards.size(), 2u);
  scoring->PlayerScore(1, -60, "", 1);
  EXPECT_EQ(Board(1)->countryStageType(), CountryStageType::发展);
  EXPECT_EQ(Board(1)->handCards.size(), 3u);
}

TEST_F(Scoring, ReachingTheWinningInfluenceEndsTheMatchAtOnce) {
  GameManager::Instance()->victoryInfluence = 130;
  StartMatch(OpenField(), {false, false});
  ScoringManager* scoring = &M().Scoring();
  scoring->PlayerScore(0, 125, "", 1);
  size_t cards = Board(0)->handCards.size();
  LogCapture log;
  scoring->PlayerScore(0, 10, "通过征服城市获得影响力：", 1);
  EXPECT_EQ(Board(0)->countryStageType(), CountryStageType::鼎盛);
  EXPECT_EQ(Board(0)->handCards.size(), cards);  // no reward for the last stage
  EXPECT_FALSE(log.Contains("国家阶段发生改变"));
  EXPECT_TRUE(log.Contains("游戏结束"));
  EXPECT_TRUE(M().Players().isGameOver);
  EXPECT_EQ(Clock().timeScale, 0.0f);
}

TEST_F(Scoring, DebugKeyScoresForThePlayerOnScreen) {
  StartMatch(OpenField(), {false, false});
  M().Turns().EndTurn();
  M().Scoring().DebugScore();
  EXPECT_EQ(Board(1)->influence(), 5);
  EXPECT_EQ(Board(1)->scoreRecords.back().description, "第1轮 玩家1的回合 测试得分");
}

}  // namespace
}  // namespace tx
