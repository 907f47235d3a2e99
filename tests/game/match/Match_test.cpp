// The match object as a screen uses it: built from the settings, started, read through the
// board reader, driven through the operations and their checks, heard through its events.
#include "game/match/Match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"

namespace tx {
namespace {

class MatchSeam : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::EnableConsole(false);
    Runtime::Reset();
    SceneHub::Reset();
    std::string error;
    ASSERT_TRUE(headless::LoadGameData(&error)) << error;
    Random::Seed(5);
    settings.ResetGameManager();
    settings.mapData = DataManager::Instance()->mapDatas.front();
    settings.cardPoolConfigs = DataManager::Instance()->cardPoolConfigSO;
    settings.playerConfigs.push_back(GameManager::PlayerConfig{DataManager::Instance()->leaderBaseDataSOs[0], false});
    settings.playerConfigs.push_back(GameManager::PlayerConfig{nullptr, true});
  }
  void TearDown() override {
    match.reset();
    SceneHub::Reset();
    Runtime::Reset();
    Log::EnableConsole(true);
  }

  // Builds and starts the match with a recorder of the events named.
  void StartMatch() {
    match = std::make_unique<Match>(settings);
    MatchEvents& ev = match->Events();
    ev.matchSetUp.AddListener(this, "t", [this](const MatchSetUp&) { heard.push_back("setup"); });
    ev.turnBegan.AddListener(this, "t", [this](const TurnBegan& e) {
      heard.push_back("turn " + std::to_string(e.playerID) + (e.isAI ? " ai" : " person"));
    });
    ev.turnAnnounced.AddListener(this, "t", [this](const TurnAnnounced& e) { heard.push_back("banner " + e.text); });
    ev.turnAnnouncementEnded.AddListener(this, "t", [this](const TurnAnnouncementEnded&) { heard.push_back("banner down"); });
    ev.turnEnded.AddListener(this, "t", [this](const TurnEnded& e) { heard.push_back("end " + std::to_string(e.playerID)); });
    ev.unitSummoned.AddListener(this, "t", [this](const UnitSummoned& e) { heard.push_back("summon " + e.cell.ToString()); });
    ev.cityFounded.AddListener(this, "t", [this](const CityFounded& e) { heard.push_back("city " + e.cell.ToString()); });
    ev.unitDied.AddListener(this, "t", [this](const UnitDied& e) { heard.push_back("died " + e.cell.ToString()); });
    match->Start();
    match->RunDueRoutines();
  }

  bool Heard(const std::string& what) const {
    for (const auto& h : heard)
      if (h == what) return true;
    return false;
  }

  GameManager settings;
  std::unique_ptr<Match> match;
  std::vector<std::string> heard;
};

TEST_F(MatchSeam, SetsUpAndStartsThePersonsTurn) {
  StartMatch();
  const BoardReader& board = match->Board();
  ASSERT_TRUE(board.IsSetUp());
  EXPECT_EQ(board.PlayerCount(), 2);
  EXPECT_EQ(board.CurrentTurnPlayerID(), 0);
  EXPECT_EQ(board.ControlPlayerID(), 0);
  ASSERT_EQ(board.Player(0)->units.size(), 1u);
  const V3Int pioneer = board.Player(0)->units[0]->currentGridPos;
  EXPECT_EQ(board.UnitAt(pioneer), board.Player(0)->units[0]);
  EXPECT_EQ(board.CapitalCell(0), pioneer);  // no city yet: the first unit
  EXPECT_EQ(board.RollRow(0).size(), 4u);
  // The set-up comes first, then the person's turn with its banner; the starting pioneers were
  // summoned before anything listened for the turn.
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(heard[0], "summon " + pioneer.ToString());
  EXPECT_TRUE(Heard("setup"));
  EXPECT_TRUE(Heard("turn 0 person"));
  EXPECT_TRUE(Heard("banner 玩家：0 行动"));
  EXPECT_FALSE(Heard("banner down"));
  match->PassGameTime(2.0);
  EXPECT_TRUE(Heard("banner down"));
}

TEST_F(MatchSeam, ChecksSayWhyAndRefusedOperationsChangeNothing) {
  StartMatch();
  const BoardReader& board = match->Board();
  PlayerOperations& ops = match->Operations();
  const V3Int start = board.Player(0)->units[0]->currentGridPos;
  const V3Int theirs = board.Player(1)->units[0]->currentGridPos;
  // The starting pioneer is ready at its owner's first turn: it walks one cell of its range.
  const std::vector<V3Int> range = ops.MovableRange(start);
  ASSERT_FALSE(range.empty());
  const V3Int mine = range.front();
  ASSERT_TRUE(ops.Move(0, start, mine, MoveStyle::Walk));
  EXPECT_EQ(board.UnitAt(mine), board.Player(0)->units[0]);

  struct Case {
    const char* what;
    OpCheck check;
    Refusal expected;
  };
  const Case cases[] = {
      {"someone else's unit", ops.CanMove(0, theirs, theirs), Refusal::NotOwn},
      {"the unit has moved", ops.CanMove(0, mine, start), Refusal::AlreadyMoved},
      {"the unit left its cell", ops.CanMove(0, start, mine), Refusal::NoUnit},
      {"no unit there", ops.CanStartOccupy(0, V3Int(-50, -50, 0)), Refusal::OffMap},
      {"not this player's turn", ops.CanEndTurn(1), Refusal::NotYourTurn},
      {"no such player", ops.CanFoundCity(7, mine), Refusal::NoPlayer},
      {"no such hand card", ops.CanPlayCard(0, 3, std::nullopt), Refusal::NoSuchThing},
      {"no such skill node", ops.CanUnlockSkill(0, 9999), Refusal::NoSuchThing},
      {"the person's turn ends", ops.CanEndTurn(0), Refusal::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.check.refusal, c.expected) << c.what << ": " << c.check.reason;
    EXPECT_EQ(c.check.Allowed(), c.expected == Refusal::None) << c.what;
    EXPECT_EQ(c.check.Tip().empty(), c.expected == Refusal::None) << c.what;
    EXPECT_EQ(c.check.reason.empty(), c.expected == Refusal::None) << c.what;
  }
  // A refused operation leaves the board as it was.
  const size_t before = heard.size();
  EXPECT_EQ(ops.Move(0, theirs, theirs, MoveStyle::Walk).refusal, Refusal::NotOwn);
  EXPECT_EQ(ops.EndTurn(1).refusal, Refusal::NotYourTurn);
  EXPECT_EQ(board.CurrentTurnPlayerID(), 0);
  EXPECT_EQ(heard.size(), before);
}

TEST_F(MatchSeam, OperationsActAndAnnounce) {
  StartMatch();
  const BoardReader& board = match->Board();
  PlayerOperations& ops = match->Operations();
  const V3Int pioneer = board.Player(0)->units[0]->currentGridPos;
  OpCheck can = ops.CanFoundCityWithUnit(0, pioneer);
  if (!can) GTEST_SKIP() << "the seed's pioneer cannot found here: " << can.reason;
  EXPECT_TRUE(ops.FoundCityWithUnit(0, pioneer));
  EXPECT_TRUE(Heard("city " + pioneer.ToString()));
  EXPECT_TRUE(Heard("died " + pioneer.ToString()));  // the pioneer is used up
  ASSERT_NE(board.CityAt(pioneer), nullptr);
  EXPECT_EQ(board.CityAt(pioneer)->playerID, 0);
  EXPECT_EQ(board.CapitalCell(0), pioneer);
  // The same pioneer is gone: a second founding is refused.
  EXPECT_EQ(ops.CanFoundCityWithUnit(0, pioneer).refusal, Refusal::NoUnit);

  // The end-turn button: the computer player's turn runs and hands the turn back after 2 s.
  ASSERT_TRUE(ops.EndTurn(0));
  EXPECT_TRUE(Heard("end 0"));
  EXPECT_TRUE(Heard("turn 1 ai"));
  EXPECT_EQ(board.CurrentTurnPlayerID(), 1);
  match->PassGameTime(2.5);
  EXPECT_EQ(board.CurrentTurnPlayerID(), 0);
  EXPECT_EQ(board.CurrentRound(), 2);
}

TEST_F(MatchSeam, TheSelectionFollowsThePointersOperations) {
  StartMatch();
  const BoardReader& board = match->Board();
  PlayerOperations& ops = match->Operations();
  int changes = 0;
  match->Events().selectionChanged.AddListener(this, "t", [&changes](const SelectionChanged&) { ++changes; });
  const V3Int pioneer = board.Player(0)->units[0]->currentGridPos;
  ASSERT_TRUE(ops.SelectCell(pioneer));
  ASSERT_TRUE(ops.SelectUnit(pioneer));
  Selection s = board.CurrentSelection();
  EXPECT_EQ(s.state, OperationState::单位操作);
  ASSERT_TRUE(s.cell.has_value());
  EXPECT_EQ(*s.cell, pioneer);
  EXPECT_EQ(s.unit, board.UnitAt(pioneer));
  // The person's own ready pioneer: its range is worked out; nobody is in reach to attack.
  EXPECT_EQ(s.movableRange, ops.MovableRange(pioneer));
  EXPECT_FALSE(s.movableRange.empty());
  EXPECT_TRUE(s.attackTargets.empty());
  ops.PreviewPath(s.movableRange.back());
  EXPECT_EQ(board.CurrentSelection().path, ops.PathTo(pioneer, s.movableRange.back()));
  ops.CancelSelection();
  s = board.CurrentSelection();
  EXPECT_EQ(s.state, OperationState::默认);
  EXPECT_EQ(s.unit, nullptr);
  EXPECT_GE(changes, 3);
}

// Two computer players for five rounds, frame by frame as a screen runs them; the whole log.
// `deciding` counts the frames that ended with a computer player's decisions still being taken.
std::vector<std::string> PlayComputerMatch(GameManager& settings, ComputerTurnPacing pacing, int* deciding) {
  Runtime::Reset();
  SceneHub::Reset();
  std::string error;
  EXPECT_TRUE(headless::LoadGameData(&error)) << error;
  Random::Seed(17);
  settings.cardPoolConfigs = DataManager::Instance()->cardPoolConfigSO;
  settings.playerConfigs.clear();
  for (int leader : {2, 3})
    settings.playerConfigs.push_back(GameManager::PlayerConfig{DataManager::Instance()->leaderBaseDataSOs[leader], true});
  Match::Options options;
  options.continueWithoutPerson = true;
  options.lastRound = 5;
  LogCapture log;
  {
    Match match(settings, options);
    match.SetComputerTurnPacing(pacing);
    match.Start();
    for (int frame = 0; frame < 20000 && !match.IsOver(); ++frame) {
      Runtime::Get().Frame(1.0f / 60);
      SceneHub::Current().StartObjects();
      const int current = match.Board().CurrentTurnPlayerID();
      if (current >= 0 && match.ComputerDeciding(current)) ++*deciding;
    }
    EXPECT_TRUE(match.IsOver());
  }
  return log.Texts();
}

// A screen may take a computer player's decisions one step a frame: the decisions, their order
// and every log line stay those of the turn taken at once.
TEST_F(MatchSeam, AComputerTurnSpreadOverFramesWritesTheSameLog) {
  int decidingAtOnce = 0, decidingStepwise = 0;
  const std::vector<std::string> atOnce = PlayComputerMatch(settings, ComputerTurnPacing::AtOnce, &decidingAtOnce);
  const std::vector<std::string> stepwise =
      PlayComputerMatch(settings, ComputerTurnPacing::StepPerFrame, &decidingStepwise);
  ASSERT_GT(atOnce.size(), 300u);
  EXPECT_EQ(decidingAtOnce, 0);
  EXPECT_GT(decidingStepwise, 20);  // the decisions did take frames
  ASSERT_EQ(atOnce.size(), stepwise.size());
  for (size_t i = 0; i < atOnce.size(); ++i) ASSERT_EQ(atOnce[i], stepwise[i]) << "line " << i;
}

TEST_F(MatchSeam, ClosingTheMatchTakesItsObjectsAlong) {
  StartMatch();
  EXPECT_GT(SceneHub::Current().ObjectCount(), 0u);
  match.reset();
  EXPECT_EQ(SceneHub::Current().ObjectCount(), 0u);
}

}  // namespace
}  // namespace tx
