// Founding cities, putting up buildings, summoning units and handing cities over.
#include "game/manager/EventManager.h"
#include "game/manager/PlayerActionManager.h"

#include "game/board/unit/UnitTestFixture.h"

namespace tx::testing {
namespace {

// Drives the player actions directly on a small open map with one human and one computer player.
// Founding and building read their cell from targetVector3Int, which has to be set before the
// call, while summoning and handing over take the cell as an argument. The tests read the effects
// back from cells, boards and the tile map. Two of them hook a listener into the match's event hub
// to see what is already done at the moment an event is raised.
class PlayerActions : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Map({"..........",
         "..........",
         "..........",
         ".........."});
    // The true makes player 1 the computer player, which the test of the stronger unit depends on.
    Players({false, true});
  }
};

TEST_F(PlayerActions, TheFirstCityIsTheCapitalAndTheLeadersListBoundsFounding) {
  City* first = Found(0, V3Int(1, 1));
  City* second = Found(0, V3Int(5, 1));
  City* third = Found(0, V3Int(8, 2));
  ASSERT_TRUE(first && second && third);
  EXPECT_TRUE(first->isCapital);
  EXPECT_FALSE(second->isCapital);
  EXPECT_EQ(second->cityDataSO->cityName, "城0_1");
  // Three foundings at 5 influence each.
  EXPECT_EQ(Board(0)->influence(), 15);
  EXPECT_TRUE(log.Contains("玩家0在领地平原上修建城市：城0_0"));
  EXPECT_EQ(M().Map().territoryTilemap.GetTile(V3Int(1, 1)), "images/city/城");
  // The leader lists three kinds: a fourth founding changes nothing.
  players->targetVector3Int = V3Int(3, 3);
  EXPECT_FALSE(players->BuildCity(0));
  EXPECT_EQ(Cell(V3Int(3, 3))->city, nullptr);
  EXPECT_EQ(Board(0)->cities.size(), 3u);
  // The index counts the foundings so far. It has reached the end of the leader's list and must
  // not move on a refused attempt.
  EXPECT_EQ(Board(0)->currentBuildCityIndex, 3);
}

TEST_F(PlayerActions, AComputerPlayersNewUnitIsAThirdStrongerAfterThePlacementEvent) {
  UnitDataSO& kind = AddKind("重步兵", 4, UnitType::步, UnitAttr(9, 15, 1, 25, 2));
  UnitAttr seen;
  // Copies the attributes while the event is being raised. The plain 25 seen there, against 32
  // afterwards, shows that the bonus comes after the event.
  M().Hub().placeUnitEffectEvent.AddListener(this, "p", [&](int p, V3Int c) {
    seen = M().Map().GetUnitFromV3Int(c)->unitAttr;
  });
  Unit* u = players->SummonUnit(1, &kind, V3Int(4, 2));
  EXPECT_EQ(seen.maxHP, 25);
  // The expected values fit a factor of 1.3 cut down to whole numbers: 9 gives 11.7 and so 11, 15
  // gives 19.5 and so 19, 25 gives 32.5 and so 32.
  EXPECT_EQ(u->unitAttr.minAtk, 11);
  EXPECT_EQ(u->unitAttr.maxAtk, 19);
  EXPECT_EQ(u->unitAttr.maxHP, 32);
  EXPECT_EQ(u->currentHP, 32);
  // The bonus belongs to the one unit. Were it written into the shared kind, player 0's unit below
  // would be stronger too.
  EXPECT_EQ(kind.baseUnitAttr.maxHP, 25);
  Unit* p = players->SummonUnit(0, &kind, V3Int(5, 2));
  EXPECT_EQ(p->unitAttr.maxHP, 25);
  EXPECT_EQ(Board(0)->units, std::vector<Unit*>{p});
  EXPECT_EQ(Board(0)->influence(), 1);
}

TEST_F(PlayerActions, SummoningOntoAnOccupiedOrMissingCellChangesNothing) {
  Unit* u = Summon(0, infantry, V3Int(2, 2));
  EXPECT_EQ(players->SummonUnit(1, infantry, V3Int(2, 2)), nullptr);
  EXPECT_EQ(Cell(V3Int(2, 2))->unit, u);
  // x = 40 lies outside the map, which is ten cells wide.
  EXPECT_EQ(players->SummonUnit(1, infantry, V3Int(40, 2)), nullptr);
  EXPECT_TRUE(Board(1)->units.empty());
}

TEST_F(PlayerActions, TransferMovesTheCapitalAndRaisesTheConquestBeforeRecordingIt) {
  City* capital = Found(0, V3Int(1, 1));
  City* other = Found(0, V3Int(5, 1));
  // Starts as true so that the test also fails if the event is never raised.
  bool recordedWhenRaised = true;
  M().Hub().conquerCityEffectEvent.AddListener(this, "c", [&](int p, V3Int c) {
    recordedWhenRaised = Board(p)->conqueredCityV3Ints.count(c) > 0;
  });
  players->TransferCity(1, V3Int(1, 1));
  EXPECT_FALSE(recordedWhenRaised);
  EXPECT_TRUE(Board(1)->conqueredCityV3Ints.count(V3Int(1, 1)));
  EXPECT_EQ(capital->playerID, 1);
  EXPECT_TRUE(capital->isCapital);  // the new owner had none
  EXPECT_TRUE(other->isCapital);    // the loser's first remaining city
  for (TerritoryData* t : capital->territorys) EXPECT_EQ(t->playerID, 1);
  // Player 0 still holds the second city, so losing the capital is no defeat.
  EXPECT_TRUE(Board(0)->isActive);
}

TEST_F(PlayerActions, BuildingsScoreAndShowTheirTile) {
  BuildingDataSO mine;
  mine.buildingName = "矿场";
  mine.buildingTile = "images/building/矿场";
  mine.productionAdd = 2;
  const BuildingDataSO* so = &DataManager::Instance()->AddBuilding(mine);
  Found(0, V3Int(1, 1));
  players->targetVector3Int = V3Int(2, 1);
  // Read after founding the city, so that the difference is the building's productionAdd alone.
  const int production = Cell(V3Int(2, 1))->production;
  players->BuildingOn(0, so);
  EXPECT_EQ(Cell(V3Int(2, 1))->production, production + 2);
  // 5 for the city and 2 for the building.
  EXPECT_EQ(Board(0)->influence(), 7);
  EXPECT_TRUE(log.Contains("玩家0在领地平原上完成建筑矿场"));
  EXPECT_EQ(M().Map().territoryTilemap.GetTile(V3Int(2, 1)), "images/building/矿场");
  EXPECT_EQ(players->pointerTargetID(), 0);
}

}  // namespace
}  // namespace tx::testing
