// The shared board changes of effects: resources, territory outputs, unit bonuses, badges and
// terrain changes.
#include "game/effect/EffectSupMethods.h"

#include <climits>

#include "game/effect/CardsFixture.h"

namespace tx::testing {
namespace {

// Adds nothing to the fixture; a class of its own gives these tests their own suite name.
class EffectSupport : public CardsFixture {};

TEST_F(EffectSupport, ResourceChangesReachTheBoardOrTheCity) {
  StartMatch(2);
  City* city = Found(0, 3, 3);
  PlayerBoard* b = Board(0);
  LogCapture log;
  // Starting stocks are read after the founding, so the checks compare differences and do not
  // depend on what a new city or player begins with.
  const int money = b->moneyNum, people = city->peopleNum(), prod = city->productionNum;
  EffectSupMethods::ResourceChangeHandle(M(), 0, 4, DataType::金钱_国家);
  EffectSupMethods::ResourceChangeHandle(M(), 0, 2, DataType::人口_城市, city);
  EffectSupMethods::ResourceChangeHandle(M(), 0, 3, DataType::生产力_城市, city);
  EffectSupMethods::ResourceChangeHandle(M(), 0, 1, DataType::金钱增速_国家);
  EffectSupMethods::ResourceChangeHandle(M(), 0, 3, DataType::稳定度上限_城市, city);
  EffectSupMethods::ResourceChangeHandle(M(), 0, -5, DataType::稳定度_城市, city);
  EXPECT_EQ(b->moneyNum, money + 4);
  EXPECT_EQ(city->peopleNum(), people + 2);
  EXPECT_EQ(city->productionNum, prod + 3);
  EXPECT_EQ(b->moneySpeedFixed, 1);
  EXPECT_EQ(city->stabilityMax, 13);
  // 13 - 5 = 8: the loss is counted from a stability of 13, the cap as raised by the line before
  // it.
  EXPECT_EQ(city->stabilityNum, 8);
  // A city resource without a city, or a type outside the list, changes nothing.
  EffectSupMethods::ResourceChangeHandle(M(), 0, 5, DataType::食物_城市, nullptr);
  // The missing city is reported once and the call returns without using the null pointer.
  EXPECT_EQ(log.Count("城市为空"), 1u);
  // The factory refuses 9 as out of range when it is read from JSON, so a cast is needed to bring
  // such a value here.
  EffectSupMethods::ResourceChangeHandle(M(), 0, 5, static_cast<DataType>(9), city);
  EXPECT_EQ(b->moneyNum, money + 4);
}

TEST_F(EffectSupport, DefenceBonusesAreHundredthsBothWays) {
  StartMatch(2);
  TerritoryData* t = Cell(1, 1);
  // The amount is a whole number of hundredths: 5 becomes 0.05.
  EffectSupMethods::TerritoryProduceAdditionHandle(M(), {1, 1, 0}, 5, TerritoryDataType::防御系数);
  EXPECT_FLOAT_EQ(t->defenseAdd, 0.05f);
  EffectSupMethods::TerritoryProduceAdditionHandle(M(), {1, 1, 0}, -5, TerritoryDataType::防御系数);
  EffectSupMethods::TerritoryProduceAdditionHandle(M(), {1, 1, 0}, -5, TerritoryDataType::防御系数);
  // +5, -5 and -5 add up to -5, so the bonus goes to -0.05 and does not stop at zero. The float
  // sums may leave a rounding rest, hence the tolerance.
  EXPECT_NEAR(t->defenseAdd, -0.05f, 1e-6);
  const int food = t->food;
  EffectSupMethods::TerritoryProduceAdditionHandle(M(), {1, 1, 0}, 2, TerritoryDataType::食物);
  // Outputs, unlike defence, take the amount as it is: 2 means 2 food.
  EXPECT_EQ(t->food, food + 2);
}

TEST_F(EffectSupport, BadgesJoinOrClimbUpToGold) {
  StartMatch(2);
  Found(0, 3, 3);
  // The expected tiers agree with adding ranks counted from bronze as 0, silver 1 and gold 2, and
  // stopping at gold: silver on silver is 1 + 1 = 2, gold, while bronze on bronze stays bronze. A
  // special badge joined with bronze also ends at gold.
  struct Case {
    BadgeTier existing, added, expected;
  } cases[] = {{BadgeTier::铜, BadgeTier::铜, BadgeTier::铜},
               {BadgeTier::银, BadgeTier::银, BadgeTier::金},
               {BadgeTier::金, BadgeTier::银, BadgeTier::金},
               {BadgeTier::铜, BadgeTier::银, BadgeTier::银},
               {BadgeTier::特殊, BadgeTier::铜, BadgeTier::金}};
  for (const Case& c : cases) {
    Unit* u = Summon(0, 1, 4, 3);
    ASSERT_TRUE(u);
    // The unrelated badge stands first, so the merge has to find its partner by name and not
    // simply take the first entry.
    u->equippedBadges = {EquippedBadge("重甲", BadgeTier::铜), EquippedBadge("军团", c.existing)};
    EffectSupMethods::AddUnitBadge(u, EquippedBadge("军团", c.added));
    // A badge of the same name changes the tier in place; the count stays at two.
    ASSERT_EQ(u->equippedBadges.size(), 2u);
    EXPECT_EQ(u->equippedBadges[1].tier, c.expected);
    EffectSupMethods::AddUnitBadge(u, EquippedBadge("凯旋", BadgeTier::银));
    // A name the unit does not carry yet is appended at the end with its own tier.
    ASSERT_EQ(u->equippedBadges.size(), 3u);
    EXPECT_EQ(u->equippedBadges[2], EquippedBadge("凯旋", BadgeTier::银));
    // The next row summons on the same cell (4, 3), so this unit is killed, and the due routines
    // and one frame are run to finish its removal first.
    u->UnitDie();
    M().RunDueRoutines();
    Runtime::Get().Frame(0);
  }
}

TEST_F(EffectSupport, AttributeBonusesMoveHealthAndMayTakeItBelowZero) {
  StartMatch(2);
  Found(0, 3, 3);
  Unit* u = Summon(0, 1, 4, 3);
  LogCapture log;
  EffectSupMethods::UnitAttrAdditionHandle(M(), u, UnitAttr(1, 2, 1, 10, 1));
  // The unit starts at (9, 15, 1, 25, 3), so each value shown is that base plus the bonus, for
  // example 15 + 2 = 17.
  EXPECT_EQ(u->unitAttr, UnitAttr(10, 17, 2, 35, 4));
  // Current health rises together with the maximum, 25 + 10 = 35, so a unit at full health stays
  // at full health.
  EXPECT_EQ(u->currentHP, 35);
  u->currentHP = 6;
  EffectSupMethods::UnitAttrRemoveHandle(M(), u, UnitAttr(1, 2, 1, 10, 1));
  EXPECT_EQ(u->unitAttr, UnitAttr(9, 15, 1, 25, 3));
  // Removal takes the same 10 from current health: 6 - 10 = -4. The helper neither stops at zero
  // nor lifts the result to 1.
  EXPECT_EQ(u->currentHP, -4);
  EffectSupMethods::UnitAttrAdditionHandle(M(), nullptr, UnitAttr());
  EffectSupMethods::UnitAttrRemoveHandle(M(), nullptr, UnitAttr());
  // Addition and removal each report a null unit with a message of their own and return.
  EXPECT_EQ(log.Count("单位属性加成：传入单位为空"), 1u);
  EXPECT_EQ(log.Count("单位属性移除：传入单位为空"), 1u);
}

// Bonuses stacked without end stop at the end of the 32-bit range instead of wrapping round.
TEST_F(EffectSupport, StackedBonusesStopAtTheEndOfTheRange) {
  StartMatch(2);
  Unit* u = Summon(0, 1, 2, 2);
  ASSERT_NE(u, nullptr);
  // Adding this even once to positive attributes would overflow int, which is undefined behaviour
  // in C++, so the helper must limit the sum and not rely on wrapping.
  const UnitAttr big(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
  EffectSupMethods::UnitAttrAdditionHandle(M(), u, big);
  EffectSupMethods::UnitAttrAdditionHandle(M(), u, big);
  EXPECT_EQ(u->unitAttr, UnitAttr(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX));
  EXPECT_EQ(u->currentHP, INT_MAX);
  EffectSupMethods::UnitAttrRemoveHandle(M(), u, big);
  EffectSupMethods::UnitAttrRemoveHandle(M(), u, big);
  // Three removals are needed to reach the lower end: from INT_MAX the first gives 0, the second
  // -INT_MAX, which is INT_MIN + 1, and the third would pass below the range and stops at INT_MIN.
  EffectSupMethods::UnitAttrRemoveHandle(M(), u, big);
  EXPECT_EQ(u->unitAttr.maxHP, INT_MIN);
  // An output that started at zero would land exactly on INT_MAX the first time, so repeated
  // additions are what prove the stop.
  for (int i = 0; i < 3; ++i)
    for (TerritoryDataType type : {TerritoryDataType::食物, TerritoryDataType::生产力, TerritoryDataType::金钱})
      EffectSupMethods::TerritoryProduceAdditionHandle(M(), {1, 1, 0}, INT_MAX, type);
  EXPECT_EQ(Cell(1, 1)->food, INT_MAX);
  EXPECT_EQ(Cell(1, 1)->production, INT_MAX);
  EXPECT_EQ(Cell(1, 1)->money, INT_MAX);
  for (int i = 0; i < 3; ++i) EffectSupMethods::ResourceChangeHandle(M(), 0, INT_MAX, DataType::金钱增速_国家);
  EXPECT_EQ(Board(0)->moneySpeedFixed, INT_MAX);
}

TEST_F(EffectSupport, ANewTerrainResetsTheOutputsAndKeepsTheRest) {
  StartMatch(2);
  Found(0, 3, 3);
  TerritoryData* t = Cell(4, 4);
  // The extra food and the defence bonus are set up as opposites: the first must be lost with the
  // old terrain, the second must survive.
  t->food += 5;
  t->defenseAdd = 0.1f;
  const int people = t->people;
  // The entry is picked by its position in the data list; the next check confirms that it is
  // woodland, so a reordered list fails there first.
  EffectSupMethods::ChangeTerritoryShape(M(), {4, 4, 0}, DataManager::Instance()->territoryDataSOs[3]);
  EXPECT_EQ(t->territoryDataSO->territoryType, TerritoryType::树林);
  // The outputs are replaced by the base values of the new terrain, so the 5 extra food is gone
  // and not carried over.
  EXPECT_EQ(t->food, 1);
  EXPECT_EQ(t->production, 2);
  EXPECT_EQ(t->money, 0);
  // Defence bonuses are taken back later by the auras that gave them. Resetting 0.1 to 0 here
  // would leave the cell at -0.1 after such a removal.
  EXPECT_FLOAT_EQ(t->defenseAdd, 0.1f);
  EXPECT_EQ(t->people, people);
  // The drawn tile has to change along with the data, or the map would show the old terrain.
  EXPECT_EQ(M().Map().territoryTilemap.GetTile({4, 4, 0}), "images/terrain/树林");
}

}  // namespace
}  // namespace tx::testing
