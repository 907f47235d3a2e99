// The turn cycle: order, rounds, skipped players, the turn-start upkeep and the end of a match.
#include "game/manager/TurnManager.h"

#include "game/BoardFixture.h"
#include "game/board/unit/Unit.h"
#include "game/manager/PlayerController.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/IHUDView.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

class Turns : public BoardFixture {
 protected:
  std::vector<std::pair<int, int>> Trace() {  // (round, player) of every turn that began
    static const int token = 0;
    auto* trace = &trace_;
    EventManager::actionPlayerChangedEvent.AddListener(&token, "trace", [trace](int p) {
      trace->emplace_back(TurnManager::Instance()->currentRound, p);
    });
    return {};
  }
  std::vector<std::pair<int, int>> trace_;
};

TEST_F(Turns, FirstTurnIsPlayerZeroAndRoundsCountOnTheWrapToZero) {
  Trace();
  std::vector<int> rounds;
  int token = 0;
  EventManager::roundChangedEvent.AddListener(&token, "r", [&](int r) { rounds.push_back(r); });
  StartMatch(OpenField(), {false, false, false});
  TurnManager* tm = TurnManager::Instance();
  for (int i = 0; i < 5; ++i) tm->EndTurn();
  EXPECT_EQ(trace_, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(rounds, (std::vector<int>{2}));
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Clock_Gear), 5);
}

TEST_F(Turns, AnInactivePlayerIsSkipped) {
  StartMatch(OpenField(), {false, false, false});
  Trace();
  Board(2)->isActive = false;
  TurnManager* tm = TurnManager::Instance();
  tm->EndTurn();  // 0 → 1
  sound.played.clear();
  tm->EndTurn();  // 1 → (2 skipped) → 0, next round
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Clock_Gear), 2);
  EXPECT_EQ(tm->currentRound, 2);
  EXPECT_EQ(tm->currentTurnPlayerID, 0);
  EXPECT_EQ(trace_.back(), std::make_pair(2, 0));
}

TEST_F(Turns, NoPersonLeftEndsTheMatch) {
  StartMatch(OpenField(), {false, true});
  Board(0)->isActive = false;
  TurnManager::Instance()->EndTurn();
  MatchManager* mm = MatchManager::Instance();
  EXPECT_TRUE(mm->isGameOver);
  EXPECT_EQ(Clock().timeScale, 0.0f);
  // Nothing moves any more.
  TurnManager::Instance()->EndTurn();
  EXPECT_EQ(TurnManager::Instance()->currentTurnPlayerID, 0);
}

TEST_F(Turns, TurnStartGrowsCitiesAndMoneyUnlessWarmongering) {
  StartMatch(OpenField(9), {false, false});
  City* city = Found(1, 3, 3);
  PlayerActionManager::Instance()->SummonUnit(1, DataManager::Instance()->unitDataSOs[1], {7, 7, 0});
  Unit* unit = Board(1)->units.back();
  TurnManager* tm = TurnManager::Instance();
  PlayerBoard* b = Board(1);
  b->isRollCard = true;
  tm->EndTurn();  // player 1's turn starts
  EXPECT_EQ(PlayerController::Instance()->currentControlPlayerID, 1);
  EXPECT_EQ(city->foodNum, 7);  // food 12 − 5 people
  EXPECT_EQ(city->productionNum, 5);
  EXPECT_EQ(city->stabilityNum, 10);
  EXPECT_EQ(b->moneyNum, 15);
  EXPECT_FALSE(b->isRollCard);
  EXPECT_FALSE(unit->isMoved);

  b->QBDWBuff = true;
  b->isRollCard = true;
  unit->isMoved = true;
  tm->EndTurn();
  tm->EndTurn();
  EXPECT_EQ(city->foodNum, 7);
  EXPECT_EQ(city->productionNum, 5);
  EXPECT_EQ(b->moneyNum, 15);
  EXPECT_FALSE(b->isRollCard);
  EXPECT_FALSE(unit->isMoved);  // units are still readied
}

// A lasting effect that ends at its owner's next turn start and would react to that turn.
struct OneTurnAura : Effect {
  int* reactions = nullptr;
  void Apply(int) override {
    EventManager::actionStartEffectEvent.AddListener(this, "react", [r = reactions] { ++*r; });
  }
  void Remove(int) override { EventManager::actionStartEffectEvent.RemoveListener(this, "react"); }
  const char* ClassName() const override { return "OneTurnAura"; }
};

TEST_F(Turns, AnAuraExpiringAtTurnStartNoLongerReactsToThatTurn) {
  StartMatch(OpenField(), {false, false});
  int reactions = 0;
  auto aura = std::make_shared<OneTurnAura>();
  aura->reactions = &reactions;
  aura->durationRound = 1;
  aura->Apply(1);
  Board(1)->buffEffects.push_back(aura);
  TurnManager::Instance()->EndTurn();
  EXPECT_EQ(reactions, 0);
  EXPECT_TRUE(Board(1)->buffEffects.empty());
}

TEST_F(Turns, AComputerPlayerEndsItsOwnTurnAfterTwoSecondsOfGameTime) {
  StartMatch(OpenField(), {false, true});
  TurnManager* tm = TurnManager::Instance();
  tm->EndTurn();
  EXPECT_EQ(tm->currentTurnPlayerID, 1);
  headless::PassGameTime(1.9);
  EXPECT_EQ(tm->currentTurnPlayerID, 1);
  headless::PassGameTime(0.2);
  EXPECT_EQ(tm->currentTurnPlayerID, 0);
  EXPECT_EQ(tm->currentRound, 2);
}

}  // namespace
}  // namespace tx

namespace tx {
namespace {

class Hub : public testing::BoardFixture {};

TEST_F(Hub, ANewMatchStartsWithOnlyTheHubsThreeListeners) {
  int stale = 0;
  EventManager::occupyTerritoryEffectEvent.AddListener(&stale, "old", [](int, V3Int) {});
  EventManager::actionPlayerChangedEvent.AddListener(&stale, "old", [](int) {});
  EventManager::ClearAllListeners();  // the main menu opens
  StartMatch(testing::OpenField(), {false, false});
  EXPECT_EQ(EventManager::actionPlayerChangedEvent.ListenerCount(), 1u);
  EXPECT_EQ(EventManager::playerInfoChangedEvent.ListenerCount(), 1u);
  EXPECT_EQ(EventManager::playerResourcesChangedEvent.ListenerCount(), 1u);
  EXPECT_TRUE(EventManager::occupyTerritoryEffectEvent.Empty());
  EXPECT_TRUE(EventManager::actionStartEffectEvent.Empty());
  // A second hub on the same screen destroys itself and adds nothing.
  SceneHub::Current().Add<EventManager>();
  SceneHub::Current().StartObjects();
  EXPECT_EQ(EventManager::actionPlayerChangedEvent.ListenerCount(), 1u);
  // Closing the match screen takes the match's listeners with it.
  SceneHub::Load("MainMenu");
  EXPECT_TRUE(EventManager::actionPlayerChangedEvent.Empty());
}

}  // namespace
}  // namespace tx

namespace tx {
namespace {

struct OrderHUD : IHUDView {
  std::vector<std::string> calls;
  void UpdateActionPlayerText() override { calls.push_back("round line"); }
  void UpdateResourceText(int id) override { calls.push_back("resources " + std::to_string(id)); }
  void UpdateBuffView() override { calls.push_back("buffs"); }
  void ShowPlayerInfo(int id) override { calls.push_back("info " + std::to_string(id)); }
  void ShowTurnBanner(const std::string& text) override { calls.push_back("banner " + text); }
  void HideTurnBanner() override { calls.push_back("banner hidden"); }
  void HideTurnPanels() override { calls.push_back("panels hidden"); }
  void MoveCamera(Vec3, float zoom, float seconds) override {
    calls.push_back("camera " + std::to_string(int(zoom)) + " " + std::to_string(seconds).substr(0, 3));
  }
  void ShowPlayerHandCards(int id) override { calls.push_back("hand " + std::to_string(id)); }
};

class TurnStart : public testing::BoardFixture {};

TEST_F(TurnStart, UpkeepRunsInItsFixedOrder) {
  StartMatch(testing::OpenField(), {false, true});
  OrderHUD hud;
  MatchManager::Instance()->hudView = &hud;
  TurnManager::Instance()->EndTurn();  // to the computer player
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"panels hidden", "round line", "buffs", "resources 1",
                                                 "banner AI玩家：1 行动中......"}));
  EXPECT_EQ(PlayerController::Instance()->currentControlPlayerID, 0);  // the screen stays with the person
  hud.calls.clear();
  headless::PassGameTime(2.0);  // the computer player ends its turn; the first banner ends too
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"banner hidden", "panels hidden", "round line", "buffs", "resources 0",
                                                 "banner 玩家：0 行动", "camera 5 0.5", "hand 0", "info 0"}));
  hud.calls.clear();
  headless::PassGameTime(2.0);
  EXPECT_EQ(hud.calls, (std::vector<std::string>{"banner hidden"}));
  MatchManager::Instance()->hudView = nullptr;
}

}  // namespace
}  // namespace tx
