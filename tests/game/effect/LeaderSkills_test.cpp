// The leaders' skills: might of Wei, military farming, holding the emperor, I came I saw I
// conquered, sweep, legion, citizenship and the others with a rule worth pinning down.
#include "CardsFixture.h"
#include "game/effect/技能/曹操/OnceEf曹操_魏武之强效果.h"
#include "game/manager/EventManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"

namespace tx::testing {
namespace {

class LeaderSkills : public CardsFixture {
 protected:
  // Same path as a played card: auras end up as clones in the player's list, while once effects
  // run on the instance in the card.
  void Apply(int playerID, const std::string& effects) {
    CardDataSO& card = AddCard("技" + std::to_string(serial++), CardTier::铜, effects);
    EffectApplyAndRemoveMethod::ApplyCardEffects(M(), playerID, &card);
  }
  int serial = 0;
};

TEST_F(LeaderSkills, MightOfWeiGrowsByAFifthPerRivalWithMoreUnits) {
  // Twelve by twelve open cells leave room for four cities, one near each corner.
  StartMatch(4, std::vector<std::string>(12, std::string(12, '.')));
  Found(0, 1, 1);
  Found(1, 10, 1);
  Found(2, 1, 10);
  Found(3, 10, 10);
  Unit* own = Summon(0, 1, 2, 1);
  // Each rival gets two units beside its own city: player 1 at (9, 2) and (10, 2), player 2 at (2,
  // 9) and (1, 9), player 3 at (9, 9) and (10, 9). Player 0 has one, so all three are ahead.
  for (int p = 1; p < 4; ++p) {
    Summon(p, 1, p == 2 ? 2 : 9, p == 1 ? 2 : 9);
    Summon(p, 1, p == 2 ? 1 : 10, p == 1 ? 2 : 9);
  }
  const std::string json = R"([{"class": "OnceEf曹操_魏武之强效果", "unitAttr": {"minAtk": 2, "maxAtk": 3, "maxHP": 10}}])";
  CardDataSO& card = AddCard("魏武", CardTier::铜, json);
  // Taken from the card itself: a once effect is not cloned, so this is the very instance that is
  // applied below.
  auto* wei = dynamic_cast<OnceEf曹操_魏武之强效果*>(card.cardEffects[0].get());
  ASSERT_TRUE(wei);
  EXPECT_EQ(OnceEf曹操_魏武之强效果::RivalsWithMoreUnits(M(), 0), 3);
  // Three rivals make the factor 1 + 3 × 0.2 = 1.6. The products 3.2, 4.8 and 16 are cut to whole
  // numbers, so 4.8 becomes 4 and not 5.
  EXPECT_EQ(wei->BonusFor(M(), 0), UnitAttr(3, 4, 0, 16, 0));
  LogCapture log;
  EffectApplyAndRemoveMethod::ApplyCardEffects(M(), 0, &card);
  // The unit's base of (9, 15, 1, 25, 3) plus the bonus (3, 4, 0, 16, 0); the bonus is added to
  // the attributes and to current health alike.
  EXPECT_EQ(own->unitAttr, UnitAttr(12, 19, 1, 41, 3));
  EXPECT_EQ(own->currentHP, 41);
  EXPECT_EQ(log.Texts().back(), "曹操的魏武之强效果已生效");
  EXPECT_TRUE(log.Contains("曹操的魏武之强效果已生效,比己方单位数多的势力数为3，加成："));
  // With nobody ahead the authored bonus stands.
  EXPECT_EQ(OnceEf曹操_魏武之强效果::RivalsWithMoreUnits(M(), 1), 0);
  EXPECT_EQ(wei->BonusFor(M(), 1), UnitAttr(2, 3, 0, 10, 0));
}

TEST_F(LeaderSkills, MilitaryFarmingCountsOnlyOwnUnitsOnTheCitysLand) {
  StartMatch(2);
  City* city = Found(0, 2, 2);
  Found(1, 6, 6);
  Summon(0, 1, 1, 2);
  Summon(0, 1, 3, 2);
  Summon(1, 1, 2, 3);  // an enemy on the city's land
  Apply(0, R"([{"class": "AuraEf曹操_屯田效果", "effectName": "屯田", "durationRound": -1}])");
  // Emptied so that the result can be checked as a plain number; 6 also stays below 10, where the
  // stock would wrap.
  city->foodNum = 0;
  LogCapture log;
  // Raises the turn start event by hand, without the income that a real change of turn could add.
  M().Hub().actionStartEffectEvent.Raise();  // player 0's turn
  // Two own units stand on the city's land at 3 food each. Counting the enemy at (2, 3) as well
  // would give 9.
  EXPECT_EQ(city->foodNum, 6);
  EXPECT_TRUE(log.Contains("曹操触发[屯田]效果,凯撒城0获得粮食：2*3"));
  EndTurn();  // player 1's turn start: the aura stays quiet
  // The count is still one after the turn change: the event reaches the aura on each turn start,
  // and the aura itself has to check whose turn it is.
  EXPECT_EQ(log.Count("曹操触发[屯田]效果"), 1u);
}

TEST_F(LeaderSkills, HoldingTheEmperorCheapensRollsForGoodAndScoresAtOwnTurnStarts) {
  StartMatch(2);
  Found(0, 2, 2);
  Found(1, 6, 6);
  ASSERT_EQ(Board(0)->rollCardCost, 2);
  Apply(0, R"([{"class": "AuraEf曹操_挟天子", "effectName": "挟天子", "durationRound": 1}])");
  // The cheaper roll comes into force on applying, not at the next turn start.
  EXPECT_EQ(Board(0)->rollCardCost, 1);
  const int influence = Board(0)->influence();
  EndTurn();
  EXPECT_EQ(Board(0)->influence(), influence);  // player 1's turn
  EndTurn();  // the aura expires before the effects of this turn start run
  // The order inside a turn start matters: with the effects run before the expiry, a duration of 1
  // would still score once here.
  EXPECT_EQ(Board(0)->influence(), influence);
  EXPECT_EQ(CountName(Board(0)->buffEffects, "挟天子"), 0);
  // The aura is gone but the cost stays at 1, so expiry does not give this part back.
  EXPECT_EQ(Board(0)->rollCardCost, 1);
  Apply(0, R"([{"class": "AuraEf曹操_挟天子", "effectName": "挟天子", "durationRound": -1}])");
  EndTurn();
  EndTurn();
  // Two turn starts have passed and 2 influence was gained, since the one of player 1 does not
  // score.
  EXPECT_EQ(Board(0)->influence(), influence + 2);
}

TEST_F(LeaderSkills, OnlyTheFirstConquestOfACityPaysCaesar) {
  StartMatch(2);
  Found(0, 2, 2);
  Found(1, 6, 6);
  // A second city for player 1, so that the one changing hands is not the player's last.
  Found(1, 6, 2);
  Apply(0, R"([{"class": "AuraEf凯撒_我来我见我征服效果", "effectName": "征服", "durationRound": -1}])");
  const int money = Board(0)->moneyNum;
  M().Actions().TransferCity(0, {6, 2, 0});
  EXPECT_EQ(Board(0)->moneyNum, money + 50);
  // The city goes back and is taken again to show that the reward is tied to the city's first
  // conquest, not to each transfer; otherwise the total would reach 100.
  M().Actions().TransferCity(1, {6, 2, 0});
  M().Actions().TransferCity(0, {6, 2, 0});
  EXPECT_EQ(Board(0)->moneyNum, money + 50);
}

TEST_F(LeaderSkills, SweepPlundersTheTerrainsBaseOutputs) {
  StartMatch(2, {".......", ".......", ".......", "...t...", "......."});
  City* capital = Found(0, 1, 1);
  Apply(0, R"([{"class": "AuraEf成吉思汗_扫荡", "effectName": "扫荡", "durationRound": -1}])");
  // An empty stock keeps the expected 2 and 6 below 10, where the food would wrap.
  capital->foodNum = 0;
  const int money = Board(0)->moneyNum, prod = capital->productionNum;
  Cell(3, 3)->food = 7;  // the current output does not count
  // The plunder is twice the terrain's base: food 1 gives 2 and production 2 gives 4. The 7 set
  // above would have given 14 food.
  M().Hub().CallUnitDestroyTerritoryEffectEvent(0, {3, 3, 0});  // woodland: food 1, prod 2, money 0
  EXPECT_EQ(Board(0)->moneyNum, money);
  EXPECT_EQ(capital->foodNum, 2);
  EXPECT_EQ(capital->productionNum, prod + 4);
  M().Hub().CallOccupyTerritoryEffectEvent(0, {5, 0, 0});  // plain: 2, 1, 1
  EXPECT_EQ(Board(0)->moneyNum, money + 2);
  // The plain's base food of 2 adds 4 to the 2 already there. Destroying and occupying a cell thus
  // pay by the same rule.
  EXPECT_EQ(capital->foodNum, 6);
  M().Hub().CallOccupyTerritoryEffectEvent(1, {5, 0, 0});  // not the owner's
  EXPECT_EQ(Board(0)->moneyNum, money + 2);
  Board(0)->buffEffects.back()->Remove(M(), 0);
  M().Hub().CallOccupyTerritoryEffectEvent(0, {5, 0, 0});
  // Remove has to end the subscriptions to the events, or the aura would go on paying after it was
  // taken away.
  EXPECT_EQ(Board(0)->moneyNum, money + 2);
}

TEST_F(LeaderSkills, LegionKeepsAHigherTierAndCitizenshipFeedsTheCapital) {
  StartMatch(2);
  City* capital = Found(0, 2, 2);
  Found(1, 6, 6);
  // Both auras have to be in place before the summons below, because the legion badge is given at
  // the moment a unit is summoned.
  Apply(0, R"([{"class": "AuraEf凯撒_军团效果", "effectName": "军团", "durationRound": -1},
              {"class": "AuraEf凯撒_公民权扩授效果", "effectName": "公民权", "durationRound": -1}])");
  // The cap of a new city is 10, so the auras raise it by 2 as soon as they are applied.
  EXPECT_EQ(capital->stabilityMax, 12);
  DataManager* dm = DataManager::Instance();
  // Works on a copy, so the shared unit entry keeps its own name and badges.
  UnitDataSO veteran = *dm->unitDataSOs[1];
  veteran.unitName = "老兵";
  veteran.equippedBadges = {EquippedBadge("军团", BadgeTier::银)};
  const UnitDataSO& v = dm->AddUnit(veteran);
  // Summons from the entry that AddUnit registered and returned, not from the local copy, which
  // ends with the test body.
  Unit* a = M().Actions().SummonUnit(0, &v, {3, 2, 0});
  Unit* b = Summon(0, 1, 1, 2);
  // Still one badge: the bronze one from the aura joins the silver one of the same name and does
  // not lower it.
  ASSERT_EQ(a->equippedBadges.size(), 1u);
  EXPECT_EQ(a->equippedBadges[0].tier, BadgeTier::银);
  ASSERT_EQ(b->equippedBadges.size(), 1u);
  EXPECT_EQ(b->equippedBadges[0], EquippedBadge("军团", BadgeTier::铜));
  capital->foodNum = 0;
  const int prod = capital->productionNum;
  // The turn start event is raised with player 0 on turn, and the capital's food goes from the 0
  // set above to 2.
  M().Hub().actionStartEffectEvent.Raise();
  EXPECT_EQ(capital->foodNum, 2);
  EXPECT_EQ(capital->productionNum, prod + 2);
}

TEST_F(LeaderSkills, KillsAndSummonsPayTheirOwners) {
  StartMatch(2);
  Found(0, 2, 2);
  Found(1, 6, 6);
  Apply(0, R"([{"class": "AuraEf凯撒_高卢战记", "effectName": "高卢", "durationRound": -1},
              {"class": "AuraEf成吉思汗_以战养战", "effectName": "以战", "durationRound": -1},
              {"class": "AuraEf成吉思汗_铁蹄", "effectName": "铁蹄", "durationRound": -1}])");
  // Player 1 gets the summon auras and player 0 the kill auras, so each event below has one player
  // who profits.
  Apply(1, R"([{"class": "AuraEf刘邦_赤帝子", "effectName": "赤帝子", "durationRound": -1},
              {"class": "AuraEf曹操_唯才是举", "effectName": "唯才", "durationRound": -1}])");
  int money = Board(0)->moneyNum, influence = Board(0)->influence();
  M().Hub().CallUnitDestroyTargetUnitEffectEvent(0);
  // The gains of separate auras add up for one kill: 5 + 4 money and 3 + 1 influence.
  EXPECT_EQ(Board(0)->moneyNum, money + 5 + 4);
  EXPECT_EQ(Board(0)->influence(), influence + 3 + 1);
  money = Board(1)->moneyNum;
  influence = Board(1)->influence();
  Summon(1, 1, 6, 5);  // +2 (and 1 for the summon)
  // Both summons count toward the totals below: 2 + (2 + 7) = 11 money and 1 + (1 + 4) = 6
  // influence. The unit type decides whether the hero's share is added.
  Summon(1, 4, 5, 6);  // a hero: +2 +7, 4 influence
  EXPECT_EQ(Board(1)->moneyNum, money + 2 + 2 + 7);
  EXPECT_EQ(Board(1)->influence(), influence + 1 + 1 + 4);
}

TEST_F(LeaderSkills, GuanzhongAndTheBlueSky) {
  // Grassland everywhere except one plain cell at (1, 1), which serves as the counterexample
  // within the same city's land.
  StartMatch(2, {"ggggggg", "g.ggggg", "ggggggg", "ggggggg"});
  City* city = Found(0, 2, 2);
  const int people = city->peopleNum();
  Apply(0, R"([{"class": "OnceEf刘邦_关中平原"}])");
  EXPECT_EQ(city->peopleNum(), people + 2);
  // Read after the first skill and before the second, so the differences belong to the aura alone.
  const int grass = Cell(2, 1)->food, plain = Cell(1, 1)->food;
  Apply(0, R"([{"class": "AuraEf成吉思汗_长生天", "effectName": "长生天", "durationRound": -1}])");
  EXPECT_EQ(Cell(2, 1)->food, grass + 1);
  EXPECT_EQ(Cell(1, 1)->food, plain);
  EXPECT_TRUE(Board(0)->CSTBuff);
  Board(0)->buffEffects.back()->Remove(M(), 0);
  EXPECT_FALSE(Board(0)->CSTBuff);
  // Remove clears the flag on the board but leaves the extra food on the cells, so this aura is
  // only partly undone.
  EXPECT_EQ(Cell(2, 1)->food, grass + 1);
}

}  // namespace
}  // namespace tx::testing
