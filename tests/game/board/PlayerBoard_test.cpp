// Money, influence and country stages, lasting effects counting down, and the HUD refreshes.
#include "game/board/PlayerBoard.h"

#include <climits>

#include "game/BoardFixture.h"
#include "game/manager/PlayerController.h"
#include "game/match/EventRecorder.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

// A lasting effect that records its removal.
struct CountingEffect : Effect {
  // Borrowed from the test that creates the effect. It must be set before the effect can expire,
  // because Remove writes through it without a null check.
  std::vector<std::string>* removed = nullptr;
  void Apply(Match&, int) override {}
  void Remove(Match&, int) override { removed->push_back(effectName); }
  const char* ClassName() const override { return "CountingEffect"; }
};

class PlayerBoardTest : public BoardFixture {};

TEST_F(PlayerBoardTest, StageFollowsInfluenceBothWays) {
  // The winning influence is the threshold of the last stage, so fixing it at 130 is what makes
  // GetStageInfluence return 130 for 鼎盛 below.
  GameManager::Instance()->victoryInfluence = 130;
  PlayerBoard b;
  EXPECT_EQ(b.influence(), 0);
  EXPECT_EQ(b.countryStageType(), CountryStageType::发展);
  struct Case { int influence; CountryStageType stage; };
  // Each threshold is tested on both sides: 19 stays in the first stage and 20 enters the second,
  // and likewise 49/50 and 129/130. A negative influence falls into the first stage.
  const Case cases[] = {{19, CountryStageType::发展}, {20, CountryStageType::崛起}, {49, CountryStageType::崛起},
                        {50, CountryStageType::繁荣}, {129, CountryStageType::繁荣}, {130, CountryStageType::鼎盛},
                        {-3, CountryStageType::发展}};
  for (const Case& c : cases) EXPECT_EQ(PlayerBoard::StageOf(c.influence, 130), c.stage) << c.influence;
  // The thresholds 20 and 50 hold whatever the winning influence.
  EXPECT_EQ(PlayerBoard::StageOf(45, 100), CountryStageType::崛起);
  b.scoreRecords.emplace_back(25, "a", 1, 0);
  EXPECT_EQ(b.countryStageType(), CountryStageType::崛起);
  // Influence is the sum of the records, 25 - 10 = 15. That is under 20 again, so the stage drops
  // back; it is not kept once reached.
  b.scoreRecords.emplace_back(-10, "b", 1, 0);
  EXPECT_EQ(b.influence(), 15);
  EXPECT_EQ(b.countryStageType(), CountryStageType::发展);
  EXPECT_EQ(b.scoreRecords[1].description, "第1轮 玩家0的回合 b");

  // The order of stages is a ring: the one after the last is the first.
  EXPECT_EQ(PlayerBoard::GetNextStage(CountryStageType::鼎盛), CountryStageType::发展);
  EXPECT_EQ(PlayerBoard::GetNextStage(CountryStageType::崛起), CountryStageType::繁荣);
  EXPECT_EQ(b.GetStageInfluence(CountryStageType::繁荣), 50);
  EXPECT_EQ(b.GetStageInfluence(CountryStageType::鼎盛), 130);
}

TEST_F(PlayerBoardTest, InitAndMoney) {
  StartMatch(OpenField(), {false, false});
  PlayerBoard* b = Board(1);
  EXPECT_TRUE(b->isActive);
  EXPECT_EQ(b->leaderID, 1);
  EXPECT_EQ(b->rollCardCost, 2);
  EXPECT_EQ(b->moneyNum, 10);
  Found(1, 3, 3);  // five people on plains: 5 money per turn
  // The fixed part is added to what the cities yield: 5 + 2 = 7 per turn, which takes the starting
  // 10 to 17.
  b->moneySpeedFixed = 2;
  EXPECT_EQ(b->cityMoneySpeed(), 5);
  EXPECT_EQ(b->moneySpeed(), 7);
  b->MoneyGrowth();
  EXPECT_EQ(b->moneyNum, 17);

  LogCapture log;
  b->moneyNum = 1;
  EXPECT_FALSE(b->CheckMoneyEnough());
  EXPECT_TRUE(log.Contains("玩家1的Roll卡费用不够"));
  // Money equal to the roll cost of 2 is enough; only less than that is refused and logged.
  b->moneyNum = 2;
  EXPECT_TRUE(b->CheckMoneyEnough());
}

// Influence, money and money growth stop at the end of the 32-bit range instead of wrapping.
TEST_F(PlayerBoardTest, InfluenceAndMoneyStopAtTheEndOfTheRange) {
  StartMatch(OpenField(), {false, false});
  PlayerBoard* b = Board(0);
  // 3000 records of 1000000 add up to 3000000000, more than INT_MAX (2147483647).
  for (int i = 0; i < 3000; ++i) b->scoreRecords.emplace_back(1000000, "x", 1, 0);
  EXPECT_EQ(b->influence(), INT_MAX);
  b->scoreRecords.clear();
  for (int i = 0; i < 3; ++i) b->scoreRecords.emplace_back(INT_MIN, "y", 1, 0);
  EXPECT_EQ(b->influence(), INT_MIN);
  b->moneyNum = INT_MAX - 1;
  b->MoneyChange(5);
  EXPECT_EQ(b->moneyNum, INT_MAX);
  b->moneySpeedFixed = INT_MAX;
  b->MoneyGrowth();
  EXPECT_EQ(b->moneyNum, INT_MAX);
  b->moneyNum = INT_MIN + 1;
  b->MoneyChange(-5);
  EXPECT_EQ(b->moneyNum, INT_MIN);
  City* city = Found(0, 3, 3);
  // One cell now yields 1000000 × 10000, far beyond 32 bits. moneySpeedFixed is still INT_MAX from
  // above, so moneySpeed has to clamp a second sum on top of the clamped city income.
  Cell(3, 3)->money = 1000000;
  Cell(3, 3)->people = 10000;
  EXPECT_EQ(b->cityMoneySpeed(), INT_MAX);
  EXPECT_EQ(b->moneySpeed(), INT_MAX);
  (void)city;
}

TEST_F(PlayerBoardTest, MoneyChangeIsAnnouncedForItsPlayer) {
  StartMatch(OpenField(), {false, false});
  // Created after StartMatch, so the exact list compared below holds just the two changes made
  // here.
  testing::EventRecorder heard(M().Events());
  Board(1)->MoneyChange(-4);
  EXPECT_EQ(Board(1)->moneyNum, 6);
  Board(0)->MoneyChange(3);
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"resources 1", "resources 0"}));
}

TEST_F(PlayerBoardTest, ExpiringEffectsAreRemovedWithoutSkippingOthers) {
  StartMatch(OpenField(), {false, false});
  PlayerBoard* b = Board(0);
  std::vector<std::string> removed;
  auto make = [&](const char* name, int rounds) {
    auto e = std::make_shared<CountingEffect>();
    e->effectName = name;
    e->durationRound = rounds;
    e->removed = &removed;
    b->buffEffects.push_back(e);
  };
  // Only a count of 1 runs out in this update. 3 drops to 2, while effects that start at -1 or 0
  // stay on the board.
  make("甲", 1);
  make("乙", 3);
  make("丙", 1);
  make("丁", -1);
  make("戊", 0);
  LogCapture log;
  b->UpdateAuraEffect();
  // Going from the back keeps the indexes still to be visited valid when an entry is erased, so no
  // neighbour is skipped.
  EXPECT_EQ(removed, (std::vector<std::string>{"丙", "甲"}));  // last to first
  EXPECT_EQ(log.Count("玩家0移除光环效果"), 2u);
  ASSERT_EQ(b->buffEffects.size(), 3u);
  EXPECT_EQ(b->buffEffects[0]->effectName, "乙");
  EXPECT_EQ(b->buffEffects[0]->durationRound, 2);
  EXPECT_TRUE(b->CheckAuraEffect("丁"));
  EXPECT_FALSE(b->CheckAuraEffect("甲"));
  // Names must match exactly; a trailing space is enough to miss.
  EXPECT_FALSE(b->CheckAuraEffect("丁 "));
}

}  // namespace
}  // namespace tx
