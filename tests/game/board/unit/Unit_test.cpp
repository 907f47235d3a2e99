// A unit's creation, turn-start refresh, healing, occupy/destroy countdowns and death.
#include "game/manager/EventManager.h"
#include "game/board/unit/Unit.h"

#include "UnitTestFixture.h"
#include "game/board/building/Building.h"

namespace tx::testing {
namespace {

// The field is 7 by 5 plain cells, x 0..6 and y 0..4, with two human players, so terrain never
// influences a result.
class UnitLife : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Map({".......",
         ".......",
         ".......",
         ".......",
         "......."});
    Players({false, false});
  }
  // The owner's turn start as the board runs it.
  void TurnStart(int player) { Board(player)->UpdateUnitState(); }
};

// The badge is put on the shared kind before the summons, because each unit takes its own copy
// when it is created. Passing false to Summon skips UpdateStatus, which would otherwise clear the
// first-turn flags checked here.
TEST_F(UnitLife, InitCopiesTheKindAndCannotActInItsFirstTurn) {
  UnitDataSO& kind = const_cast<UnitDataSO&>(*infantry);
  kind.equippedBadges = {{"重甲", BadgeTier::银}};
  Unit* a = Summon(0, infantry, V3Int(1, 1), false);
  Unit* b = Summon(0, infantry, V3Int(2, 1), false);
  EXPECT_TRUE(a->isMoved);
  EXPECT_TRUE(a->isAttacked);
  EXPECT_EQ(a->currentHP, 40);
  // Changes to one unit's attributes and badges must reach neither the kind nor the other unit
  // made from it.
  a->unitAttr.maxAtk += 5;
  a->equippedBadges[0].tier = BadgeTier::金;
  EXPECT_EQ(infantry->baseUnitAttr.maxAtk, 10);
  EXPECT_EQ(b->unitAttr.maxAtk, 10);
  EXPECT_EQ(b->equippedBadges[0].tier, BadgeTier::银);
  EXPECT_EQ(kind.equippedBadges[0].tier, BadgeTier::银);
  TurnStart(0);
  EXPECT_FALSE(a->isMoved);
  EXPECT_FALSE(a->isAttacked);
  EXPECT_EQ(a->currentTurnMoveDistance, 0);
}

TEST_F(UnitLife, HealsAQuarterRoundedHalfToEvenAtLeastOne) {
  struct Case {
    int maxHP, heal;
  } cases[] = {{10, 2}, {14, 4}, {18, 4}, {22, 6}, {3, 1}, {2, 1}};
  for (const Case& c : cases) {
    Unit* u = Summon(0, infantry, V3Int(3, 3));
    u->unitAttr.maxHP = c.maxHP;
    u->currentHP = 1;
    u->AutoRecover();
    EXPECT_EQ(u->currentHP, std::min(c.maxHP, 1 + c.heal)) << "maxHP " << c.maxHP;
    // Death clears the cell at once, so the next case can summon on the same spot.
    u->UnitDie();
  }
  Unit* full = Summon(0, infantry, V3Int(3, 3));
  full->AutoRecover();
  EXPECT_EQ(full->currentHP, 40);
  full->currentHP = 39;
  full->AutoRecover();
  EXPECT_EQ(full->currentHP, 40);  // capped at the maximum
}

// The hit sets the countdown to 2. A turn start that finds it above zero only lowers it, 2 to 1 to
// 0; the third finds zero and heals a quarter of 40, from 30 back to 40.
TEST_F(UnitLife, AStruckUnitHealsOnlyAtTheThirdTurnStart) {
  Unit* u = Summon(0, infantry, V3Int(3, 3));
  bool died = false;
  u->Damage(10, UnitType::步, died);
  ASSERT_FALSE(died);
  EXPECT_EQ(u->unitDisengageCountDown, 2);
  TurnStart(0);
  EXPECT_EQ(u->currentHP, 30);
  EXPECT_EQ(u->unitDisengageCountDown, 1);
  TurnStart(0);
  EXPECT_EQ(u->currentHP, 30);
  EXPECT_EQ(u->unitDisengageCountDown, 0);
  TurnStart(0);
  EXPECT_EQ(u->currentHP, 40);
}

TEST_F(UnitLife, OccupationCompletesAtTheFourthTurnStartAndJoinsTheNeighbouringCity) {
  City* city = Found(0, V3Int(1, 2));  // territories x 0..2, y 1..3
  Unit* u = Summon(0, infantry, V3Int(3, 2));
  ASSERT_TRUE(u->CheckCanOccupy());
  // Influence is compared as a difference, so whatever founding the city granted does not matter.
  const int before = Board(0)->influence();
  u->StartOccupy();
  EXPECT_EQ(u->roundCountDown, 4);
  // Three turn starts bring the countdown from 4 to 1, and the cell stays neutral (-1) until the
  // fourth.
  for (int i = 0; i < 3; ++i) TurnStart(0);
  EXPECT_TRUE(u->isOccupied);
  EXPECT_EQ(Cell(V3Int(3, 2))->playerID, -1);
  TurnStart(0);
  EXPECT_FALSE(u->isOccupied);
  EXPECT_EQ(Cell(V3Int(3, 2))->belongCity, city);
  EXPECT_EQ(Cell(V3Int(3, 2))->playerID, 0);
  EXPECT_EQ(Board(0)->influence(), before + 1);
  EXPECT_TRUE(log.Contains("玩家0的城0_0开拓中立领地平原"));
  EXPECT_FALSE(u->CheckCanOccupy());  // now owned
}

// The enemy at (4, 2) shares an edge with the occupier. Six turn starts are more than the four
// needed, so a countdown still at 4 shows it was held, not merely slowed.
TEST_F(UnitLife, AnAdjacentEnemyPausesTheCountdownUntilItLeaves) {
  Found(0, V3Int(1, 2));
  Unit* u = Summon(0, infantry, V3Int(3, 2));
  u->StartOccupy();
  Unit* enemy = Summon(1, infantry, V3Int(4, 2));
  for (int i = 0; i < 6; ++i) TurnStart(0);
  EXPECT_EQ(u->roundCountDown, 4);
  EXPECT_TRUE(u->isOccupied);
  // A diagonal enemy does not pause it.
  enemy->unitMovement->MoveStepByStep({V3Int(4, 3)}, true);
  for (int i = 0; i < 4; ++i) TurnStart(0);
  EXPECT_FALSE(u->isOccupied);
  EXPECT_EQ(Cell(V3Int(3, 2))->playerID, 0);
}

// Occupation starts at 4 less 1, and destruction at 3 less 1. Both use roundCountDown, so starting
// the second replaces the first and clears its flag.
TEST_F(UnitLife, TrailblazerAndBreakerEachShortenTheirCountdown) {
  Unit* u = Summon(0, infantry, V3Int(3, 2));
  u->equippedBadges = {{"拓荒者", BadgeTier::铜}, {"破舰者", BadgeTier::特殊}};
  u->StartOccupy();
  EXPECT_EQ(u->roundCountDown, 3);
  EXPECT_TRUE(log.Contains("玩家0的步兵 触发[拓荒者]，占领倒计时减少1"));
  u->StartDestroy();
  EXPECT_EQ(u->roundCountDown, 2);
  EXPECT_TRUE(u->isDestroyed);
  EXPECT_FALSE(u->isOccupied);
  EXPECT_TRUE(log.Contains("玩家0的步兵 触发[破舰者]，破坏倒计时减少1回合"));
}

TEST_F(UnitLife, DestructionRemovesTheEnemyBuildingAndRaisesItsEvent) {
  BuildingDataSO farm;
  farm.buildingName = "农田";
  farm.buildingTile = "images/building/农田";
  farm.foodAdd = 2;
  farm.canBuildTerritory = {TerritoryType::平原};
  const BuildingDataSO* farmSO = &DataManager::Instance()->AddBuilding(farm);
  // The city's land covers x 3..5, which makes (3, 2) player 1's cell and lets the farm stand
  // there.
  Found(1, V3Int(4, 2));
  players->targetVector3Int = V3Int(3, 2);
  players->BuildingOn(1, farmSO);
  ASSERT_TRUE(Cell(V3Int(3, 2))->buildingSlot);
  const int foodWithFarm = Cell(V3Int(3, 2))->food;

  Unit* u = Summon(0, infantry, V3Int(3, 2));
  u->equippedBadges = {{"破舰者", BadgeTier::金}};
  EXPECT_TRUE(u->CheckCanDestroy());
  std::vector<std::pair<int, V3Int>> raised;
  M().Hub().unitDestroyTerritoryEffectEvent.AddListener(this, "t", [&](int p, V3Int c) { raised.push_back({p, c}); });
  u->StartDestroy();
  // With the badge the countdown starts at 2: the building survives the first turn start and falls
  // at the second.
  TurnStart(0);
  EXPECT_TRUE(Cell(V3Int(3, 2))->buildingSlot);
  TurnStart(0);
  EXPECT_FALSE(Cell(V3Int(3, 2))->buildingSlot);
  EXPECT_EQ(Cell(V3Int(3, 2))->food, foodWithFarm - 2);
  EXPECT_EQ(Cell(V3Int(3, 2))->playerID, 1);  // the land stays the owner's
  EXPECT_TRUE(log.Contains("玩家0的步兵 破坏了(3, 2, 0)"));
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].first, 0);
  EXPECT_EQ(raised[0].second, V3Int(3, 2));
  EXPECT_EQ(M().Map().territoryTilemap.GetTile(V3Int(3, 2)), "images/terrain/平原");
}

// The city owns x 0..2, y 1..3. The unit at (3, 3) touches owned (2, 3), while (5, 0) touches no
// owned cell.
TEST_F(UnitLife, CanOccupyAndCanDestroyFollowTheCellAndItsNeighbours) {
  Found(0, V3Int(1, 2));
  Unit* inside = Summon(0, infantry, V3Int(2, 2));
  Unit* next = Summon(0, infantry, V3Int(3, 3));
  Unit* far = Summon(0, infantry, V3Int(5, 0));
  EXPECT_FALSE(inside->CheckCanOccupy());  // already owned
  EXPECT_TRUE(next->CheckCanOccupy());
  EXPECT_FALSE(far->CheckCanOccupy());
  EXPECT_TRUE(inside->CheckInPlayerTerritory());
  EXPECT_FALSE(next->CheckInPlayerTerritory());
  EXPECT_FALSE(inside->CheckCanDestroy());  // own land, no building
  EXPECT_FALSE(far->CheckEnemyUnitInNeighbors());
  Summon(1, infantry, V3Int(5, 1));
  EXPECT_TRUE(far->CheckEnemyUnitInNeighbors());
}

TEST_F(UnitLife, DeathTakesTheUnitOffItsCellAndListAtOnce) {
  Unit* u = Summon(0, infantry, V3Int(3, 3));
  // The record belongs to the fixture's event log, not to the unit, so it can still be read after
  // the death.
  UnitEvents* view = ViewOf(u);
  u->UnitDie();
  EXPECT_TRUE(Board(0)->units.empty());
  EXPECT_EQ(Cell(V3Int(3, 3))->unit, nullptr);
  EXPECT_EQ(view->removed, 1);
  EXPECT_TRUE(log.Contains("玩家0的步兵 死亡"));
  // The pointer is still valid here only because no frame has run since the first death.
  u->UnitDie();  // a second death changes nothing
  EXPECT_EQ(log.Count("玩家0的步兵 死亡"), 1u);
  Runtime::Get().Frame(0.01);  // the object itself is freed at the end of the frame
}

}  // namespace
}  // namespace tx::testing
