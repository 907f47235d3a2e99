// Attacks, the damage pipeline with its badges, counter-attacks, deaths and conquest.
#include <set>

#include "UnitTestFixture.h"
#include "game/manager/EventManager.h"
#include "game/board/unit/Unit.h"

namespace tx::testing {
namespace {

class Combat : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Map({".........",
         ".........",
         ".........",
         ".........",
         ".........",
         "........."});
    // Player 1 is a computer player and holds the turn, so attacks resolve at once.
    Players({false, true, false});
    turns->currentTurnPlayerID = 1;
  }
  // A unit with fixed damage (min = max) and plenty of health.
  Unit* Fighter(int player, V3Int cell, int damage, int hp = 1000, int range = 1) {
    Unit* u = Summon(player, infantry, cell);
    u->unitAttr = UnitAttr(damage, damage, range, hp, 2);
    u->currentHP = hp;
    return u;
  }
  int LastDamage(Unit* u) {
    UnitEvents* v = ViewOf(u);
    return v && !v->damages.empty() ? v->damages.back() : -1;
  }
};

TEST_F(Combat, BaseDamageIsDrawnFromMinUpToButNotIncludingMax) {
  Unit* a = Fighter(1, V3Int(1, 1), 0);
  a->unitAttr.minAtk = 5;
  a->unitAttr.maxAtk = 10;
  Unit* d = Fighter(0, V3Int(2, 1), 0, 1000000);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    a->Attack(V3Int(2, 1));
    seen.insert(LastDamage(d));
  }
  EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(Combat, BadgesApplyInOrderChargeFocusBurntBoatsLegion) {
  struct Case {
    std::vector<EquippedBadge> badges;
    int moved;
    bool damaged;
    int expected;
  } cases[] = {
      // 冲击 gold after 2 cells (+12), then 沉舟 gold on a damaged unit: trunc(1.7 × 22) = 37.
      {{{"沉舟", BadgeTier::金}, {"冲击", BadgeTier::金}}, 2, true, 37},
      // At full health 专注 counts and 沉舟 does not; damaged, the other way round.
      {{{"专注", BadgeTier::金}, {"沉舟", BadgeTier::金}}, 0, false, 35},
      {{{"专注", BadgeTier::金}, {"沉舟", BadgeTier::金}}, 0, true, 17},
      // 沉舟 bronze: trunc(1.2f × 10) = 12 (the float 1.2 is just above 1.2).
      {{{"沉舟", BadgeTier::铜}}, 0, true, 12},
      // 军团 silver with the attacker and one diagonal friend: +12.
      {{{"军团", BadgeTier::银}}, 0, false, 22},
      // 骑兵克星 adds against any arm.
      {{{"骑兵克星", BadgeTier::铜}}, 0, false, 20},
  };
  Fighter(1, V3Int(3, 3), 0);  // a friend diagonal to the attacker
  for (const Case& c : cases) {
    Unit* a = Fighter(1, V3Int(2, 2), 10, 100);
    a->equippedBadges = c.badges;
    a->currentTurnMoveDistance = c.moved;
    if (c.damaged) a->currentHP = 99;
    Unit* d = Fighter(0, V3Int(2, 1), 0);
    a->Attack(V3Int(2, 1));
    EXPECT_EQ(LastDamage(d), c.expected) << c.badges[0].badgeName << " case " << c.expected;
    a->UnitDie();
    d->UnitDie();
  }
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[冲击]，伤害增加12"));
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[沉舟]，伤害*1.7"));
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[沉舟]，伤害*1.2"));
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[军团]，伤害增加12"));
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[骑兵克星]，伤害增加10"));
  EXPECT_TRUE(log.Contains("玩家1的步兵 攻击了 玩家0的 步兵"));
}

TEST_F(Combat, CriticalStrikeFiresBelowItsChanceInPercent) {
  // Replays the draws an attack makes (the base roll is skipped when min = max) to know the
  // critical roll, then checks the blow against it.
  int crits = 0, plain = 0;
  for (uint64_t seed = 1; seed <= 120; ++seed) {
    Random::Seed(seed);
    const int roll = Random::Range(0, 100);
    Random::Seed(seed);
    Unit* a = Fighter(1, V3Int(2, 2), 10);
    a->equippedBadges = {{"爆伤", BadgeTier::金}};
    Unit* d = Fighter(0, V3Int(2, 1), 0);
    a->Attack(V3Int(2, 1));
    const bool crit = roll < 40;
    EXPECT_EQ(LastDamage(d), crit ? 17 : 10) << "roll " << roll;
    (crit ? crits : plain)++;
    a->UnitDie();
    d->UnitDie();
  }
  EXPECT_GT(crits, 0);
  EXPECT_GT(plain, 0);
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[爆伤]且暴击，伤害*1.75"));
}

TEST_F(Combat, DefenceOnOwnLandIsCappedAtThirtyPercent) {
  Found(0, V3Int(5, 3));
  struct Case {
    float defenseAdd;
    int expected;
  } cases[] = {{0.5f, 7}, {0.3f, 7}, {0.2f, 8}, {0.0f, 10}};
  for (const Case& c : cases) {
    Cell(V3Int(5, 2))->defenseAdd = c.defenseAdd;
    Unit* d = Fighter(0, V3Int(5, 2), 0);
    Unit* a = Fighter(1, V3Int(5, 1), 10);
    a->Attack(V3Int(5, 2));
    EXPECT_EQ(LastDamage(d), c.expected) << c.defenseAdd;
    a->UnitDie();
    d->UnitDie();
  }
  // On somebody else's land the defence does not help.
  Cell(V3Int(5, 2))->defenseAdd = 0.5f;
  Unit* d = Fighter(2, V3Int(5, 2), 0);
  Fighter(1, V3Int(5, 1), 10)->Attack(V3Int(5, 2));
  EXPECT_EQ(LastDamage(d), 10);
}

TEST_F(Combat, HeavyArmourCanStopAllDamageButTheUnitIsStillEngaged) {
  Unit* d = Fighter(0, V3Int(2, 1), 0);
  d->equippedBadges = {{"重甲", BadgeTier::铜}};
  Unit* a = Fighter(1, V3Int(2, 2), 5);
  a->Attack(V3Int(2, 1));
  EXPECT_EQ(LastDamage(d), 0);
  EXPECT_EQ(d->currentHP, 1000);
  EXPECT_EQ(d->unitDisengageCountDown, 2);
  EXPECT_TRUE(log.Contains("玩家0的步兵 触发[重甲]，受到伤害减少9点"));
}

TEST_F(Combat, RangedResistanceActsOnlyAgainstRangedAttackers) {
  Unit* d = Fighter(0, V3Int(2, 1), 0);
  d->equippedBadges = {{"远程抗性", BadgeTier::铜}};
  bool died = false;
  d->Damage(10, UnitType::步, died);
  EXPECT_EQ(LastDamage(d), 10);
  d->Damage(10, UnitType::远程, died);
  EXPECT_EQ(LastDamage(d), 9);  // 13 % of 10 is 1.3, cut to 1
  EXPECT_TRUE(log.Contains("玩家0的步兵 触发[远程抗性]，受到伤害减少1.3点"));
}

TEST_F(Combat, DefenderStrikesBackOnlyWithinItsRoundRange) {
  // A range-1 defender attacked diagonally by a range-2 unit does not strike back.
  Unit* d = Fighter(0, V3Int(4, 4), 7);
  Unit* a = Fighter(1, V3Int(3, 3), 10, 1000, 2);
  a->Attack(V3Int(4, 4));
  EXPECT_EQ(a->currentHP, 1000);
  // Orthogonally it does, with 后发制人, even having attacked this turn itself.
  d->isAttacked = true;
  d->equippedBadges = {{"后发制人", BadgeTier::铜}};
  Unit* b = Fighter(1, V3Int(4, 3), 10);
  b->Attack(V3Int(4, 4));
  EXPECT_EQ(b->currentHP, 1000 - 15);
  EXPECT_EQ(b->unitDisengageCountDown, 2);
  EXPECT_FALSE(b->IsDead());
  EXPECT_TRUE(log.Contains("玩家0的步兵 触发[后发制人]，伤害增加8"));
  EXPECT_TRUE(log.Contains("玩家0的步兵 反击了 玩家1的步兵"));
  // The counter-attack does not spend the defender.
  EXPECT_EQ(d->isMoved, false);

  struct Case {
    int range;
    V3Int from, to;
    bool inRange;
  } cases[] = {{1, {0, 0}, {1, 1}, false}, {1, {0, 0}, {0, 1}, true}, {3, {0, 0}, {2, 2}, true},
               {2, {0, 0}, {2, 1}, false}, {2, {0, 0}, {1, 1}, true}, {0, {0, 0}, {0, 0}, true}};
  for (const Case& c : cases) {
    d->unitAttr.atkRange = c.range;
    EXPECT_EQ(d->IsInAttackRange(c.from, c.to), c.inRange) << c.range << " " << c.to.ToString();
  }
}

TEST_F(Combat, ACounterAttackThatKillsRaisesNoKillEvent) {
  int kills = 0;
  M().Hub().unitDestroyTargetUnitEffectEvent.AddListener(this, "k", [&](int) { ++kills; });
  Fighter(0, V3Int(4, 4), 50);
  Unit* a = Fighter(1, V3Int(4, 3), 10, 30);
  a->equippedBadges = {{"凯旋", BadgeTier::金}};
  a->Attack(V3Int(4, 4));
  EXPECT_TRUE(a->IsDead());
  EXPECT_EQ(Cell(V3Int(4, 3))->unit, nullptr);
  EXPECT_TRUE(Board(1)->units.empty());
  EXPECT_EQ(kills, 0);
  EXPECT_TRUE(log.Contains("玩家1的步兵 死亡"));
  EXPECT_TRUE(log.Contains("玩家0的步兵 反击了 玩家1的步兵"));
}

TEST_F(Combat, AKillRaisesTheEventHealsWithTriumphAndIsNotStruckBack) {
  int kills = 0;
  M().Hub().unitDestroyTargetUnitEffectEvent.AddListener(this, "k", [&](int p) { kills += p == 1; });
  Unit* d = Fighter(0, V3Int(4, 4), 50, 10);
  Unit* a = Fighter(1, V3Int(4, 3), 10, 100);
  a->currentHP = 50;
  a->equippedBadges = {{"凯旋", BadgeTier::金}};
  a->Attack(V3Int(4, 4));
  EXPECT_TRUE(d->IsDead());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(a->currentHP, 80);
  EXPECT_TRUE(a->isAttacked);
  EXPECT_TRUE(a->isMoved);
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[凯旋]，恢复30%的最大生命值"));
}

TEST_F(Combat, KillingAUnitOnACityLeavesTheCityUntouched) {
  City* city = Found(0, V3Int(4, 4));
  const int hp = city->currentHP;
  Unit* d = Fighter(0, V3Int(4, 4), 0, 5);  // summoned straight onto the city cell
  Fighter(1, V3Int(4, 3), 10)->Attack(V3Int(4, 4));
  EXPECT_TRUE(d->IsDead());
  EXPECT_EQ(city->currentHP, hp);
  // The next attack on the now empty city strikes it.
  Fighter(1, V3Int(3, 4), 10)->Attack(V3Int(4, 4));
  EXPECT_EQ(city->currentHP, hp - 10);
}

TEST_F(Combat, AnOwnUnitOnAnEnemyCityIsNeverStruckTheCityTakesTheBlow) {
  Found(0, V3Int(1, 1));
  City* city = Found(0, V3Int(4, 4));
  const int hp = city->currentHP;
  Unit* own = Fighter(1, V3Int(4, 4), 0, 50);  // player 1's unit left standing on player 0's city
  Unit* a = Fighter(1, V3Int(4, 3), 10);
  a->Attack(V3Int(4, 4));
  EXPECT_EQ(own->currentHP, 50);
  EXPECT_EQ(own->unitDisengageCountDown, 0);
  EXPECT_EQ(city->currentHP, hp - 10);
  EXPECT_TRUE(log.Contains("玩家1的步兵 攻击了 玩家0的 城0_1"));
  EXPECT_FALSE(log.Contains("玩家1的步兵 攻击了 玩家1的"));
  // The blow that takes the city leaves the unit standing on what is now its own city.
  city->currentHP = 5;
  Fighter(1, V3Int(3, 4), 10)->Attack(V3Int(4, 4));
  EXPECT_EQ(city->playerID, 1);
  EXPECT_EQ(own->currentHP, 50);
  EXPECT_EQ(Cell(V3Int(4, 4))->unit, own);
  // A cell holding only an own unit is struck by nobody.
  Unit* friendOnly = Fighter(1, V3Int(6, 4), 0, 50);
  Fighter(1, V3Int(6, 3), 10)->Attack(V3Int(6, 4));
  EXPECT_EQ(friendOnly->currentHP, 50);
}

TEST_F(Combat, SiegeBreakerAndConquestScoreOnlyTheFirstTime) {
  Found(0, V3Int(1, 1));               // player 0 keeps a city elsewhere
  City* city = Found(0, V3Int(6, 4));  // the one that changes hands
  city->currentHP = 10;
  Unit* a = Fighter(1, V3Int(6, 2), 10);
  a->equippedBadges = {{"破城", BadgeTier::金}};
  Unit* onLand = Fighter(0, V3Int(7, 4), 0);
  a->Attack(V3Int(6, 3));  // an empty cell: nothing happens but the attack is spent
  EXPECT_TRUE(a->isAttacked);
  Unit* b = Fighter(1, V3Int(6, 3), 10);
  b->equippedBadges = {{"破城", BadgeTier::金}};
  const int before = Board(1)->influence();
  b->Attack(V3Int(6, 4));
  EXPECT_TRUE(log.Contains("玩家1的步兵 触发[破城]，伤害增加45%"));
  EXPECT_TRUE(log.Contains("玩家1的步兵 攻击了 玩家0的 城0_1"));
  EXPECT_EQ(city->playerID, 1);
  EXPECT_EQ(city->currentHP, 25);  // a fallen city keeps a quarter of its health
  EXPECT_EQ(Board(1)->influence(), before + 10);
  EXPECT_TRUE(Board(1)->conqueredCityV3Ints.count(V3Int(6, 4)));
  EXPECT_EQ(Cell(V3Int(7, 4))->playerID, 1);
  EXPECT_EQ(onLand->playerID, 0);  // units on the land stay with their player
  EXPECT_TRUE(Board(0)->isActive);
  EXPECT_EQ(b->currentGridPos, V3Int(6, 3));  // the attacker stays where it is

  // Player 0 takes it back, then player 1 conquers it again: no influence the second time.
  players->TransferCity(0, V3Int(6, 4));
  city->currentHP = 5;
  Unit* c = Fighter(1, V3Int(5, 4), 10);
  const int again = Board(1)->influence();
  c->Attack(V3Int(6, 4));
  EXPECT_EQ(city->playerID, 1);
  EXPECT_EQ(Board(1)->influence(), again);
}

TEST_F(Combat, ConqueringTheLastCityEndsThePlayer) {
  City* city = Found(0, V3Int(6, 4));
  city->currentHP = 1;
  Unit* u0 = Fighter(0, V3Int(1, 1), 0);
  Unit* u1 = Fighter(0, V3Int(2, 1), 0);
  Fighter(1, V3Int(6, 3), 10)->Attack(V3Int(6, 4));
  EXPECT_FALSE(Board(0)->isActive);
  EXPECT_TRUE(u0->IsDead());
  EXPECT_TRUE(u1->IsDead());
  EXPECT_TRUE(Board(0)->units.empty());
  EXPECT_TRUE(log.Contains("玩家0已灭亡"));
  EXPECT_TRUE(city->isCapital);  // the conqueror had no city: it becomes the capital
}

TEST_F(Combat, APersonsAttackLandsAfterItsPresentationAndTheCounterAfterAnother) {
  turns->currentTurnPlayerID = 0;  // a person's turn
  Unit* a = Fighter(0, V3Int(4, 3), 10);
  Unit* d = Fighter(2, V3Int(4, 4), 6);
  a->Attack(V3Int(4, 4));
  auto advanceTo = [](double t) {
    while (Clock().time < t) Runtime::Get().Frame(1.0 / 120);
  };
  advanceTo(0.85);
  EXPECT_EQ(d->currentHP, 1000);
  EXPECT_FALSE(a->isAttacked);
  EXPECT_EQ(events.attackLines.size(), 1u);
  advanceTo(0.97);
  EXPECT_EQ(d->currentHP, 990);
  EXPECT_TRUE(a->isAttacked);
  EXPECT_EQ(a->currentHP, 1000);  // the counter plays its own 0.9 s
  RunOut();
  EXPECT_EQ(a->currentHP, 994);
  EXPECT_EQ(events.attackLines.size(), 3u);  // attack, counter's line twice (wind-up, blow)
}

TEST_F(Combat, AnAttackOnACellOffTheMapOnlySpendsTheAttacker) {
  Unit* a = Fighter(1, V3Int(0, 0), 10);
  a->Attack(V3Int(-1, 0));
  a->Attack(V3Int(500, -7));
  EXPECT_TRUE(a->isAttacked);
  EXPECT_EQ(a->currentHP, 1000);
}

}  // namespace
}  // namespace tx::testing
