// Moving along a path: the board changes at once, the picture jumps or walks on game time.
#include "game/board/unit/UnitMovement.h"

#include "UnitTestFixture.h"

namespace tx::testing {
namespace {

class Movement : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Map({"......",
         "......"});
    Players({false, false});
  }
};

TEST_F(Movement, ADirectMoveChangesTheBoardAndThePictureAtOnce) {
  Unit* u = Summon(0, infantry, V3Int(0, 0));
  u->StartOccupy();
  u->unitMovement->MoveStepByStep({V3Int(0, 1), V3Int(1, 1)}, true);
  EXPECT_EQ(u->currentGridPos, V3Int(1, 1));
  EXPECT_EQ(Cell(V3Int(0, 0))->unit, nullptr);
  EXPECT_EQ(Cell(V3Int(1, 1))->unit, u);
  EXPECT_FALSE(u->unitMovement->isMoving);
  EXPECT_TRUE(u->isMoved);
  EXPECT_EQ(u->currentTurnMoveDistance, 2);
  EXPECT_FALSE(u->isOccupied);  // moving cancels the occupation
  EXPECT_EQ(u->roundCountDown, 0);
  EXPECT_EQ(u->unitMovement->picturePosition, M().Map().GetVector3(V3Int(1, 1)));
  EXPECT_EQ(ViewOf(u)->directions.back(), 1);
}

TEST_F(Movement, AnAnimatedMoveWalksCellByCellOnGameTime) {
  Unit* u = Summon(0, infantry, V3Int(0, 0));
  // Three cells add three to the distance walked, whatever their terrain.
  u->unitMovement->MoveStepByStep({V3Int(1, 0), V3Int(2, 0), V3Int(2, 1)}, false);
  EXPECT_EQ(u->currentGridPos, V3Int(2, 1));  // the board already holds the destination
  EXPECT_EQ(Cell(V3Int(2, 1))->unit, u);
  EXPECT_TRUE(u->unitMovement->isMoving);
  EXPECT_EQ(u->currentTurnMoveDistance, 3);
  // Three glides of 0.2 s and two pauses of 0.2 s.
  while (Clock().time < 0.95) Runtime::Get().Frame(1.0 / 120);
  EXPECT_TRUE(u->unitMovement->isMoving);
  while (Clock().time < 1.1) Runtime::Get().Frame(1.0 / 120);
  EXPECT_FALSE(u->unitMovement->isMoving);
  EXPECT_EQ(u->unitMovement->picturePosition, M().Map().GetVector3(V3Int(2, 1)));
  // The last step runs along +y: the unit faces left.
  EXPECT_EQ(ViewOf(u)->directions.back(), -1);
}

TEST_F(Movement, ANewMoveStopsTheOldOneAndStartsFromItsDestination) {
  Unit* u = Summon(0, infantry, V3Int(0, 0));
  u->unitMovement->MoveStepByStep({V3Int(1, 0), V3Int(2, 0)}, false);
  Runtime::Get().Frame(0.05);
  u->unitMovement->MoveStepByStep({V3Int(3, 0)}, true);
  EXPECT_EQ(u->currentGridPos, V3Int(3, 0));
  EXPECT_EQ(Cell(V3Int(2, 0))->unit, nullptr);
  EXPECT_EQ(Cell(V3Int(3, 0))->unit, u);
  EXPECT_FALSE(u->unitMovement->isMoving);
  EXPECT_EQ(u->currentTurnMoveDistance, 3);
  RunOut();
  EXPECT_EQ(u->unitMovement->picturePosition, M().Map().GetVector3(V3Int(3, 0)));
}

TEST_F(Movement, AnEmptyPathIsAnErrorAndTheUnitStays) {
  Unit* u = Summon(0, infantry, V3Int(0, 0));
  u->unitMovement->MoveStepByStep({}, false);
  EXPECT_TRUE(log.Contains("路径不能为空"));
  EXPECT_EQ(u->currentGridPos, V3Int(0, 0));
  EXPECT_EQ(Cell(V3Int(0, 0))->unit, u);
  EXPECT_FALSE(u->unitMovement->isMoving);
  EXPECT_TRUE(u->isMoved);
}

TEST_F(Movement, ADyingUnitStopsItsWalk) {
  Unit* u = Summon(0, infantry, V3Int(0, 0));
  u->unitMovement->MoveStepByStep({V3Int(1, 0), V3Int(2, 0)}, false);
  u->UnitDie();
  EXPECT_EQ(Cell(V3Int(2, 0))->unit, nullptr);
  RunOut();  // nothing left running touches the freed unit
  EXPECT_EQ(Routines().Count(), 0);
}

}  // namespace
}  // namespace tx::testing
