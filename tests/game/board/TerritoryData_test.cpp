// A cell's outputs, the bonuses of cities and buildings, and the four placement tests.
#include "game/board/TerritoryData.h"

#include "game/BoardFixture.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

class Territory : public BoardFixture {};

TEST_F(Territory, NewTerritoryCopiesTheTerrainsOutputs) {
  TerritoryDataSO so;
  so.foodProduce = 2;
  so.productionProduce = 1;
  so.moneyProduce = 0;
  TerritoryData t(-1, &so);
  EXPECT_EQ(t.food, 2);
  EXPECT_EQ(t.production, 1);
  EXPECT_EQ(t.money, 0);
  EXPECT_EQ(t.peopleMax, 1);
  EXPECT_EQ(t.people, 0);
  EXPECT_EQ(t.defenseAdd, 0);
  EXPECT_FALSE(t.city || t.unit || t.belongCity || t.buildingSlot);
}

TEST_F(Territory, RemovingABuildingSendsSurplusWorkersToTheCity) {
  StartMatch(OpenField(), {false, false});
  City* city = Found(0, 3, 3);
  TerritoryData* t = Cell(4, 3);  // the first neighbour, one worker
  BuildingDataSO so;
  so.buildingName = "工坊";
  so.workPeopleMaxAdd = 2;
  so.productionAdd = 3;
  t->buildingSlot = std::make_unique<Building>();
  t->buildingSlot->Init(&so);
  t->ApplyBuildingProduceBonus(t->buildingSlot.get());
  EXPECT_EQ(t->peopleMax, 3);
  EXPECT_EQ(t->production, 4);
  t->people = 3;
  const int freeBefore = city->freePeopleNum;
  t->RemoveBuildingProduceBonus(t->buildingSlot.get());
  EXPECT_EQ(t->peopleMax, 1);
  EXPECT_EQ(t->people, 1);
  EXPECT_EQ(t->production, 1);
  EXPECT_EQ(city->freePeopleNum, freeBefore + 2);
}

TEST_F(Territory, PlacementTests) {
  StartMatch({"........", "........", "...M....", "........", "........", "........"}, {false, false});
  City* city = Found(1, 0, 0);
  ASSERT_NE(city, nullptr);
  // Player 1 owns x ≤ 1, y ≤ 1. Two cells from it a city is refused, three cells away allowed.
  EXPECT_FALSE(Cell(3, 0)->CheckCanBuildCity());
  EXPECT_TRUE(Cell(4, 0)->CheckCanBuildCity());
  EXPECT_FALSE(Cell(0, 3)->CheckCanBuildCity());
  EXPECT_TRUE(Cell(0, 4)->CheckCanBuildCity());
  // Off-map cells in the square do not block; an owned cell blocks itself.
  EXPECT_TRUE(Cell(7, 5)->CheckCanBuildCity());
  EXPECT_FALSE(Cell(1, 1)->CheckCanBuildCity());
  EXPECT_FALSE(Cell(3, 2)->CheckCanBuildCity());  // mountains

  EXPECT_FALSE(Cell(0, 0)->CheckCanSummonUnit());  // a city even without a unit
  EXPECT_TRUE(Cell(1, 0)->CheckCanSummonUnit());
  EXPECT_FALSE(Cell(3, 2)->CheckCanSummonUnit());
  EXPECT_FALSE(Cell(0, 0)->CheckCanBuilding());
  EXPECT_FALSE(Cell(3, 2)->CheckCanBuilding());

  BuildingDataSO farm;
  farm.canBuildTerritory = {TerritoryType::平原};
  BuildingDataSO mine;
  mine.canBuildTerritory = {TerritoryType::丘陵};
  TerritoryData* t = Cell(5, 5);
  EXPECT_TRUE(t->CheckCanBuildingOn(&farm));
  EXPECT_FALSE(t->CheckCanBuildingOn(&mine));
  t->buildingSlot = std::make_unique<Building>();
  t->buildingSlot->Init(&mine);
  EXPECT_FALSE(t->CheckCanBuildingOn(&farm));
  EXPECT_FALSE(t->CheckCanBuilding());
}

}  // namespace
}  // namespace tx
