// The target sets of pointed cards and of the computer players' claiming.
#include "game/tool/辅助算法/GetTargetV3Int.h"

#include "game/board/building/Building.h"
#include "game/board/unit/UnitTestFixture.h"

namespace tx::testing {
namespace {

// Every test starts on the same map with two players and no city or unit, so a test must found its
// own city before territory-based sets have anything in them.
class TargetSets : public UnitTest {
 protected:
  void SetUp() override {
    // Overriding SetUp replaces the base version, so gtest runs the base setup only through this
    // explicit call.
    UnitTest::SetUp();
    // The city at (1, 1) claims the 3 × 3 block except the water at (2, 2).
    Map({"...~.",
         "..~..",
         ".....",
         "....."});
    Players({false, false});
  }
};

// Only cells sharing an edge with the territory count: (3, 2) and (2, 3) touch it just at the
// corners of (2, 1) and (1, 2), so they are absent from the expected set.
TEST_F(TargetSets, NeutralNeighboursArePassableAndListedOnce) {
  EXPECT_TRUE(GetTargetV3Int::GetCanOccupyV3IntList(M(), 0).empty());  // no city yet
  Found(0, V3Int(1, 1));
  Summon(1, infantry, V3Int(3, 1));  // a unit on a neutral cell does not exclude it
  V3IntSet set = GetTargetV3Int::GetCanOccupyV3IntList(M(), 0);
  EXPECT_EQ(set, (V3IntSet{{3, 1}, {3, 0}, {0, 3}, {1, 3}}));
  EXPECT_FALSE(set.Contains(V3Int(2, 2)));  // water next to the land
  // The message pins the order in which the cells are listed, so a change in how the territory is
  // walked can fail here.
  EXPECT_TRUE(log.Contains("获取可占领中立领土的V3Int列表：(3, 1, 0),(3, 0, 0),(0, 3, 0),(1, 3, 0)"));
  // With a single city, the search by city and the search by player must agree.
  EXPECT_EQ(GetTargetV3Int::GetCanOccupyV3IntListByCity(M(), V3Int(1, 1)), set);
}

TEST_F(TargetSets, BuildingSummoningAndTerritorySetsFollowTheCellTests) {
  BuildingDataSO farm;
  farm.buildingName = "农田";
  farm.canBuildTerritory = {TerritoryType::平原};
  const BuildingDataSO* farmSO = &DataManager::Instance()->AddBuilding(farm);
  BuildingDataSO nowhere;
  nowhere.buildingName = "空中楼阁";
  const BuildingDataSO* nowhereSO = &DataManager::Instance()->AddBuilding(nowhere);
  Found(0, V3Int(1, 1));
  // BuildingOn takes no cell, so the target cell has to be set before the call.
  players->targetVector3Int = V3Int(0, 0);
  players->BuildingOn(0, farmSO);
  Summon(0, infantry, V3Int(2, 1));

  V3IntSet build = GetTargetV3Int::GetV3IntListWithoutBuildingOrCity(M(), 0);
  V3IntSet summon = GetTargetV3Int::GetSummonV3IntList(M(), 0);
  V3IntSet all = GetTargetV3Int::GetMyTerritoryV3IntList(M(), 0);
  EXPECT_FALSE(build.Contains(V3Int(1, 1)));
  EXPECT_FALSE(summon.Contains(V3Int(1, 1)));
  EXPECT_TRUE(all.Contains(V3Int(1, 1)));
  EXPECT_FALSE(build.Contains(V3Int(0, 0)));  // holds a building
  EXPECT_TRUE(summon.Contains(V3Int(0, 0)));
  EXPECT_TRUE(build.Contains(V3Int(2, 1)));
  EXPECT_FALSE(summon.Contains(V3Int(2, 1)));  // holds a unit
  // Nine cells less the water; those holding the city, the building and the unit still count.
  EXPECT_EQ(all.size(), 8u);
  // Equality holds only while each free owned cell is 平原, the one terrain the farm accepts.
  EXPECT_EQ(GetTargetV3Int::GetCanBuildingV3IntList(M(), 0, farmSO), build);
  EXPECT_TRUE(GetTargetV3Int::GetCanBuildingV3IntList(M(), 0, nowhereSO).empty());
  EXPECT_EQ(GetTargetV3Int::GetMyCityV3IntList(M(), 0), (V3IntSet{{1, 1}}));
  EXPECT_EQ(GetTargetV3Int::GetAllMyUnitV3IntList(M(), 0), (V3IntSet{{2, 1}}));
  EXPECT_TRUE(GetTargetV3Int::GetAllMyUnitV3IntList(M(), 1).empty());
  EXPECT_TRUE(GetTargetV3Int::GetSummonV3IntList(M(), 1).empty());
  EXPECT_TRUE(GetTargetV3Int::ForRangeType(M(), 0, RangeType::无, nullptr).empty());
  EXPECT_TRUE(log.Contains("无施法范围，卡牌配置有误"));
  // Despite its name, this range type also leaves out cells holding units, such as (2, 1).
  EXPECT_EQ(GetTargetV3Int::ForRangeType(M(), 0, RangeType::己方领土_无城市, nullptr), summon);
}

}  // namespace
}  // namespace tx::testing
