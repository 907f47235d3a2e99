// The turn cycle: order, rounds, skipped players, the turn-start upkeep and the end of a match.
#include "game/manager/TurnManager.h"

#include "game/BoardFixture.h"
#include "game/manager/EventManager.h"
#include "game/board/unit/Unit.h"
#include "game/manager/PlayerController.h"
#include "game/tool/AudioPathConst.h"
#include "game/match/EventRecorder.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

// Fixture for the turn-cycle tests. Trace records turn starts into trace_, so a test that wants
// the opening turn in the record has to call it before the match starts.
class Turns : public BoardFixture {
 protected:
  std::vector<std::pair<int, int>> Trace() {  // (round, player) of every turn that began
    static const int token = 0;
    // The static token only lends its address as the listener's key, so the key stays valid after
    // Trace returns. The callback reads currentRound while the event is being raised, which pins
    // down that the round is already raised when the turn change is announced.
    M().Hub().actionPlayerChangedEvent.AddListener(&token, "trace", [this](int p) {
      trace_.emplace_back(M().Turns().currentRound, p);
    });
    return {};
  }
  // Filled by the listener that Trace adds, in the order in which the turns began; empty until
  // Trace has run.
  std::vector<std::pair<int, int>> trace_;
};

TEST_F(Turns, FirstTurnIsPlayerZeroAndRoundsCountOnTheWrapToZero) {
  // BuildMatch leaves the match unstarted, so both listeners are in place when StartMatch opens
  // the first turn. Otherwise {1, 0} would be absent from the trace.
  BuildMatch(OpenField(), {false, false, false});
  Trace();
  std::vector<int> rounds;
  int token = 0;
  M().Hub().roundChangedEvent.AddListener(&token, "r", [&](int r) { rounds.push_back(r); });
  headless::StartMatch(M());
  TurnManager* tm = &M().Turns();
  // From player 0 the five calls go 1, 2, 0, 1, 2, which gives six turns with the opening one.
  // They wrap to player 0 once, so round 2 is announced a single time and the start of round 1 is
  // not. The gear sounds once per call and not for the opening turn.
  for (int i = 0; i < 5; ++i) tm->EndTurn();
  EXPECT_EQ(trace_, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(rounds, (std::vector<int>{2}));
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Clock_Gear), 5);
}

TEST_F(Turns, AnInactivePlayerIsSkipped) {
  StartMatch(OpenField(), {false, false, false});
  Trace();
  Board(2)->isActive = false;
  TurnManager* tm = &M().Turns();
  tm->EndTurn();  // 0 → 1
  // Drops the sound of the first step, so the count below covers the second EndTurn alone.
  sound.played.clear();
  tm->EndTurn();  // 1 → (2 skipped) → 0, next round
  // One EndTurn gives two gear sounds: stepping on to the inactive player 2 sounds as well, and
  // then the step to player 0. Player 2 gets no turn of its own, as the last trace entry shows.
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Clock_Gear), 2);
  EXPECT_EQ(tm->currentRound, 2);
  EXPECT_EQ(tm->currentTurnPlayerID, 0);
  EXPECT_EQ(trace_.back(), std::make_pair(2, 0));
}

TEST_F(Turns, NoPersonLeftEndsTheMatch) {
  StartMatch(OpenField(), {false, true});
  // The flags in StartMatch mark computer players, so with player 0 inactive only a computer
  // player is left, and the next EndTurn ends the match instead of passing the turn.
  Board(0)->isActive = false;
  M().Turns().EndTurn();
  MatchManager* mm = &M().Players();
  EXPECT_TRUE(mm->isGameOver);
  EXPECT_EQ(Clock().timeScale, 0.0f);
  // Nothing moves any more.
  M().Turns().EndTurn();
  EXPECT_EQ(M().Turns().currentTurnPlayerID, 0);
}

TEST_F(Turns, TurnStartGrowsCitiesAndMoneyUnlessWarmongering) {
  StartMatch(OpenField(9), {false, false});
  City* city = Found(1, 3, 3);
  M().Actions().SummonUnit(1, DataManager::Instance()->unitDataSOs[1], {7, 7, 0});
  Unit* unit = Board(1)->units.back();
  TurnManager* tm = &M().Turns();
  PlayerBoard* b = Board(1);
  // Set by hand so that the reset at the turn start can be seen.
  b->isRollCard = true;
  tm->EndTurn();  // player 1's turn starts
  EXPECT_EQ(M().Controller().currentControlPlayerID, 1);
  EXPECT_EQ(city->foodNum, 7);  // food 12 − 5 people
  EXPECT_EQ(city->productionNum, 5);
  EXPECT_EQ(city->stabilityNum, 10);
  EXPECT_EQ(b->moneyNum, 15);
  EXPECT_FALSE(b->isRollCard);
  EXPECT_FALSE(unit->isMoved);

  // With QBDWBuff set, player 1's next turn start leaves food, production and money where the
  // first one left them. Clearing isRollCard and readying the units do not depend on it.
  b->QBDWBuff = true;
  b->isRollCard = true;
  unit->isMoved = true;
  // Two calls, from player 1 to 0 and back to 1, because the upkeep checked here belongs to the
  // start of player 1's own turn.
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
  // Counter owned by the test. It must be set before Apply, which copies the pointer into the
  // listener.
  int* reactions = nullptr;
  void Apply(Match& match, int) override {
    match.Hub().actionStartEffectEvent.AddListener(this, "react", [r = reactions] { ++*r; });
  }
  // Passes the same owner and name that Apply registered, so the listener taken off is this
  // effect's own.
  void Remove(Match& match, int) override { match.Hub().actionStartEffectEvent.RemoveListener(this, "react"); }
  const char* ClassName() const override { return "OneTurnAura"; }
};

TEST_F(Turns, AnAuraExpiringAtTurnStartNoLongerReactsToThatTurn) {
  StartMatch(OpenField(), {false, false});
  int reactions = 0;
  auto aura = std::make_shared<OneTurnAura>();
  aura->reactions = &reactions;
  aura->durationRound = 1;
  // Putting the effect in buffEffects does not apply it, so the listener is added here by hand.
  // The turn start must expire the effect before it raises actionStartEffectEvent, or the counter
  // would read 1.
  aura->Apply(M(), 1);
  Board(1)->buffEffects.push_back(aura);
  M().Turns().EndTurn();
  EXPECT_EQ(reactions, 0);
  EXPECT_TRUE(Board(1)->buffEffects.empty());
}

TEST_F(Turns, AComputerPlayerEndsItsOwnTurnAfterTwoSecondsOfGameTime) {
  StartMatch(OpenField(), {false, true});
  TurnManager* tm = &M().Turns();
  tm->EndTurn();
  EXPECT_EQ(tm->currentTurnPlayerID, 1);
  // 1.9 s is just short of the two seconds; the further 0.2 s brings the total to 2.1 s and the
  // turn passes back to player 0, which also begins round 2.
  M().PassGameTime(1.9);
  EXPECT_EQ(tm->currentTurnPlayerID, 1);
  M().PassGameTime(0.2);
  EXPECT_EQ(tm->currentTurnPlayerID, 0);
  EXPECT_EQ(tm->currentRound, 2);
}

}  // namespace
}  // namespace tx

namespace tx {
namespace {

class Hub : public testing::BoardFixture {};

TEST_F(Hub, EachMatchStartsWithOnlyItsHubsThreeListeners) {
  StartMatch(testing::OpenField(), {false, false});
  EXPECT_EQ(M().Hub().actionPlayerChangedEvent.ListenerCount(), 1u);
  EXPECT_EQ(M().Hub().playerInfoChangedEvent.ListenerCount(), 1u);
  EXPECT_EQ(M().Hub().playerResourcesChangedEvent.ListenerCount(), 1u);
  EXPECT_TRUE(M().Hub().occupyTerritoryEffectEvent.Empty());
  EXPECT_TRUE(M().Hub().actionStartEffectEvent.Empty());
  // Adding them again adds nothing.
  M().Hub().AddOwnListeners();
  EXPECT_EQ(M().Hub().actionPlayerChangedEvent.ListenerCount(), 1u);
  // The next match has a hub of its own: nothing of this one's listeners reaches it.
  int stale = 0;
  M().Hub().occupyTerritoryEffectEvent.AddListener(&stale, "old", [](int, V3Int) {});
  StartMatch(testing::OpenField(), {false, false});
  // M() now gives the second match. A count of 1 rather than 2 below shows that the hub's own
  // listeners were not added on top of the old ones.
  EXPECT_TRUE(M().Hub().occupyTerritoryEffectEvent.Empty());
  EXPECT_EQ(M().Hub().actionPlayerChangedEvent.ListenerCount(), 1u);
}

}  // namespace
}  // namespace tx

namespace tx {
namespace {

class TurnStart : public testing::BoardFixture {};

TEST_F(TurnStart, UpkeepRunsInItsFixedOrder) {
  StartMatch(testing::OpenField(), {false, true});
  // Attached after StartMatch, so the opening turn of player 0 is not among the lines.
  testing::EventRecorder heard(M().Events());
  M().Turns().EndTurn();  // to the computer player
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"turn ended 0", "turn 1 ai", "resources 1",
                                                   "banner AI玩家：1 行动中......"}));
  EXPECT_EQ(M().Controller().currentControlPlayerID, 0);  // the device stays with the person
  heard.lines.clear();
  M().PassGameTime(2.0);  // the computer player ends its turn; the first banner ends too
  // The banner and the computer player's wait fall due at the same moment, and the banner goes
  // first. The new round is announced before the turn that opens it, and a person's turn ends with
  // an info line that the computer's turn above does not have.
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"banner down 0", "turn ended 1", "round 2", "turn 0 person",
                                                   "resources 0", "banner 玩家：0 行动", "info 0"}));
  heard.lines.clear();
  M().PassGameTime(2.0);
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"banner down 0"}));
}

}  // namespace
}  // namespace tx
