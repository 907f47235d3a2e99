// The selection as the screens read it, the unit panel's operations, occupation and destruction
// completion.
#include "game/manager/UnitActionManager.h"

#include "game/board/building/Building.h"
#include "game/board/unit/UnitTestFixture.h"
#include "game/match/Match.h"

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
    M().Controller().currentControlPlayerID = 0;
  }
};

TEST_F(UnitActions, SelectingAnOwnUnitShowsItsRangeAndTargets) {
  Unit* u = Summon(0, infantry, V3Int(2, 1));
  Summon(1, infantry, V3Int(3, 1));
  int changes = 0;
  M().Events().selectionChanged.AddListener(this, "t", [&changes](const SelectionChanged&) { ++changes; });
  actions->SelectTerritory(V3Int(2, 1));
  actions->SelectUnit(u);
  EXPECT_GE(changes, 2);
  EXPECT_EQ(M().Controller().operationState, OperationState::单位操作);
  EXPECT_TRUE(u->isSelected);
  Selection shown = M().Board().CurrentSelection();
  EXPECT_EQ(shown.unit, u);
  ASSERT_TRUE(shown.cell.has_value());
  EXPECT_EQ(*shown.cell, V3Int(2, 1));
  EXPECT_FALSE(actions->currentMovableRange.empty());
  EXPECT_EQ(shown.movableRange, actions->currentMovableRange);
  EXPECT_EQ(shown.attackTargets, (std::vector<V3Int>{{3, 1}}));
  EXPECT_TRUE(log.Contains("请选择移动目的地"));
  EXPECT_TRUE(log.Contains("选择了单位: 步兵"));
  // The path to a cell of the range starts at the unit's cell; the hover previews it.
  auto path = actions->CalculatePathToTarget(V3Int(2, 3));
  EXPECT_EQ(path, (std::vector<V3Int>{{2, 2}, {2, 3}}));
  M().Operations().PreviewPath(V3Int(2, 3));
  EXPECT_EQ(M().Board().CurrentSelection().path, path);
  M().Operations().PreviewPath(V3Int(7, 3));  // out of range: the preview goes
  EXPECT_TRUE(M().Board().CurrentSelection().path.empty());
  M().Operations().PreviewPath(V3Int(2, 3));

  actions->OnActionCancle.Raise();
  EXPECT_EQ(M().Controller().operationState, OperationState::默认);
  EXPECT_FALSE(u->isSelected);
  EXPECT_TRUE(actions->currentMovableRange.empty());
  EXPECT_TRUE(actions->canAttackTargets.empty());
  shown = M().Board().CurrentSelection();
  EXPECT_TRUE(shown.path.empty());
  EXPECT_FALSE(shown.cell.has_value());
  EXPECT_EQ(shown.unit, nullptr);
  EXPECT_EQ(actions->selectedUnit, nullptr);
  // A second cancel has no cell to forget.
  actions->ClearSelection();
  EXPECT_TRUE(log.Contains(" TerritoryData 为空"));
}

// A comrade standing on an enemy city next to the selected unit: the city is the target (the
// board view marks the city, not the comrade).
TEST_F(UnitActions, AnEnemyCityUnderAComradeIsATarget) {
  Found(1, V3Int(3, 1));
  Summon(0, infantry, V3Int(3, 1));
  Unit* u = Summon(0, infantry, V3Int(2, 1));
  actions->SelectTerritory(V3Int(2, 1));
  actions->SelectUnit(u);
  EXPECT_EQ(actions->canAttackTargets, (std::vector<V3Int>{{3, 1}}));
  EXPECT_EQ(M().Board().CurrentSelection().attackTargets, (std::vector<V3Int>{{3, 1}}));
}

TEST_F(UnitActions, AnEnemyUnitIsSelectedForInspectionOnly) {
  Unit* enemy = Summon(1, infantry, V3Int(2, 1));
  Summon(0, infantry, V3Int(3, 1));
  actions->SelectUnit(enemy);
  EXPECT_EQ(M().Board().CurrentSelection().unit, enemy);
  EXPECT_TRUE(actions->currentMovableRange.empty());
  EXPECT_TRUE(actions->canAttackTargets.empty());
  EXPECT_FALSE(log.Contains("请选择移动目的地"));
}

// The unit panel's buttons: each is an operation with its check; the panel then cancels the
// selection.
TEST_F(UnitActions, ThePanelsOperationsStartActionsAndSayWhyNot) {
  Found(0, V3Int(1, 1));
  Unit* u = Summon(0, infantry, V3Int(3, 1));
  PlayerOperations& ops = M().Operations();
  u->isAttacked = true;
  EXPECT_EQ(ops.StartOccupy(0, V3Int(3, 1)).refusal, Refusal::AlreadyAttacked);  // has attacked: nothing
  EXPECT_FALSE(u->isOccupied);
  u->isAttacked = false;
  EXPECT_EQ(ops.CanStartOccupy(1, V3Int(3, 1)).refusal, Refusal::NotOwn);
  EXPECT_TRUE(ops.StartOccupy(0, V3Int(3, 1)));
  EXPECT_TRUE(u->isOccupied);
  EXPECT_EQ(ops.CanStartOccupy(0, V3Int(3, 1)).refusal, Refusal::AlreadyBusy);
  EXPECT_FALSE(u->isMoved);  // starting does not spend the move
  EXPECT_EQ(ops.CanStartDestroy(0, V3Int(3, 1)).refusal, Refusal::NothingToDestroy);

  Unit* p = Summon(0, pioneer, V3Int(6, 2));
  EXPECT_EQ(ops.CanFoundCityWithUnit(0, V3Int(3, 1)).refusal, Refusal::NotPioneer);
  actions->SelectUnit(p);
  EXPECT_TRUE(ops.FoundCityWithUnit(0, V3Int(6, 2)));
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
  EXPECT_EQ(M().Controller().operationState, OperationState::默认);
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
