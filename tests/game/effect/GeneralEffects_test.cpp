// The general effects: occupation, resource and territory bonuses, the feast and its single
// subscription, a card every x turns, warmongering, pacifism and the 3x3 defence aura.
#include "CardsFixture.h"
#include "game/effect/AuraEf对九宫格范围内领土施加防御加成.h"
#include "game/effect/AuroEf和平主义.h"
#include "game/manager/EventManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"

namespace tx::testing {
namespace {

class GeneralEffects : public CardsFixture {
 protected:
  // Plays effects the way a real card does, through ApplyCardEffects, so auras reach the player's
  // list as clones and once effects run at once. The serial number gives each call a card name of
  // its own within the test.
  void Play(int playerID, const std::string& effects) {
    CardDataSO& card = AddCard("卡" + std::to_string(serial++), CardTier::铜, effects);
    EffectApplyAndRemoveMethod::ApplyCardEffects(M(), playerID, &card);
  }
  int serial = 0;
};

TEST_F(GeneralEffects, TwoFeastsPayOnceAndTheLastCopyEndsTheFeast) {
  StartMatch(2);
  Found(0, 2, 2);
  Found(1, 6, 6);
  PlayerBoard* b = Board(0);
  Unit* u = Summon(0, 1, 3, 2);
  // A maximum of 12 gives a heal with a fraction, and health 5 leaves room for it below the
  // maximum.
  u->unitAttr.maxHP = 12;
  u->currentHP = 5;
  Play(0, R"([{"class": "AuraEf庆功宴", "effectName": "庆功宴", "durationRound": 1}])");
  Play(0, R"([{"class": "AuraEf庆功宴", "effectName": "庆功宴", "durationRound": 3}])");
  ASSERT_EQ(CountName(b->buffEffects, "庆功宴"), 2);
  int money = b->moneyNum, influence = b->influence();
  // Raises the kill event directly, so no combat changes money or health beside the feast.
  M().Hub().CallUnitDestroyTargetUnitEffectEvent(0);
  // Two copies are in the list, yet the pay is 3 and not 6: the copies share one subscription.
  EXPECT_EQ(b->moneyNum, money + 3);
  EXPECT_EQ(b->influence(), influence + 3);
  EXPECT_EQ(u->currentHP, 7);  // 12 × 0.2 = 2.4 heals 2
  // Another player's kill is not the owner's feast.
  M().Hub().CallUnitDestroyTargetUnitEffectEvent(1);
  EXPECT_EQ(b->moneyNum, money + 3);
  EndTurn();
  EndTurn();  // the one-turn copy expires; the other still feasts
  ASSERT_EQ(CountName(b->buffEffects, "庆功宴"), 1);
  // The stocks are read again because the turns in between may have brought income of their own.
  money = b->moneyNum;
  M().Hub().CallUnitDestroyTargetUnitEffectEvent(0);
  // The expiry of one copy must not end the shared subscription while another copy is left.
  EXPECT_EQ(b->moneyNum, money + 3);
  // Four turn ends are two more turn starts of player 0. The copy with duration 3 has used one
  // already, so it runs out at the second of these.
  for (int i = 0; i < 4; ++i) EndTurn();
  ASSERT_EQ(CountName(b->buffEffects, "庆功宴"), 0);
  money = b->moneyNum;
  M().Hub().CallUnitDestroyTargetUnitEffectEvent(0);
  // With the last copy gone the subscription must be gone too, otherwise the kill would still pay.
  EXPECT_EQ(b->moneyNum, money);
}

TEST_F(GeneralEffects, ACardEveryThreeTurnStartsIsOneCardPerRoundWithThreePlayers) {
  StartMatch(3);
  for (int p = 0; p < 3; ++p) Found(p, 1 + 3 * p, 1 + 3 * p);
  // The effect refers to its reward by name, so the card is put into the data before the aura can
  // hand it out.
  AddCard("奖励", CardTier::铜, "[]");
  Play(0, R"([{"class": "AuraEf每x个回合获得一张卡", "effectName": "军械", "durationRound": -1,
               "cardDataSO": "奖励", "intervalRound": 3}])");
  const size_t hand = Board(0)->handCards.size();
  // The interval counts the turn starts of all players and not those of the owner. With three
  // players an interval of 3 is met once per round, so the hand grows by exactly one card each
  // time round.
  for (int round = 1; round <= 3; ++round) {
    for (int t = 0; t < 3; ++t) EndTurn();
    EXPECT_EQ(Board(0)->handCards.size(), hand + round);
  }
  // New cards go to the back of the hand, so the last one is the reward.
  EXPECT_EQ(Board(0)->handCards.back()->cardName, "奖励");
}

TEST_F(GeneralEffects, WarmongeringRaisesAttackOnceAndStopsGrowth) {
  StartMatch(2);
  City* city = Found(0, 2, 2);
  Found(1, 6, 6);
  Unit* a = Summon(0, 1, 3, 2);
  Unit* c = Summon(0, 1, 1, 2);
  // The attack values are chosen to give fractions: 3 × 1.35 = 4.05 and 7 × 1.35 = 9.45, which are
  // stored as 4 and 9.
  a->unitAttr.minAtk = 3;
  a->unitAttr.maxAtk = 7;
  c->unitAttr.minAtk = 7;
  Play(0, R"([{"class": "AuraEf穷兵黩武", "effectName": "穷兵黩武", "durationRound": 2}])");
  EXPECT_EQ(a->unitAttr.minAtk, 4);  // 4.05
  EXPECT_EQ(a->unitAttr.maxAtk, 9);  // 9.45
  EXPECT_EQ(c->unitAttr.minAtk, 9);
  // The flag on the board marks the buff as in force for this player.
  EXPECT_TRUE(Board(0)->QBDWBuff);
  Play(0, R"([{"class": "AuraEf穷兵黩武", "effectName": "穷兵黩武", "durationRound": 2}])");
  // A second copy must not multiply again; 4 × 1.35 = 5.4 would have given 5.
  EXPECT_EQ(a->unitAttr.minAtk, 4);
  const int money = Board(0)->moneyNum, food = city->foodNum, prod = city->productionNum;
  // Two turn ends lead back to player 0. A duration of 2 outlasts the first own turn start, so the
  // aura still holds when the stocks are compared and none of them may have grown.
  EndTurn();
  EndTurn();
  EXPECT_EQ(Board(0)->moneyNum, money);
  EXPECT_EQ(city->foodNum, food);
  EXPECT_EQ(city->productionNum, prod);
}

TEST_F(GeneralEffects, PacifismHalvesTowardZeroForAPlayerWithoutUnits) {
  StartMatch(2);
  City* city = Found(0, 2, 2);
  Found(1, 6, 6);
  Play(0, R"([{"class": "AuroEf和平主义", "effectName": "和平", "durationRound": -1}])");
  // The instance to test is the clone in the player's list, since the one in the card asset is
  // never applied itself. The list keeps ownership of it.
  auto* peace = dynamic_cast<AuroEf和平主义*>(Board(0)->buffEffects.back().get());
  ASSERT_TRUE(peace);
  // Five workers, one cell worth 2 food: foodNet is -3.
  for (TerritoryData* t : city->territorys) t->food = 0;
  city->territorys[0]->food = 2;
  ASSERT_EQ(city->foodNet(), -3);
  const int food = city->foodNum, prod = city->productionNum, money = Board(0)->moneyNum;
  // The speeds are read before the call, because they are what the halves are worked out from.
  const int prodSpeed = city->productionSpeed(), moneySpeed = Board(0)->moneySpeed();
  peace->和平主义(M(), 1);  // another player's turn: nothing
  EXPECT_EQ(city->foodNum, food);
  peace->和平主义(M(), 0);
  // C++ integer division cuts toward zero: -3 / 2 is -1. Rounding down would take 2 food instead.
  EXPECT_EQ(city->foodNum, food - 1);
  EXPECT_EQ(city->productionNum, prod + prodSpeed / 2);
  EXPECT_EQ(Board(0)->moneyNum, money + moneySpeed / 2);
  // A player with a unit gets nothing extra.
  Summon(0, 1, 3, 2);
  peace->和平主义(M(), 0);
  // The food still stands one below its start, so the second call added nothing once a unit
  // existed.
  EXPECT_EQ(city->foodNum, food - 1);
}

TEST_F(GeneralEffects, TheDefenceBlockAtTheMapEdgeCoversOnlyRealCellsAndGivesItAllBack) {
  StartMatch(2);
  Found(0, 2, 2);
  // Sets the target cell for the effects played next. Around the corner (0, 0) four cells of the
  // block exist: (0, 0), (1, 0), (0, 1) and (1, 1).
  Aim(0, 0);
  LogCapture log;
  Play(0, R"([{"class": "AuraEf对九宫格范围内领土施加防御加成", "effectName": "坚壁", "durationRound": 1, "value": 10}])");
  EXPECT_EQ(log.Count("克隆效果:AuraEffect"), 1u);
  // The value 10 is in hundredths, so each covered cell gains 0.1.
  EXPECT_FLOAT_EQ(Cell(0, 0)->defenseAdd, 0.1f);
  EXPECT_FLOAT_EQ(Cell(1, 1)->defenseAdd, 0.1f);
  // (2, 2) lies two steps from the centre and is outside the block.
  EXPECT_FLOAT_EQ(Cell(2, 2)->defenseAdd, 0.0f);
  auto* aura = dynamic_cast<AuraEf对九宫格范围内领土施加防御加成*>(Board(0)->buffEffects.back().get());
  ASSERT_TRUE(aura);
  // The aura lists all nine places of the block, including the five beyond the edge, so the size
  // of this list is not the number of cells that were changed.
  EXPECT_EQ(aura->Territorys().size(), 9u);
  // Remove is called directly, which tests the giving back without waiting for the duration to run
  // out.
  aura->Remove(M(), 0);
  EXPECT_NEAR(Cell(0, 0)->defenseAdd, 0.0f, 1e-6);
  EXPECT_NEAR(Cell(1, 0)->defenseAdd, 0.0f, 1e-6);
}

TEST_F(GeneralEffects, OccupationJoinsTheCityOfTheFirstOwnNeighbour) {
  // An open map 11 cells wide keeps the two cities apart, with column 3 free between their lands.
  StartMatch(2, {"...........", "...........", "...........", "...........", "..........."});
  City* west = Found(0, 1, 2);
  City* east = Found(0, 5, 2);
  // (3, 2) touches the first city at -x (2, 2) and the second at +x (4, 2): +x comes first.
  Aim(3, 2);
  Play(0, R"([{"class": "Action占领领土"}])");
  // The cell goes to one city, the first found in the order of directions, although both belong to
  // the same player. A changed order of directions would change the owner here.
  EXPECT_EQ(Cell(3, 2)->belongCity, east);
  EXPECT_NE(Cell(3, 2)->belongCity, west);
  // Without an own neighbour nothing happens.
  Aim(9, 0);
  Play(0, R"([{"class": "Action占领领土"}])");
  // (9, 0) is beyond the land of both cities, so it stays without a city.
  EXPECT_EQ(Cell(9, 0)->belongCity, nullptr);
}

TEST_F(GeneralEffects, ResourceAndOutputBonusesFindTheirCityOrDoNothing) {
  StartMatch(2);
  City* city = Found(1, 4, 4);
  LogCapture log;
  // A city bonus aimed at another player's city goes to that city's owner.
  const int food = city->foodNum;
  // The city is found from the aimed cell and not from the player of the card: player 0 plays,
  // player 1's city is fed.
  Aim(4, 4);
  Play(0, R"([{"class": "OnceEf资源加成", "increaseNum": 3, "type": "食物_城市", "isCity": true}])");
  EXPECT_EQ(city->foodNum, food + 3);
  Aim(0, 0);
  Play(0, R"([{"class": "OnceEf资源加成", "increaseNum": 3, "type": "食物_城市", "isCity": true}])");
  // No city at the target is an ordinary case: the effect logs the cell and gives nothing.
  EXPECT_TRUE(log.Contains("格子：(0, 0, 0) 处没有城市！"));
  // Three times the territory's output: food and production to its city, money to the player.
  TerritoryData* t = Cell(5, 4);
  // Read only now, because the bonus above has already changed the city's food.
  const int prod = city->productionNum, money = Board(1)->moneyNum, food2 = city->foodNum;
  Aim(5, 4);
  Play(1, R"([{"class": "OnceEf获得领土对应倍数产出的资源", "multiply": 3}])");
  EXPECT_EQ(city->productionNum, prod + 3 * t->production);
  EXPECT_EQ(Board(1)->moneyNum, money + 3 * t->money);
  // The food stock wraps at 10: with 9 in stock, a gain of 6 makes 15 and leaves 5. A plain sum
  // would fail for such values.
  EXPECT_EQ(city->foodNum, (food2 + 3 * t->food) % 10);
  Aim(0, 0);
  const int money0 = Board(0)->moneyNum;
  Play(0, R"([{"class": "OnceEf获得领土对应倍数产出的资源", "multiply": 3}])");
  // A cell that belongs to nobody pays nobody, not even the player who aimed at it.
  EXPECT_EQ(Board(0)->moneyNum, money0);
}

TEST_F(GeneralEffects, AGivenCardIsAUnitForAComputerPlayer) {
  // The second flag makes player 1 a computer player.
  StartMatch(2, {}, {false, true});
  Found(0, 2, 2);
  Found(1, 6, 6);
  AddCard("名将卡", CardTier::金, "[]");
  // The effect names both a card and a unit, because the same asset serves human and computer
  // players and the kind of player decides which of the two is used.
  const std::string effect =
      R"([{"class": "OnceEf指定获得一张手牌", "cardDataSO": "名将卡", "unitDataSO": "名将"}])";
  Play(0, effect);
  Play(1, effect);
  ASSERT_EQ(Board(0)->handCards.size(), 1u);
  EXPECT_EQ(Board(0)->handCards[0]->cardName, "名将卡");
  // The computer player gets the unit instead of the card, not in addition to it.
  EXPECT_TRUE(Board(1)->handCards.empty());
  ASSERT_EQ(Board(1)->units.size(), 1u);
  EXPECT_EQ(Board(1)->units[0]->unitDataSO->unitName, "名将");
  // Resident cards pile up, one entry per application.
  Play(0, R"([{"class": "OnceEf往常驻卡池添加卡牌", "cardDataSO": "名将卡"}])");
  Play(0, R"([{"class": "OnceEf往常驻卡池添加卡牌", "cardDataSO": "名将卡"}])");
  EXPECT_EQ(Board(0)->permanentCards.size(), 2u);
}

TEST_F(GeneralEffects, AUnitBonusAuraIsGivenBackUnlessTheUnitDied) {
  StartMatch(2);
  Found(0, 2, 2);
  Unit* u = Summon(0, 1, 3, 2);
  // The aura finds its unit through the aimed cell, so the aim must match the cell of the summon.
  Aim(3, 2);
  Play(0, R"([{"class": "AuraEf单位加成", "effectName": "鼓舞", "durationRound": 1,
               "unitAttr": {"minAtk": 5, "maxAtk": 5, "maxHP": 20}}])");
  // The unit has 9 minimum attack and 25 health at first: 9 + 5 = 14 and 25 + 20 = 45.
  EXPECT_EQ(u->unitAttr.minAtk, 14);
  EXPECT_EQ(u->currentHP, 45);
  Board(0)->buffEffects.back()->Remove(M(), 0);
  EXPECT_EQ(u->unitAttr.minAtk, 9);
  // Taking the bonus back lowers current health as well, 45 - 20 = 25, so the aura leaves no
  // healing behind.
  EXPECT_EQ(u->currentHP, 25);
  Play(0, R"([{"class": "AuraEf单位加成", "effectName": "鼓舞", "durationRound": 1,
               "unitAttr": {"minAtk": 5, "maxAtk": 5, "maxHP": 20}}])");
  u->UnitDie();
  Runtime::Get().Frame(0);  // the unit is freed at the end of the frame
  Board(0)->buffEffects.back()->Remove(M(), 0);  // must not touch the freed unit
  // There is no value left to compare; the test passes by getting past the removal without a
  // crash.
  SUCCEED();
}

}  // namespace
}  // namespace tx::testing
