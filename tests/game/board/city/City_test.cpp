// A city's land and people, and its turn: food, growth and loss, production, stability, health.
#include "game/board/city/City.h"

#include <climits>

#include "game/BoardFixture.h"
#include "game/match/EventRecorder.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

class CityTest : public BoardFixture {
 protected:
  // A city on (3, 3) of an open plain field, player 0.
  City* PlainCity() {
    StartMatch(OpenField(), {false, false});
    return Found(0, 3, 3);
  }
};

TEST_F(CityTest, FoundingTakesTheNeighboursAndPlacesFivePeopleInOrder) {
  City* city = PlainCity();
  // Own cell (2 places: 1 + the kind's bonus), then +x, (+x, −y), −y get one each.
  ASSERT_EQ(city->territorys.size(), 9u);
  EXPECT_EQ(city->territorys[0], Cell(3, 3));
  const std::vector<std::pair<V3Int, int>> expected = {
      {{3, 3}, 2}, {{4, 3}, 1}, {{4, 2}, 1}, {{3, 2}, 1}, {{2, 2}, 0}, {{2, 3}, 0}, {{2, 4}, 0}, {{3, 4}, 0}, {{4, 4}, 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(M().Map().GetVector3Int(city->territorys[i]), expected[i].first);
    EXPECT_EQ(city->territorys[i]->people, expected[i].second) << i;
    EXPECT_EQ(city->territorys[i]->belongCity, city);
    EXPECT_EQ(city->territorys[i]->playerID, 0);
  }
  EXPECT_EQ(city->freePeopleNum, 0);
  EXPECT_EQ(city->peopleNum(), 5);
  EXPECT_EQ(city->currentHP, 150);
  EXPECT_EQ(city->stabilityNum, 10);
  EXPECT_EQ(city->stabilityMax, 10);
  EXPECT_TRUE(city->isCapital);
  // Own cell: food 2 + 1 per worker; plains 2 food, 1 production, 1 money.
  EXPECT_EQ(Cell(3, 3)->food, 3);
  EXPECT_EQ(city->foodSpeed(), 3 * 2 + 2 * 3);
  EXPECT_EQ(city->productionSpeed(), 5);
  EXPECT_EQ(city->moneySpeed(), 5);
  EXPECT_EQ(city->foodNet(), 12 - 5);
  EXPECT_EQ(city->foodConsum(), 5);
}

TEST_F(CityTest, ImpassableNeighboursStayOutAndOtherOwnersLoseTheirCells) {
  StartMatch({".....", ".~M..", ".....", "....."}, {false, false});
  City* first = Found(1, 4, 3);
  City* city = Found(0, 1, 2);
  EXPECT_EQ(city->territorys.size(), 7u);  // 9 minus water and mountains
  EXPECT_EQ(Cell(2, 3)->belongCity, city);
  EXPECT_EQ(Cell(1, 1)->belongCity, nullptr);
  EXPECT_EQ(Cell(1, 1)->playerID, -1);
  // A neighbour is taken whatever its owner: the other city keeps it listed, the cell changes hands.
  EXPECT_EQ(Cell(3, 3)->belongCity, first);
}

TEST_F(CityTest, GrowthFillsTerritoriesInOrderThenFreePeople) {
  City* city = PlainCity();
  city->PeopleGrowth(5);  // fills (2,2) … (4,4)
  EXPECT_EQ(city->freePeopleNum, 0);
  city->PeopleGrowth(2);
  EXPECT_EQ(city->freePeopleNum, 2);
  EXPECT_EQ(city->peopleNum(), 12);
  city->PeopleGrowth(0);
  city->PeopleGrowth(-3);
  EXPECT_EQ(city->peopleNum(), 12);
  // Workers go before idle people, first territory first.
  city->PeopleLoss(1);
  EXPECT_EQ(Cell(3, 3)->people, 1);
  EXPECT_EQ(city->freePeopleNum, 2);
  city->PeopleLoss(20);
  EXPECT_EQ(city->peopleNum(), 0);
  EXPECT_EQ(city->freePeopleNum, 0);  // an empty city loses nobody more
}

TEST_F(CityTest, FoodChangeKeepsTheStoreWithinNine) {
  City* city = PlainCity();
  struct Case { int store, change, storeAfter, peopleAfter; };
  const Case cases[] = {{0, 25, 5, 7}, {3, -12, -9, 5}, {3, -14, -1, 4}, {9, 1, 0, 6}, {-9, -1, 0, 4}, {0, 0, 0, 5}};
  for (const Case& c : cases) {
    for (auto* t : city->territorys) t->people = 0;
    city->freePeopleNum = 0;
    city->PeopleGrowth(5);
    city->foodNum = c.store;
    city->FoodChange(c.change);
    EXPECT_EQ(city->foodNum, c.storeAfter) << c.store << " " << c.change;
    EXPECT_EQ(city->peopleNum(), c.peopleAfter) << c.store << " " << c.change;
  }
}

TEST_F(CityTest, HungryCityLosesAPersonAndStability) {
  City* city = PlainCity();
  // foodNet −3: three more idle mouths than the land feeds, on a store of −8.
  city->freePeopleNum = 10;
  city->foodNum = -8;
  ASSERT_EQ(city->foodNet(), -3);
  city->ResourceGrowth();
  EXPECT_EQ(city->foodNum, -1);
  EXPECT_EQ(city->peopleNum(), 14);
  EXPECT_EQ(Cell(3, 3)->people, 1);  // a worker left, not an idle person
  EXPECT_EQ(city->stabilityNum, 9);
  // Production is counted with the workers left after the loss.
  EXPECT_EQ(city->productionNum, 4);
}

TEST_F(CityTest, UnrestWearsDownAHealthyCityOnly) {
  City* city = PlainCity();
  city->freePeopleNum = 20;  // food runs short every turn
  city->foodNum = -5;
  city->currentHP = 120;
  city->stabilityNum = 8;
  city->ResourceGrowth();  // store stays below 0: stability 7, health 120 − 15
  EXPECT_EQ(city->stabilityNum, 7);
  EXPECT_EQ(city->currentHP, 105);
  city->ResourceGrowth();  // stability 6: −20
  EXPECT_EQ(city->stabilityNum, 6);
  EXPECT_EQ(city->currentHP, 85);
  city->ResourceGrowth();  // below 100: nothing more
  EXPECT_EQ(city->currentHP, 85);
}

TEST_F(CityTest, StabilityDamageAndCountdowns) {
  City* city = PlainCity();
  city->StabilityMaxChange(-4);
  EXPECT_EQ(city->stabilityNum, 6);
  EXPECT_EQ(city->stabilityMax, 6);
  city->StabilityMaxChange(4);
  EXPECT_EQ(city->stabilityNum, 10);
  city->stabilityNum = 8;
  city->StabilityChange(5);
  EXPECT_EQ(city->stabilityNum, 10);
  city->StabilityChange(-30);
  EXPECT_EQ(city->stabilityNum, 0);
  city->StabilityMaxChange(-20);  // a maximum below 0 leaves stability at 0
  EXPECT_EQ(city->stabilityNum, 0);

  bool died = true;
  city->currentHP = 100;
  city->Damage(30, died);
  EXPECT_FALSE(died);
  EXPECT_EQ(city->currentHP, 70);
  city->currentHP = 40;
  city->Damage(50, died);
  EXPECT_TRUE(died);
  EXPECT_EQ(city->currentHP, 38);  // a quarter of 150, rounded up
  city->ProductionChange(-7);
  EXPECT_EQ(city->productionNum, -7);

  city->freePeopleNum = 0;
  city->foodNum = 4;
  for (auto* t : city->territorys) t->food = 0;
  Cell(4, 3)->food = 9;  // 9 food for 5 people: +4
  ASSERT_EQ(city->foodNet(), 4);
  EXPECT_EQ(city->TurnsToPeopleChange(), 2);  // ⌈(10 − 4) / 4⌉
  Cell(4, 3)->food = 1;  // −4
  city->foodNum = -4;
  ASSERT_EQ(city->foodNet(), -4);
  EXPECT_EQ(city->TurnsToPeopleChange(), 2);  // ⌈(−10 + 4) / −4⌉
  Cell(4, 3)->food = 5;
  EXPECT_EQ(city->TurnsToPeopleChange(), 0);
}

// Stores and outputs that grow during a match stop at the end of the 32-bit range instead of
// wrapping round; a huge food store turns into people at once.
TEST_F(CityTest, GrowingNumbersStopAtTheEndOfTheRange) {
  City* city = PlainCity();
  city->productionNum = INT_MAX - 3;
  city->ProductionChange(10);
  EXPECT_EQ(city->productionNum, INT_MAX);
  city->ProductionChange(INT_MIN);
  city->ProductionChange(INT_MIN);
  EXPECT_EQ(city->productionNum, INT_MIN);
  city->StabilityMaxChange(INT_MAX);
  city->StabilityMaxChange(INT_MAX);
  EXPECT_EQ(city->stabilityMax, INT_MAX);
  EXPECT_EQ(city->stabilityNum, INT_MAX);
  Cell(3, 3)->food = 1000000;
  Cell(3, 3)->people = 10000;
  Cell(3, 3)->money = 1000000;
  Cell(3, 3)->production = 1000000;
  EXPECT_EQ(city->foodSpeed(), INT_MAX);
  EXPECT_EQ(city->moneySpeed(), INT_MAX);
  EXPECT_EQ(city->productionSpeed(), INT_MAX);
  EXPECT_GT(city->foodNet(), 0);
  city->foodNum = 5;
  city->freePeopleNum = 0;
  const int before = city->peopleNum();
  city->FoodChange(INT_MAX);
  EXPECT_EQ(city->foodNum, int((5LL + INT_MAX) % 10));
  EXPECT_EQ(city->peopleNum(), before + int((5LL + INT_MAX) / 10));
  city->freePeopleNum = INT_MAX;
  city->PeopleGrowth(5);
  EXPECT_EQ(city->freePeopleNum, INT_MAX);
  EXPECT_EQ(city->peopleNum(), INT_MAX);
}

TEST_F(CityTest, EveryChangeIsAnnounced) {
  City* city = PlainCity();
  testing::EventRecorder heard(M().Events());
  city->FoodChange(1);
  EXPECT_GT(heard.Count("city resources"), 0);
  city->StabilityChange(-1);
  EXPECT_EQ(heard.Count("city bars"), 1);
  bool died;
  city->Damage(1, died);
  EXPECT_EQ(heard.Count("city bars"), 2);
  TerritoryData extra(-1, Cell(0, 0)->territoryDataSO);
  city->AddTerritory(&extra);
  EXPECT_EQ(heard.Count("city border"), 1);
  city->RemoveTerritory(&extra);
  EXPECT_EQ(heard.Count("city border"), 2);
  EXPECT_EQ(extra.playerID, -1);
  EXPECT_EQ(extra.belongCity, nullptr);
  EXPECT_EQ(city->territorys.size(), 9u);
}

}  // namespace
}  // namespace tx
