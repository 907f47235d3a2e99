// The command-line runners: bad arguments and malformed scenarios stop with exit code 2, and a
// match on every shipped map sets up and passes its turns as the rules say.
#include "headless/headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// Each argument list must end with exit code 2. The lists mix unknown flags, unknown ids, a
// missing value, too few or too many players, and numbers that do not parse in full or lie out of
// range.
TEST(HeadlessRunner, BadArgumentsExitWithTwo) {
  // 4294967296 is 2^32, which becomes 0 when cut to 32 bits. Wrapped that way,
  // "ai:0,ai:4294967296" would read as leader 0 twice and "--map 4294967296" as map 0. 2147483647
  // is the largest 32-bit int, so a match starting at that round could not count one further.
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
      // Numbers out of range are refused rather than wrapped round or taken as "no limit".
      {"--headless", "--map", "4294967296"},
      {"--headless", "--players", "ai:0,ai:4294967296"},
      {"--headless", "--max-rounds", "4294967296"},
      {"--headless", "--max-rounds", "1000001"},
      {"--headless", "--start-round", "2147483647"},
      {"--headless", "--start-round", "-5"},
      {"--headless", "--start-round", "0"},
      {"--headless", "--victory", "99999999999"},
      {"--headless", "--seed", "99999999999999999999"},
      {"--headless", "--seed", "12abc"},
      {"--headless", "--map", " 1"},
  };
  // On a failure the last argument is printed, which tells the cases apart in most of the list.
  for (const Args& args : cases) EXPECT_EQ(RunHeadlessMatch(args), 2) << args.back();
}

// Two human players and a limit of two rounds keep the run short. A plain match stopped by its
// round limit counts as a success, so the exit code is 0; a scenario that runs into its limit ends
// with 1 instead.
TEST(HeadlessRunner, AShortMatchRuns) {
  // The console switch is static and outlives the test, so it is turned on again at the end.
  Log::EnableConsole(false);
  EXPECT_EQ(RunHeadlessMatch({"--headless", "--players", "human,human", "--seed", "1", "--max-rounds", "2"}), 0);
  Log::EnableConsole(true);
}

// Gives a test scenario files of its own. Write stores a text and hands back the path to pass
// after --scenario, and TearDown deletes what Write stored.
class ScenarioFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    // The process id keeps test programs running side by side apart, and the counter separates the
    // files of one test. GoogleTest builds a new fixture for each test, so the counter starts at 0
    // again once the earlier files are gone.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tx_scenario_" + std::to_string(::getpid()) + "_" + std::to_string(count_++) + ".json")).string();
    Files::WriteTextAtomic(path, text);
    // Recorded here so that TearDown finds the file even when the test stops at a failed check.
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
  // A fragment without the outer braces, so the cases can splice it in and then go wrong in just
  // one other place.
  const std::string players = R"("players": [{"leader": 0, "ai": false}, {"leader": null, "ai": false}])";
  // In order: broken JSON, an array at the top, no players, no commands, an unknown command, a
  // command without "do", a seed that is text, an unknown map id, an inline map without tiles, one
  // leader taken twice, and a leader given as a string that is refused.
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
  // Nesting a hundred thousand levels deep, even under a key nobody reads, is refused.
  const std::string deep = "{" + players + R"(, "commands": [], "unused": )" + std::string(100000, '[') +
                           std::string(100000, ']') + "}";
  // The brackets balance and both players and commands are present, so depth is the only ground
  // for refusing this text. A parser that recursed once per level without a limit could run out of
  // stack here.
  EXPECT_EQ(RunScenario({"--scenario", Write(deep)}), 2);
  EXPECT_EQ(RunScenario({"--scenario", "/no/such/file.json"}), 2);
  // The flag without a path after it counts as a bad argument too.
  EXPECT_EQ(RunScenario({"--scenario"}), 2);
  // The file holds players and an empty command list, so the refusal below comes from the seed on
  // the command line, which is far above 2^64.
  const std::string ok = Write("{" + players + R"(, "commands": []})");
  EXPECT_EQ(RunScenario({"--scenario", ok, "--seed", "4294967296000000000000"}), 2);
}

// Numbers of the scenario's head that the match would keep are refused out of their range.
TEST_F(ScenarioFile, OutOfRangeHeadNumbersExitWithTwo) {
  const std::string players = R"("players": [{"leader": 0, "ai": false}, {"leader": 1, "ai": false}])";
  // Each head is one member placed between the players and the commands. 2^32 would turn into 0 if
  // cut to 32 bits, and 18446744073709551615, which is 2^64 - 1, would turn into -1 if read as a
  // signed 64-bit number.
  for (const char* head : {R"("startRound": 2147483647)", R"("startRound": 0)", R"("startRound": -5)",
                           R"("maxRounds": 0)", R"("maxRounds": 99999999999)", R"("seed": 18446744073709551615)",
                           R"("victoryInfluence": 4294967296)", R"("map": {"id": 4294967296})"}) {
    const std::string text = "{" + players + ", " + head + R"(, "commands": [{"do": "startMatch"}]})";
    EXPECT_EQ(RunScenario({"--scenario", Write(text)}), 2) << head;
  }
  // Cut to 32 bits this leader would be 0, which differs from the other player's 1, so the check
  // for duplicate leaders would not catch it. The range has to be checked before the number is
  // narrowed.
  const std::string bigLeader = R"({"players": [{"leader": 4294967296}, {"leader": 1}], "commands": []})";
  EXPECT_EQ(RunScenario({"--scenario", Write(bigLeader)}), 2);
}

// aiTurn plays the current computer player's one turn, even when a scripted end of turn left
// the previous computer player's turn routine still waiting.
TEST_F(ScenarioFile, AnAITurnPlaysExactlyOneTurn) {
  Log::EnableConsole(false);
  // The capture has to exist before the run, as the checks below read the lines logged during it.
  LogCapture log;
  std::string path = Write(R"({"seed": 1, "players": [{"leader": 0, "ai": true}, {"leader": 1, "ai": true}],
      "commands": [{"do": "startMatch"}, {"do": "endTurn"}, {"do": "aiTurn"}]})");
  EXPECT_EQ(RunScenario({"--scenario", path}), 0);
  // Player 0 at the start, player 1 after the scripted end, player 0 again once player 1's
  // turn is over: three turns began, no more.
  EXPECT_EQ(log.Count("开始执行AI行为树"), 3u);
  Log::EnableConsole(true);
}

// A scenario that keeps the match running past its round limit stops there with an error.
TEST_F(ScenarioFile, ARunawayEndsAtTheRoundLimitWithAnError) {
  Log::EnableConsole(false);
  LogCapture log;
  // Both tiles have tileID 1, the same tile the small-map test below finds no starting position
  // on. The computer players therefore have no ground for pioneers and their turns stay short.
  const std::string water = R"("map": {"inline": {"mapId": 7, "mapName": "海", "tiles": [
      {"position": {"x": 0, "y": 0, "z": 0}, "tileID": 1}, {"position": {"x": 1, "y": 0, "z": 0}, "tileID": 1}]}})";
  const std::string players = R"("players": [{"leader": 0, "ai": true}, {"leader": 1, "ai": true}])";
  // The wait is far longer than three rounds need, so the round limit is what ends it.
  std::string runaway = Write("{" + players + ", " + water + R"(, "maxRounds": 3,
      "commands": [{"do": "startMatch"}, {"do": "wait", "seconds": 100000}, {"do": "dump"}]})");
  EXPECT_EQ(RunScenario({"--scenario", runaway}), 1);
  EXPECT_TRUE(log.Contains("scenario: wait: the match ran into the round limit of 3 rounds"));
  // Two computer players over three rounds begin 2 × 3 = 6 turns. A seventh would mean that play
  // went on past the limit.
  EXPECT_EQ(log.Count("开始执行AI行为树"), 6u);
  // Without this the six turns of the first run would be added to the count of the second.
  log.Clear();
  std::string shortOne = Write("{" + players + ", " + water + R"(,
      "commands": [{"do": "startMatch"}, {"do": "aiTurn"}, {"do": "aiTurn"}]})");
  EXPECT_EQ(RunScenario({"--scenario", shortOne}), 0);
  // startMatch begins player 0's turn, the first aiTurn finishes it and begins player 1's, and the
  // second finishes that one and begins player 0's next: 1 + 1 + 1 = 3.
  EXPECT_EQ(log.Count("开始执行AI行为树"), 3u);
  Log::EnableConsole(true);
}

// A command that cannot be carried out is logged with its name and reason, and the exit code stays
// 0. This differs from a malformed scenario, which ends with 2, and from an unmet expectation,
// which ends with 1.
TEST_F(ScenarioFile, AFailingCommandIsReportedAndTheRunGoesOn) {
  Log::EnableConsole(false);
  LogCapture log;
  std::string path = Write(R"({"players": [{"leader": 0}, {"leader": 1}], "startPioneers": false,
      "commands": [{"do": "endTurn"}, {"do": "startMatch"}, {"do": "score", "player": 1, "points": 4}]})");
  EXPECT_EQ(RunScenario({"--scenario", path}), 0);
  EXPECT_TRUE(log.Contains("scenario: endTurn: the match has not started (run startMatch first)"));
  // This line is logged while the players are set up, so it shows that startMatch still ran after
  // the failed endTurn.
  EXPECT_TRUE(log.Contains("玩家1使用配置领袖: 刘邦"));
  Log::EnableConsole(true);
}

// Numbers too large for the game's sums are refused, so a hand-written scenario cannot overflow
// a player's influence or money.
TEST_F(ScenarioFile, HugeNumbersAreRefused) {
  Log::EnableConsole(false);
  LogCapture log;
  // Three cells in a row at y = 1 are enough for one unit. The huge values come first and must be
  // refused; the later ones of exactly 1000000 sit on the edge of the allowed range.
  std::string path = Write(R"({"players": [{"leader": 0}, {"leader": 1}], "startPioneers": false,
      "map": {"inline": {"mapId": 9, "mapName": "田", "tiles": [
                  {"position": {"x": 0, "y": 1, "z": 0}, "tileID": 0}, {"position": {"x": 1, "y": 1, "z": 0}, "tileID": 0},
                  {"position": {"x": 2, "y": 1, "z": 0}, "tileID": 0}]}, "terrain": [0, 0, 0]},
      "commands": [{"do": "startMatch"},
                   {"do": "score", "player": 0, "points": 2147483647},
                   {"do": "score", "player": 0, "points": 2147483647},
                   {"do": "set", "player": 0, "field": "moneyNum", "value": 9000000000},
                   {"do": "set", "player": 0, "field": "moneyNum", "value": 18446744073709551615},
                   {"do": "summon", "player": 0, "unit": 1, "cell": [4294967296, 0]},
                   {"do": "aiSet", "player": 1, "field": "baseMilPressure", "value": 1e300},
                   {"do": "aiSet", "player": 1, "field": "enemyPlayers", "value": {"99999999999": 3}},
                   {"do": "score", "player": 0, "points": 1000000},
                   {"do": "summon", "player": 0, "unit": 1, "cell": [1, 1]},
                   {"do": "set", "unitAt": [1, 1], "field": "unitAttr.atkRange", "value": 1000000},
                   {"do": "set", "unitAt": [1, 1], "field": "unitAttr.moveDist", "value": 1000000},
                   {"do": "range", "unitAt": [1, 1]}]})");
  // Refused values are reported in the log but leave the exit code at 0.
  EXPECT_EQ(RunScenario({"--scenario", path}), 0);
  // Three score commands ran but two are refused, so the third, with 1000000 points, is accepted
  // and the limit itself counts as inside.
  EXPECT_EQ(log.Count("scenario: score: \"points\" must lie within"), 2u);
  EXPECT_EQ(log.Count("scenario: set: field \"moneyNum\" takes an integer within"), 2u);
  EXPECT_TRUE(log.Contains("scenario: summon: \"cell\" must hold integers within ±1000000"));
  EXPECT_TRUE(log.Contains("scenario: aiSet: \"value\" must be a number within ±1000000"));
  // Player ids are object keys here and arrive as text. 99999999999 is all digits but does not fit
  // a 32-bit int, so it is refused like a word would be.
  EXPECT_TRUE(log.Contains("scenario: aiSet: player ids must be integers"));
  // A range of a million cells is answered within the map (it asked for gigabytes once).
  EXPECT_FALSE(log.Contains("scenario: range:"));
  Log::EnableConsole(true);
}

// An unmet expectation says what it found, the scenario goes on, and the run ends with exit
// code 1; met ones leave the exit code alone. Malformed expectations are refused, not counted.
TEST_F(ScenarioFile, UnmetExpectationsAreReportedAndFailTheRun) {
  Log::EnableConsole(false);
  // The command list is left open on purpose: the first run closes it at once, the second adds
  // more expectations behind the same beginning. Both expectations in it hold, the second because
  // startPioneers is false and player 1 was given no unit.
  const std::string head = R"({"players": [{"leader": 0}, {"leader": 1}], "startPioneers": false,
      "map": {"inline": {"mapId": 9, "mapName": "田", "tiles": [
                  {"position": {"x": 0, "y": 1, "z": 0}, "tileID": 0}, {"position": {"x": 1, "y": 1, "z": 0}, "tileID": 0},
                  {"position": {"x": 2, "y": 1, "z": 0}, "tileID": 0}]}, "terrain": [0, 0, 0]},
      "commands": [{"do": "startMatch"}, {"do": "summon", "player": 0, "unit": 1, "cell": [1, 1]},
                   {"do": "expect", "unitAt": [1, 1], "field": "unitAttr.atkRange", "value": 1},
                   {"do": "expect", "player": 1, "field": "units", "value": []})";
  {
    // The inner block ends this capture before the next one starts, so the two runs do not share
    // their lines.
    LogCapture log;
    EXPECT_EQ(RunScenario({"--scenario", Write(head + "]}")}), 0);
    EXPECT_FALSE(log.Contains("scenario: expect"));
  }
  LogCapture log;
  // The first five expectations are well formed but unmet, the next two are malformed, and the
  // last one is met.
  const std::string path = Write(head + R"(,
      {"do": "expect", "unitAt": [1, 1], "field": "currentHP", "value": 1},
      {"do": "expect", "unitAt": [0, 1], "field": "currentHP", "value": 40},
      {"do": "expect", "cityAt": [1, 1], "field": "foodNum", "value": 0},
      {"do": "expect", "player": 0, "field": "units.5.unitName", "value": "剑士"},
      {"do": "expect", "log": "从未写过的一行"},
      {"do": "expect", "player": 0, "field": "moneyNum"},
      {"do": "expect", "log": 3},
      {"do": "expect", "player": 0, "field": "moneyNum", "value": 12}]})");
  EXPECT_EQ(RunScenario({"--scenario", path}), 1);
  EXPECT_TRUE(log.Contains("scenario: expect: unit (1, 1, 0) currentHP is 40, expected 1"));
  EXPECT_TRUE(log.Contains("scenario: expect: no unit on (0, 1, 0)"));
  EXPECT_TRUE(log.Contains("scenario: expect: no city on (1, 1, 0)"));
  EXPECT_TRUE(log.Contains("scenario: expect: player 0 has no field \"units.5.unitName\""));
  EXPECT_TRUE(log.Contains("scenario: expect: no log line holds \"从未写过的一行\""));
  EXPECT_TRUE(log.Contains("scenario: expect: missing \"value\""));
  EXPECT_TRUE(log.Contains("scenario: expect: \"log\" must be a string"));
  // Only the five unmet ones are counted. A sum of seven would mean that malformed expectations
  // were counted as well.
  EXPECT_TRUE(log.Contains("scenario: 5 expectation(s) not met"));
  Log::EnableConsole(true);
}

// A folder of assets with the shipped data and maps of the test's own.
class OwnMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id in the name gives each running test program a folder of its own.
    dir_ = fs::temp_directory_path() / ("tx_maps_" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by a run that was cut short could still be
    // here with old maps in it.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "MapsJson");
    // The target is made absolute because a relative one would be looked up from the folder of the
    // link, not from the working directory. The link is made before the variable changes, while
    // AssetsPath still gives the shipped assets.
    fs::create_directory_symlink(fs::absolute(fs::path(Files::AssetsPath()) / "data"), dir_ / "data");
    const char* old = std::getenv("TIANXIA_ASSETS_DIR");
    // Copied at once, as the text getenv points to may be lost when setenv runs. An unset variable
    // is kept as an empty string, which TearDown takes as the sign to unset it again.
    oldAssets_ = old ? old : "";
    setenv("TIANXIA_ASSETS_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (oldAssets_.empty())
      unsetenv("TIANXIA_ASSETS_DIR");
    else
      setenv("TIANXIA_ASSETS_DIR", oldAssets_.c_str(), 1);
    // remove_all deletes the link to the data folder itself and does not follow it, so the shipped
    // data stays.
    std::filesystem::remove_all(dir_);
  }
  void Map(const std::string& name, const std::string& text) {
    Files::WriteTextAtomic((dir_ / "MapsJson" / (name + ".json")).string(), text);
  }
  // Builds the JSON of a map that is one row of tiles along x, all with tileID 1. Sea(0, 3) gives
  // map 0 with cells (0,0), (1,0) and (2,0); a comma goes before each tile but the first.
  static std::string Sea(int id, int cells) {
    std::string tiles;
    for (int i = 0; i < cells; ++i)
      tiles += std::string(i ? "," : "") + R"({"position": {"x": )" + std::to_string(i) +
               R"(, "y": 0, "z": 0}, "tileID": 1})";
    return R"({"mapId": )" + std::to_string(id) + R"(, "mapName": "海", "tiles": [)" + tiles + "]}";
  }
  std::filesystem::path dir_;
  std::string oldAssets_;
};

// An unknown map id lists the maps there are and why the others did not load.
TEST_F(OwnMaps, AnUnknownMapListsTheMapsAndTheFilesThatFailed) {
  Map("Map0", Sea(0, 3));
  // The second line is a space, "tiles", a colon, a space and then [}. The bracket stands in
  // column 11 and the brace that breaks the list in column 12, the place the message must name.
  Map("Map4", "{\"mapId\": 4,\n \"tiles\": [}");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunHeadlessMatch({"--headless", "--map", "4"}), 2);
  // Reading the text also ends the capture, so the checks below print to the real stderr again.
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("unknown map id 4 (maps: 0; not loaded: Map4：JSON 无法解析: "), std::string::npos) << err;
  EXPECT_NE(err.find("line 2, column 12"), std::string::npos) << err;
}

// A map with too few passable cells for the players' pioneers is refused, not played empty.
TEST_F(OwnMaps, AMapTooSmallForThePioneersIsRefused) {
  Map("Map8", Sea(8, 3));
  Log::EnableConsole(false);
  LogCapture log;
  // The arguments are right but the match cannot be set up, hence 1 and not 2. No players are
  // named, and the log line below shows that two take part by default.
  EXPECT_EQ(RunHeadlessMatch({"--headless", "--map", "8", "--seed", "1"}), 1);
  EXPECT_TRUE(log.Contains("可用位置(0)不足以为所有玩家(2)生成起始位置"));
  EXPECT_TRUE(log.Contains("headless: 地图 8 的可通行格子不足以放置每位玩家的开拓者，对局无法进行"));
  Log::EnableConsole(true);
}

// Every shipped map: three people set up with spread-out pioneers and take their turns in order.
TEST(ShippedMaps, SetUpAndTurnOrder) {
  Log::EnableConsole(false);
  // The managers live on between tests of one program, so they are reset before this test and
  // again after it.
  Runtime::Reset();
  SceneHub::Reset();
  DataManager* dm = DataManager::Instance();
  std::string error;
  ASSERT_TRUE(LoadGameData(&error)) << error;
  ASSERT_GE(dm->mapDatas.size(), 4u);
  // A copy, so the loop does not depend on what the matches do to the manager's own list.
  const std::vector<MapData> maps = dm->mapDatas;
  for (const MapData& map : maps)
    for (int seed = 1; seed <= 4; ++seed) {
      Random::Seed(seed);
      GameManager* gm = GameManager::Instance();
      // The one GameManager serves each map and seed, and the configurations are appended. The
      // reset has to come first, or the second match would start with six players.
      gm->ResetGameManager();
      gm->mapData = map;
      for (int p = 0; p < 3; ++p) gm->playerConfigs.push_back(GameManager::PlayerConfig{nullptr, false});
      std::vector<std::pair<int, int>> turns;
      // Only the address matters: it identifies the listener to the event.
      static const int token = 0;
      LogCapture log;
      Match match(*gm);
      auto M = [&match]() -> Match& { return match; };
      // Added before StartMatch, or the first entry {1, 0} would be missed. The lambda refers to
      // turns, which is declared before the match and so outlives it.
      match.Hub().actionPlayerChangedEvent.AddListener(&token, "trace", [&turns, &match](int p) {
        turns.emplace_back(match.Turns().currentRound, p);
      });
      StartMatch(match);
      MatchManager* mm = &M().Players();
      std::vector<V3Int> cells;
      for (PlayerBoard* b : mm->playerBoards) {
        // Stops the test when it fails, because units[0] is read below.
        ASSERT_EQ(b->units.size(), 1u) << map.mapName;
        EXPECT_EQ(b->influence(), 1);
        cells.push_back(b->units[0]->currentGridPos);
      }
      // This line is logged when the placement gives up the full distance between players. The
      // shipped maps must have room enough without that.
      EXPECT_FALSE(log.Contains("尝试放宽距离限制")) << map.mapName;
      // Compares each pair once by straight-line distance in cells. (0,0) and (3,3) are about 4.24
      // apart and pass; (0,0) and (3,2) are about 3.6 apart and would fail.
      for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
          EXPECT_GE(std::hypot(cells[a].x - cells[b].x, cells[a].y - cells[b].y), 4.0) << map.mapName;
      // Six ends of turn with three players make two full rounds. With the turn that StartMatch
      // begins, that gives seven entries, the last being player 0 in round 3.
      for (int i = 0; i < 6; ++i) M().Turns().EndTurn();
      EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}}))
          << map.mapName;
    }
  SceneHub::Reset();
  Runtime::Reset();
  Log::EnableConsole(true);
}

}  // namespace
}  // namespace tx::headless
