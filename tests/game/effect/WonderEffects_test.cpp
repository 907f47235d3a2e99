// The wonders: the great wall's influence and defence per wall, the temple flag, the irrigation
// works' plains and the colosseum's bonus for the owner's new units.
#include "CardsFixture.h"
#include "game/manager/UnitActionManager.h"

namespace tx::testing {
namespace {

// Creates wonders from small JSON effect lists, puts them up through the player actions and reads
// the results back from boards, cells and units. A test starts a match and founds a city first,
// then registers a building with Wonder and places it with Build. The order of building, occupying
// and summoning is what is under test: some effects reach only what exists at that moment, others
// only what comes later.
class WonderEffects : public CardsFixture {
 protected:
  // The terrain list is set so that the test maps' plain, grass and woodland cells accept the
  // building. The reference returned comes from DataManager and not from the local b, since Build
  // passes its address on.
  BuildingDataSO& Wonder(const std::string& name, const std::string& effects) {
    BuildingDataSO b;
    b.buildingName = name;
    b.buildingType = BuildingType::奇观;
    b.canBuildTerritory = {TerritoryType::平原, TerritoryType::草原, TerritoryType::树林};
    std::string why;
    EXPECT_TRUE(EffectFactory::Get().CreateList(Json::parse(effects), "t", name, b.buildingEffect, &why)) << why;
    return DataManager::Instance()->AddBuilding(std::move(b));
  }
  // BuildingOn takes no cell, so the target has to be aimed at first.
  void Build(int playerID, const BuildingDataSO& b, int x, int y) {
    Aim(x, y);
    M().Actions().BuildingOn(playerID, &b);
  }
};

TEST_F(WonderEffects, EveryWallAddsInfluenceAndDefenceForTheLandHeldThen) {
  StartMatch(2);
  Found(0, 3, 3);
  BuildingDataSO& wall = Wonder("长城（铜）", R"([{"class": "OnceEf长城", "influenceAdd": 4}])");
  const int influence = Board(0)->influence();
  Build(0, wall, 2, 2);
  // 2 for the building, 4 for one wall.
  EXPECT_EQ(Board(0)->influence(), influence + 2 + 4);
  EXPECT_NEAR(Cell(3, 3)->defenseAdd, 0.05f, 1e-6);
  // A cell gained between the walls only has the second wall's defence.
  Aim(5, 3);
  // Taking the cell adds one influence, the lone 1 in the sum below.
  M().UnitActions().OccupyTerritory({4, 3, 0}, {5, 3, 0});
  Build(0, wall, 4, 4);
  // The second wall pays for both walls: 2 for the building and 2 * 4 = 8 for the effect. With the
  // 6 from the first wall and 1 for the new cell, that is 17 in all.
  EXPECT_EQ(Board(0)->influence(), influence + 2 + 4 + 1 + 2 + 8);
  // The defence grows with the number of walls too: 0.05 from the first and 2 * 0.05 from the
  // second make 0.15. Cell (5, 3) missed the first and has just 0.10.
  EXPECT_NEAR(Cell(3, 3)->defenseAdd, 0.15f, 1e-6);
  EXPECT_NEAR(Cell(5, 3)->defenseAdd, 0.10f, 1e-6);
  // A later cell has none.
  M().UnitActions().OccupyTerritory({4, 3, 0}, {5, 2, 0});
  EXPECT_NEAR(Cell(5, 2)->defenseAdd, 0.0f, 1e-6);
}

TEST_F(WonderEffects, LosingOneOfTwoTemplesClearsTheFlag) {
  StartMatch(2);
  Found(0, 3, 3);
  BuildingDataSO& temple = Wonder("寺庙", R"([{"class": "AuraEf寺庙", "effectName": "寺庙", "durationRound": -1}])");
  Build(0, temple, 2, 2);
  Build(0, temple, 4, 4);
  EXPECT_TRUE(Board(0)->templeBuff);
  // Two effects of the same name stand side by side; the second temple does not replace the first
  // one's entry.
  EXPECT_EQ(CountName(Board(0)->buffEffects, "寺庙"), 2);
  M().UnitActions().BuildingDestroy(0, {2, 2, 0});
  EXPECT_FALSE(Board(0)->templeBuff);
  EXPECT_EQ(CountName(Board(0)->buffEffects, "寺庙"), 1);
}

TEST_F(WonderEffects, IrrigationWaterTheOwnersPlainsNowAndLater) {
  // Two plains, the rest grass and a woodland beside the city's land.
  StartMatch(2, {"ggggggg", "g..gggg", "ggggtgg", "ggggggg", "ggggggg"});
  City* city = Found(0, 2, 2);
  Found(1, 6, 4);
  ASSERT_EQ(Cell(1, 1)->territoryDataSO->territoryType, TerritoryType::平原);
  // Both values are read after founding but before building, so the differences below come from
  // the wonder alone.
  const int plain = Cell(1, 1)->food, grass = Cell(3, 1)->food;
  BuildingDataSO& works = Wonder("都江堰", R"([{"class": "AuraEf都江堰", "effectName": "都江堰", "durationRound": -1}])");
  Build(0, works, 3, 3);
  EXPECT_EQ(Cell(1, 1)->food, plain + 2);
  EXPECT_EQ(Cell(2, 1)->food, plain + 2);
  EXPECT_EQ(Cell(3, 1)->food, grass);
  LogCapture log;
  // Cell (4, 2) is the woodland in the middle row. It is taken after the wonder stands, which
  // exercises the effect's handling of newly gained land.
  M().UnitActions().OccupyTerritory({3, 2, 0}, {4, 2, 0});
  EXPECT_EQ(Cell(4, 2)->territoryDataSO->territoryType, TerritoryType::树林);
  EXPECT_TRUE(log.Contains("都江堰效果触发，领土(4, 2, 0)粮食产量+1"));
  EXPECT_EQ(Cell(4, 2)->food, DataManager::Instance()->territoryDataSOs[3]->foodProduce);
  (void)city;
}

TEST_F(WonderEffects, TheColosseumStrengthensOnlyTheOwnersNewUnits) {
  StartMatch(2);
  Found(0, 2, 2);
  Found(1, 6, 6);
  BuildingDataSO& arena = Wonder("斗兽场", R"([{"class": "AuraEf斗兽场", "effectName": "斗兽场", "durationRound": -1,
                                              "unitAttr": {"minAtk": 2, "maxAtk": 2, "maxHP": 10}}])");
  // Summoned before the arena exists, so it must keep its minAtk of 9, while mine gets 9 + 2 = 11.
  Unit* before = Summon(0, 1, 1, 2);
  Build(0, arena, 3, 3);
  Unit* mine = Summon(0, 1, 3, 2);
  Unit* theirs = Summon(1, 1, 6, 5);
  EXPECT_EQ(before->unitAttr.minAtk, 9);
  EXPECT_EQ(mine->unitAttr.minAtk, 11);
  // The current HP is checked because adding the 10 to maxHP alone would leave a new unit wounded
  // from the start.
  EXPECT_EQ(mine->currentHP, 35);
  EXPECT_EQ(theirs->unitAttr.minAtk, 9);
}

}  // namespace
}  // namespace tx::testing
