#include "game/ai/AISupMethods.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "game/ai/AITestMatch.h"

namespace tx {

using testing::AITestMatch;

TEST(AISupMethods, UnitValueRoundsHalvesToEvenAndCountsBadges) {
  AITestMatch m(6, 6, {false, false});
  Unit* u = m.Summon(0, m.infantry, {1, 1, 0});  // a person's unit: no computer-player bonus
  struct Case { UnitAttr attr; int badges; int value; };
  const Case cases[] = {
      {{4, 6, 1, 20, 2}, 0, 88},   // 12.5 + 20 + 25 + 30 = 87.5 → 88
      {{4, 6, 1, 19, 2}, 0, 86},   // 86.5 → 86
      {{4, 6, 1, 20, 2}, 1, 108},  // one badge adds 20
      {{3, 4, 2, 10, 1}, 2, 124},  // 8.75 + 10 + 50 + 15 = 83.75 → 84, two badges 40
  };
  for (const Case& c : cases) {
    u->unitAttr = c.attr;
    u->equippedBadges.assign(size_t(c.badges), EquippedBadge("重甲", BadgeTier::铜));
    EXPECT_EQ(AISupMethods::UnitValueEvaluation(u), c.value);
  }
  EXPECT_EQ(AISupMethods::UnitValueEvaluation(nullptr), 0);
}

TEST(AISupMethods, CityDefenceValueCountsEveryUnitNearTheCityAttackersToo) {
  AITestMatch m(14, 14, {true, true});
  LogCapture log;
  EXPECT_EQ(AISupMethods::CityAttackValueEvaluation(m.M(), {3, 3, 0}), 10000);
  EXPECT_TRUE(log.Contains("格子：(3, 3, 0) 处没有城市！"));
  m.Found(1, {6, 6, 0});
  EXPECT_EQ(AISupMethods::CityAttackValueEvaluation(m.M(), {6, 6, 0}), 0);
  Unit* defender = m.Summon(1, m.infantry, {6, 7, 0});
  Unit* attacker = m.Summon(0, m.infantry, {2, 6, 0});  // four cells away: inside the 9 × 9 square
  m.Summon(0, m.infantry, {1, 6, 0});                   // five away: outside
  EXPECT_EQ(AISupMethods::CityAttackValueEvaluation(m.M(), {6, 6, 0}),
            AISupMethods::UnitValueEvaluation(defender) + AISupMethods::UnitValueEvaluation(attacker));
}

TEST(AISupMethods, AttackRangeTestIsTheDiamond) {
  struct Case { int range; V3Int target; bool in; };
  const Case cases[] = {
      {1, {1, 0, 0}, true}, {1, {1, 1, 0}, false}, {2, {1, 1, 0}, true}, {2, {0, 2, 0}, true},
      {2, {2, 1, 0}, false}, {1, {0, 0, 0}, false}, {0, {1, 0, 0}, false}, {-1, {1, 0, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AISupMethods::IsTargetInUnitAttackRange(c.range, {0, 0, 0}, c.target), c.in)
        << c.range << " " << c.target.ToString();
}

TEST(AISupMethods, HatedUnitsAreOnlyEnemiesAndTheAttackTargetsOwner) {
  AITestMatch m(12, 12, {true, true, true});
  Unit* me = m.Ready(0, m.infantry, {5, 5, 0});
  // Three units of other players at the same distance (two cells) within move-and-attack reach.
  m.Summon(1, m.infantry, {5, 7, 0});
  m.Summon(2, m.infantry, {7, 5, 0});
  m.Summon(2, m.infantry, {3, 5, 0});
  EXPECT_EQ(AISupMethods::FindNearestHatedUnit(m.M(), me->currentGridPos), kUnsetCell);  // nobody is hostile yet
  m.BlackBoard(0).enemyPlayers[2] = 3;
  // Of the two equally near hostile units the one met first in the attack-and-move order wins:
  // the range starts with the +x neighbour (6, 5), whose attack diamond holds (7, 5).
  EXPECT_EQ(AISupMethods::FindNearestHatedUnit(m.M(), me->currentGridPos), V3Int(7, 5, 0));
  m.BlackBoard(0).enemyPlayers.clear();
  m.BlackBoard(0).attackPlayerID = 1;
  EXPECT_EQ(AISupMethods::FindNearestHatedUnit(m.M(), me->currentGridPos), V3Int(5, 7, 0));
  EXPECT_EQ(AISupMethods::GetEnemiesInAttackRange(m.M(), me), kUnsetCell);  // two away: out of range 1
  m.Summon(1, m.cavalry, {5, 4, 0});
  EXPECT_EQ(AISupMethods::GetEnemiesInAttackRange(m.M(), me), V3Int(5, 4, 0));
  auto all = AISupMethods::GetAllUnits(m.M(), me);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->currentGridPos, V3Int(5, 7, 0));
}

TEST(AISupMethods, ApproachCellIsTheNearestReachableFreeCellBesideTheTarget) {
  AITestMatch m(12, 12, {true, true});
  Unit* me = m.Ready(0, m.infantry, {1, 5, 0});
  m.Found(1, {8, 5, 0});
  // Ring 1 around the city in ring order: (7, 5), (8, 6), (8, 4), (9, 5); the first free one wins.
  EXPECT_EQ(AISupMethods::FindNearestTargetSide(m.M(), me->currentGridPos, {8, 5, 0}), V3Int(7, 5, 0));
  m.Summon(1, m.infantry, {7, 5, 0});
  EXPECT_EQ(AISupMethods::FindNearestTargetSide(m.M(), me->currentGridPos, {8, 5, 0}), V3Int(8, 6, 0));
  // A unit already beside the target never picks its own (occupied) cell.
  Unit* beside = m.Ready(0, m.infantry, {8, 6, 0});
  EXPECT_EQ(AISupMethods::FindNearestTargetSide(m.M(), beside->currentGridPos, {8, 5, 0}), V3Int(8, 4, 0));
}

TEST(AISupMethods, CitySitesAndTheStageRewardCity) {
  AITestMatch m(20, 8, {true, true});
  // Nowhere to found within the pioneer's range: every reachable cell is near the rival's land.
  m.Found(1, {4, 4, 0});
  Unit* pioneer = m.Ready(0, m.pioneer, {4, 7, 0});
  EXPECT_EQ(AISupMethods::SelectBestCityLocation(m.M(), pioneer->currentGridPos), V3Int(0, 0, 0));
  // Raise the food of one far cell: the stage-reward city goes to the best site of the first
  // ring that has one (ring 4: nearer cells lie too close to the capital's land), and there to
  // the site whose nine cells hold that cell.
  AITestMatch m2(20, 9, {true, true});
  m2.Found(0, {4, 4, 0});
  m2.Cell({9, 4, 0})->food = 10;
  LogCapture log;
  AISupMethods::AIBuildCity(m2.M(), 0);
  ASSERT_EQ(m2.players[0]->cities.size(), 2u);
  EXPECT_EQ(m2.players[0]->cities[1]->currentV3Int, V3Int(8, 4, 0));
  EXPECT_TRUE(log.Contains("<color=white>[AI 凯撒] 自动建城：在 (8, 4, 0) 修建新城 (资源评分 44)</color>"));
  // Without a capital nothing happens.
  log.Clear();
  AISupMethods::AIBuildCity(m2.M(), 1);
  EXPECT_TRUE(m2.players[1]->cities.empty());
  EXPECT_FALSE(log.Contains("自动建城"));
}

TEST(AISupMethods, NearestFriendlyUnitKeepsTheFirstOfEqualDistances) {
  AITestMatch m(10, 10, {true});
  EXPECT_EQ(AISupMethods::FindNearestFriendlyUnit(m.M(), 0, {5, 5, 0}), nullptr);
  Unit* a = m.Summon(0, m.infantry, {5, 7, 0});
  m.Summon(0, m.infantry, {7, 5, 0});
  EXPECT_EQ(AISupMethods::FindNearestFriendlyUnit(m.M(), 0, {5, 5, 0}), a);
}

}  // namespace tx
