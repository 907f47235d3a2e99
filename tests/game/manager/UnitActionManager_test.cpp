// The selection, the unit operation panel's commands, occupation and destruction completion.
#include "game/manager/UnitActionManager.h"

#include "game/board/building/Building.h"
#include "game/board/unit/UnitTestFixture.h"

namespace tx::testing {
namespace {

class UnitActions : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Map({"........",
         "........",
         "........",
         "........"});
    Players({false, false});
    PlayerController::Instance()->currentControlPlayerID = 0;
  }
};

TEST_F(UnitActions, SelectingAnOwnUnitShowsItsRangeAndTargets) {
  Unit* u = Summon(0, infantry, V3Int(2, 1));
  Summon(1, infantry, V3Int(3, 1));
  actions->SelectTerritory(V3Int(2, 1));
  actions->SelectUnit(u);
  EXPECT_EQ(PlayerController::Instance()->operationState, OperationState::单位操作);
  EXPECT_TRUE(u->isSelected);
  EXPECT_TRUE(ViewOf(u)->selectMarker);
  EXPECT_TRUE(actionView.operationPanel);
  EXPECT_FALSE(actions->currentMovableRange.empty());
  EXPECT_EQ(actionView.moveMarkers, actions->currentMovableRange);
  EXPECT_EQ(actions->canAttackTargets, (std::vector<V3Int>{{3, 1}}));
  EXPECT_TRUE(ViewOf(Cell(V3Int(3, 1))->unit)->attackMarker);
  EXPECT_TRUE(log.Contains("请选择移动目的地"));
  EXPECT_TRUE(log.Contains("选择了单位: 步兵"));
  // The path to a cell of the range starts at the unit's cell.
  auto path = actions->CalculatePathToTarget(V3Int(2, 3));
  EXPECT_EQ(path, (std::vector<V3Int>{{2, 2}, {2, 3}}));
  actions->DrawPath(path);
  EXPECT_EQ(actionView.pathLine.size(), 3u);
  EXPECT_FLOAT_EQ(actionView.pathLine[0].z, -0.1f);

  actions->OnActionCancle.Raise();
  EXPECT_EQ(PlayerController::Instance()->operationState, OperationState::默认);
  EXPECT_FALSE(u->isSelected);
  EXPECT_TRUE(actions->currentMovableRange.empty());
  EXPECT_TRUE(actions->canAttackTargets.empty());
  EXPECT_FALSE(ViewOf(Cell(V3Int(3, 1))->unit)->attackMarker);
  EXPECT_TRUE(actionView.pathLine.empty());
  EXPECT_FALSE(actionView.territoryPanel);
  EXPECT_EQ(actions->selectedUnit, nullptr);
  // A second cancel has no cell to forget.
  actions->ClearSelection();
  EXPECT_TRUE(log.Contains(" TerritoryData 为空"));
}

// A comrade standing on an enemy city next to the selected unit: the city is the target, and
// the city is marked, not the comrade.
TEST_F(UnitActions, AnEnemyCityUnderAComradeIsMarkedAsTheCity) {
  Found(1, V3Int(3, 1));
  Unit* comrade = Summon(0, infantry, V3Int(3, 1));
  Unit* u = Summon(0, infantry, V3Int(2, 1));
  actions->SelectTerritory(V3Int(2, 1));
  actions->SelectUnit(u);
  EXPECT_EQ(actions->canAttackTargets, (std::vector<V3Int>{{3, 1}}));
  EXPECT_FALSE(ViewOf(comrade)->attackMarker);
  EXPECT_TRUE(actionView.cityMarkers[V3Int(3, 1)]);
}

TEST_F(UnitActions, AnEnemyUnitIsSelectedForInspectionOnly) {
  Unit* enemy = Summon(1, infantry, V3Int(2, 1));
  Summon(0, infantry, V3Int(3, 1));
  actions->SelectUnit(enemy);
  EXPECT_TRUE(actionView.operationPanel);
  EXPECT_TRUE(actions->currentMovableRange.empty());
  EXPECT_TRUE(actions->canAttackTargets.empty());
  EXPECT_FALSE(log.Contains("请选择移动目的地"));
}

TEST_F(UnitActions, PanelButtonsStartActionsAndCancelTheSelection) {
  Found(0, V3Int(1, 1));
  Unit* u = Summon(0, infantry, V3Int(3, 1));
  actions->SelectUnit(u);
  u->isAttacked = true;
  actions->OccupyButtonClick();  // has attacked: nothing
  EXPECT_FALSE(u->isOccupied);
  u->isAttacked = false;
  actions->OccupyButtonClick();
  EXPECT_TRUE(u->isOccupied);
  EXPECT_EQ(actions->selectedUnit, nullptr);
  EXPECT_FALSE(u->isMoved);  // starting does not spend the move
  actions->SelectUnit(u);
  actions->DetailButtonClick();
  EXPECT_EQ(actionView.detailShownFor, u);

  Unit* p = Summon(0, pioneer, V3Int(6, 2));
  actions->SelectUnit(p);
  actions->BuildCityButtonClick();
  EXPECT_TRUE(p->IsDead());
  EXPECT_NE(Cell(V3Int(6, 2))->city, nullptr);
  EXPECT_EQ(Cell(V3Int(6, 2))->unit, nullptr);
  EXPECT_EQ(Board(0)->units, std::vector<Unit*>{u});
  EXPECT_EQ(actions->selectedUnit, nullptr);
}

TEST_F(UnitActions, OccupationJoinsTheCityOfTheFirstQualifyingNeighbour) {
  City* west = Found(0, V3Int(1, 1));  // owns x 0..2
  City* east = Found(0, V3Int(5, 1));  // owns x 4..6
  Unit* u = Summon(0, infantry, V3Int(3, 1));
  u->StartOccupy();
  u->OccupySuccess();
  // Neighbours in order +x, −y, −x, +y: the east city's (4, 1) comes first.
  EXPECT_EQ(Cell(V3Int(3, 1))->belongCity, east);
  EXPECT_NE(Cell(V3Int(3, 1))->belongCity, west);
  // A cell that already belongs to a city is not taken again.
  const size_t eastSize = east->territorys.size();
  actions->OccupyTerritory(V3Int(1, 1), V3Int(3, 1));
  EXPECT_EQ(east->territorys.size(), eastSize);
  EXPECT_EQ(Cell(V3Int(3, 1))->belongCity, east);
  // A cell of no city as the city position does nothing.
  actions->OccupyTerritory(V3Int(3, 3), V3Int(3, 2));
  EXPECT_EQ(Cell(V3Int(3, 2))->playerID, -1);
}

TEST_F(UnitActions, TheTurnChangeCancelsTheSelection) {
  Unit* u = Summon(0, infantry, V3Int(3, 1));
  actions->SelectUnit(u);
  turns->ResetPlayerAction();
  EXPECT_EQ(actions->selectedUnit, nullptr);
  EXPECT_FALSE(u->isSelected);
}

TEST_F(UnitActions, ASelectedUnitThatDiesIsForgotten) {
  Unit* u = Summon(0, infantry, V3Int(3, 1));
  actions->SelectUnit(u);
  u->UnitDie();
  EXPECT_EQ(actions->selectedUnit, nullptr);
  EXPECT_EQ(PlayerController::Instance()->operationState, OperationState::默认);
}

}  // namespace
}  // namespace tx::testing

namespace tx::testing {
namespace {

TEST_F(UnitActions, AUnitWhoseAttackIsPlayingOutTakesNoFurtherOrders) {
  Unit* u = Summon(0, infantry, V3Int(2, 1));
  Summon(1, infantry, V3Int(3, 1));
  turns->currentTurnPlayerID = 0;  // a person's attack plays out over 0.9 s
  u->Attack(V3Int(3, 1));
  actions->SelectUnit(u);
  EXPECT_TRUE(actions->canAttackTargets.empty());
  EXPECT_TRUE(actions->currentMovableRange.empty());
  actions->OnActionCancle.Raise();
  RunOut();
  EXPECT_TRUE(u->isAttacked);
}

}  // namespace
}  // namespace tx::testing
