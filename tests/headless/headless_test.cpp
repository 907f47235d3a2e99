// The command-line runners: bad arguments and malformed scenarios stop with exit code 2, and a
// match on every shipped map sets up and passes its turns as the rules say.
#include "headless/headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "core/files.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"

namespace tx::headless {
namespace {

using Args = std::vector<std::string>;

TEST(HeadlessRunner, BadArgumentsExitWithTwo) {
  const Args cases[] = {
      {"--headless", "--map", "987"},
      {"--headless", "--players", "ai"},
      {"--headless", "--players", "ai,ai,ai,ai,human"},
      {"--headless", "--victory", "99"},
      {"--headless", "--players", "ai:1,human:1"},
      {"--headless", "--players", "ai:42,ai"},
      {"--headless", "--players", "ai,robot"},
      {"--headless", "--max-rounds", "0"},
      {"--headless", "--seed"},
      {"--headless", "--frobnicate"},
  };
  for (const Args& args : cases) EXPECT_EQ(RunHeadlessMatch(args), 2) << args.back();
}

TEST(HeadlessRunner, AShortMatchRuns) {
  Log::EnableConsole(false);
  EXPECT_EQ(RunHeadlessMatch({"--headless", "--players", "human,human", "--seed", "1", "--max-rounds", "2"}), 0);
  Log::EnableConsole(true);
}

class ScenarioFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tx_scenario_" + std::to_string(::getpid()) + "_" + std::to_string(count_++) + ".json")).string();
    Files::WriteTextAtomic(path, text);
    paths_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const auto& p : paths_) std::remove(p.c_str());
  }
  int count_ = 0;
  std::vector<std::string> paths_;
};

TEST_F(ScenarioFile, MalformedScenariosExitWithTwo) {
  const std::string players = R"("players": [{"leader": 0, "ai": false}, {"leader": null, "ai": false}])";
  const std::string cases[] = {
      "{ not json",
      "[]",
      R"({"commands": []})",
      "{" + players + "}",
      "{" + players + R"(, "commands": [{"do": "flyToTheMoon"}]})",
      "{" + players + R"(, "commands": [{"cell": [1, 2]}]})",
      "{" + players + R"(, "seed": "x", "commands": []})",
      "{" + players + R"(, "map": {"id": 999}, "commands": []})",
      "{" + players + R"(, "map": {"inline": {"mapId": 1}}, "commands": []})",
      R"({"players": [{"leader": 1}, {"leader": 1}], "commands": []})",
      R"({"players": [{"leader": "凯撒"}], "commands": []})",
  };
  for (const std::string& text : cases) EXPECT_EQ(RunScenario({"--scenario", Write(text)}), 2) << text;
  EXPECT_EQ(RunScenario({"--scenario", "/no/such/file.json"}), 2);
  EXPECT_EQ(RunScenario({"--scenario"}), 2);
}

TEST_F(ScenarioFile, AFailingCommandIsReportedAndTheRunGoesOn) {
  Log::EnableConsole(false);
  LogCapture log;
  std::string path = Write(R"({"players": [{"leader": 0}, {"leader": 1}], "startPioneers": false,
      "commands": [{"do": "endTurn"}, {"do": "startMatch"}, {"do": "score", "player": 1, "points": 4}]})");
  EXPECT_EQ(RunScenario({"--scenario", path}), 0);
  EXPECT_TRUE(log.Contains("scenario: endTurn: the match has not started (run startMatch first)"));
  EXPECT_TRUE(log.Contains("玩家1使用配置领袖: 刘邦"));
  Log::EnableConsole(true);
}

// Numbers too large for the game's sums are refused, so a hand-written scenario cannot overflow
// a player's influence or money.
TEST_F(ScenarioFile, HugeNumbersAreRefused) {
  Log::EnableConsole(false);
  LogCapture log;
  std::string path = Write(R"({"players": [{"leader": 0}, {"leader": 1}], "startPioneers": false,
      "commands": [{"do": "startMatch"},
                   {"do": "score", "player": 0, "points": 2147483647},
                   {"do": "score", "player": 0, "points": 2147483647},
                   {"do": "set", "player": 0, "field": "moneyNum", "value": 9000000000},
                   {"do": "score", "player": 0, "points": 1000000}]})");
  EXPECT_EQ(RunScenario({"--scenario", path}), 0);
  EXPECT_EQ(log.Count("scenario: score: \"points\" must lie within"), 2u);
  EXPECT_TRUE(log.Contains("scenario: set: field \"moneyNum\" takes an integer within"));
  Log::EnableConsole(true);
}

// Every shipped map: three people set up with spread-out pioneers and take their turns in order.
TEST(ShippedMaps, SetUpAndTurnOrder) {
  Log::EnableConsole(false);
  Runtime::Reset();
  SceneHub::Reset();
  DataManager* dm = DataManager::Instance();
  std::string error;
  ASSERT_TRUE(LoadGameData(&error)) << error;
  ASSERT_GE(dm->mapDatas.size(), 4u);
  const std::vector<MapData> maps = dm->mapDatas;
  for (const MapData& map : maps)
    for (int seed = 1; seed <= 4; ++seed) {
      Random::Seed(seed);
      GameManager* gm = GameManager::Instance();
      gm->ResetGameManager();
      gm->mapData = map;
      for (int p = 0; p < 3; ++p) gm->playerConfigs.push_back(GameManager::PlayerConfig{nullptr, false});
      std::vector<std::pair<int, int>> turns;
      static const int token = 0;
      LogCapture log;
      Match match(*gm);
      auto M = [&match]() -> Match& { return match; };
      match.Hub().actionPlayerChangedEvent.AddListener(&token, "trace", [&turns, &match](int p) {
        turns.emplace_back(match.Turns().currentRound, p);
      });
      StartMatch(match);
      MatchManager* mm = (&M().Players());
      std::vector<V3Int> cells;
      for (PlayerBoard* b : mm->playerBoards) {
        ASSERT_EQ(b->units.size(), 1u) << map.mapName;
        EXPECT_EQ(b->influence(), 1);
        cells.push_back(b->units[0]->currentGridPos);
      }
      EXPECT_FALSE(log.Contains("尝试放宽距离限制")) << map.mapName;
      for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
          EXPECT_GE(std::hypot(cells[a].x - cells[b].x, cells[a].y - cells[b].y), 4.0) << map.mapName;
      for (int i = 0; i < 6; ++i) (&M().Turns())->EndTurn();
      EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}}))
          << map.mapName;
    }
  SceneHub::Reset();
  Runtime::Reset();
  Log::EnableConsole(true);
}

}  // namespace
}  // namespace tx::headless
