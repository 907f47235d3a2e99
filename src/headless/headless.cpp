/*
 * Plays matches without a window, either from command line options or from a JSON scenario file.
 * Options are parsed and checked first, then written into the shared GameManager, from which a
 * Match is built. RunHeadlessMatch fast-forwards that match until it is over and prints a RESULT
 * line, while RunScenario drives it with the commands of the file, one after another. Both work on
 * process-wide runtime and scene state, so FreshStart comes before the match is built, and the
 * match is released before the closing FreshStart. Exit code 2 stands for refused input, 1 for a
 * run that could not be set up or completed as asked, and 3 for broken board invariants.
 */
#include "headless/headless.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <sstream>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/BoardInvariants.h"
#include "game/board/PlayerBoard.h"
#include "headless/MatchHarness.h"
#include "headless/ScenarioSupport.h"
#include "headless/scenario_commands.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"

namespace tx::headless {

namespace {

// Flushed line by line, so a run that stops midway has already shown what it printed.
void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintLine(const std::string& line);

// The usage of each runner, printed under the error line of a refused command line.
const char kMatchUsage[] =
    "usage: tianxia --headless [--map ID] [--players ai,ai:2,human] [--victory N] [--seed N]\n"
    "                          [--max-rounds N] [--start-round N]";
const char kScenarioUsage[] = "usage: tianxia --scenario FILE.json [--seed N]";

// Rounds a run may start at or play: far below the end of the round counter, so that no round
// number a match reaches can wrap round.
constexpr long long kMaxRounds = 1000000;
// The rounds a scenario may play unless it asks for more with "maxRounds".
constexpr long long kScenarioDefaultRounds = 100;

// One error line and the usage on the error stream.
int BadArguments(const std::string& why, const char* usage) {
  // Pushes out pending stdout text first, so the error does not overtake it when both streams go
  // to the same terminal.
  std::fflush(stdout);
  std::fprintf(stderr, "tianxia: %s\n%s\n", why.c_str(), usage);
  return 2;
}

int BadMatchArguments(const std::string& why) { return BadArguments(why, kMatchUsage); }
int BadScenarioArguments(const std::string& why) { return BadArguments(why, kScenarioUsage); }

// Kept as long long so that parsed values are compared before they are narrowed; a value within
// these bounds can be cast to int without loss.
constexpr long long kIntMin = std::numeric_limits<int32_t>::min();
constexpr long long kIntMax = std::numeric_limits<int32_t>::max();

// Holds the log lines of the start-up back until the arguments are known to be good, so that a
// bad argument prints its one error line and nothing else.
class HeldLog {
 public:
  HeldLog() { Log::EnableConsole(false); }
  // Covers the early returns: when loading the data fails, leaving the function prints the held
  // lines, the logged error among them.
  ~HeldLog() { Release(); }
  void Release() {
    // The entries stay in the capture after printing, so this guard is what keeps the destructor
    // from printing them again after an explicit Release.
    if (released_) return;
    released_ = true;
    Log::RemoveSink(&capture_);
    Log::EnableConsole(true);
    // Written straight to stdout and not through Log, so replayed lines are not logged a second
    // time.
    for (const auto& e : capture_.entries) PrintLine(FormatHeadlessLine(e));
  }
  void Drop() {
    // Clearing first leaves Release nothing to print, yet the sink is still removed and the
    // console switched back on.
    capture_.entries.clear();
    Release();
  }

 private:
  LogCapture capture_;
  bool released_ = false;
};

// A fresh process-like start: runtime, scenes, listeners.
void FreshStart() {
  Runtime::Reset();
  SceneHub::Reset();
}

// Every turn that begins and every new round is printed, so that a run shows the turn order.
// Added before the match starts, so that each line comes before the turn's own lines.
void TraceTurns(Match& match) {
  // The address of this static serves as the listeners' owner key, one key for both events. The
  // turn listener holds the match by reference, so it must not be called once the match is gone.
  static const int token = 0;
  match.Hub().roundChangedEvent.AddListener(
      &token, "TraceRound", [](int round) { PrintLine("ROUND " + std::to_string(round)); });
  match.Hub().actionPlayerChangedEvent.AddListener(&token, "TraceTurn", [&match](int playerID) {
    PrintLine("TURN round " + std::to_string(match.CurrentRound()) + " player " + std::to_string(playerID));
  });
}

// The ids of the loaded maps, and what kept other map files out, for a map id that is missing.
std::string MapList() {
  DataManager* dm = DataManager::Instance();
  std::string s;
  // Maps 3 and 7 with one problem "x" give "3, 7; not loaded: x". With no map loaded the list
  // begins with "none", so the message never shows an empty list.
  for (const auto& m : dm->mapDatas) s += (s.empty() ? "" : ", ") + std::to_string(m.mapId);
  if (s.empty()) s = "none";
  for (const std::string& problem : dm->mapLoadProblems) s += "; not loaded: " + problem;
  return s;
}

}  // namespace

// Returns 0 with the options filled in, or 2 once the error has been printed. Values are gathered
// as text in a first pass and checked after it, so the last of a repeated option wins, and an
// unknown argument is reported before a bad number.
int ParseMatchOptions(const std::vector<std::string>& args, MatchOptions& out) {
  std::string mapArg, playersArg = "ai,ai", victoryArg, seedArg, maxRoundsArg, startRoundArg;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless" || a == "--match") continue;
    if (a == "--check-invariants") {
      out.checkInvariants = true;
      continue;
    }
    // Takes the next argument as the value and moves i past it, so the loop does not read it as an
    // option. The reference a was bound before the move and still names the option in the message
    // below. A following option is taken as a value too: "--map --seed" fails later as a map id.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    bool ok = true;
    if (a == "--map")
      ok = value(mapArg);
    else if (a == "--players")
      ok = value(playersArg);
    else if (a == "--victory")
      ok = value(victoryArg);
    else if (a == "--seed")
      ok = value(seedArg);
    else if (a == "--max-rounds")
      ok = value(maxRoundsArg);
    else if (a == "--start-round")
      ok = value(startRoundArg);
    else
      return BadMatchArguments("unknown argument " + a);
    if (!ok) return BadMatchArguments(a + " needs a value");
  }

  // These defaults stand when the text of an option is empty, since each check below is skipped
  // then.
  long long seed = 0, victory = GameManager::kDefaultVictoryInfluence, maxRounds = 100,
            startRound = 1, mapId = 0;
  if (!seedArg.empty() && !ParseInteger(seedArg, std::numeric_limits<long long>::min(),
                                        std::numeric_limits<long long>::max(), seed))
    return BadMatchArguments("--seed must be a whole number (got " + seedArg + ")");
  if (!victoryArg.empty() && !ParseInteger(victoryArg, 100, kIntMax, victory))
    return BadMatchArguments("--victory must be a whole number from 100 to " + std::to_string(kIntMax) +
                             " (got " + victoryArg + ")");
  // With both round options capped at 1000000, the last round is at most 1999999, which fits an
  // int.
  if (!maxRoundsArg.empty() && !ParseInteger(maxRoundsArg, 1, kMaxRounds, maxRounds))
    return BadMatchArguments("--max-rounds must be a whole number from 1 to " + std::to_string(kMaxRounds) +
                             " (got " + maxRoundsArg + ")");
  if (!startRoundArg.empty() && !ParseInteger(startRoundArg, 1, kMaxRounds, startRound))
    return BadMatchArguments("--start-round must be a whole number from 1 to " + std::to_string(kMaxRounds) +
                             " (got " + startRoundArg + ")");
  if (!mapArg.empty() && !ParseInteger(mapArg, kIntMin, kIntMax, mapId))
    return BadMatchArguments("--map must be a map id (got " + mapArg + ")");

  // Players: ai, human, ai:N, human:N (N a leader id).
  out.seats.clear();
  {
    std::stringstream ss(playersArg);
    std::string item;
    // "ai,,human" yields an empty entry, which is refused below, while a comma at the very end
    // adds no entry.
    while (std::getline(ss, item, ',')) {
      // The leader -1 means none was named; ConfigureMatch looks up a leader for ids from 0 up.
      MatchOptions::Seat seat{true, -1};
      std::string kind = item, leader;
      // "human:3" splits into the kind "human" and leader 3. Without a colon the whole entry is
      // the kind.
      if (auto colon = item.find(':'); colon != std::string::npos) {
        kind = item.substr(0, colon);
        leader = item.substr(colon + 1);
        if (!ParseInteger(leader, 0, kIntMax, seat.leader))
          return BadMatchArguments("bad leader id in --players entry \"" + item + "\"");
      }
      if (kind == "ai")
        seat.ai = true;
      else if (kind == "human")
        seat.ai = false;
      else
        return BadMatchArguments("--players entries are ai, human, ai:N or human:N (got \"" + item +
                            "\")");
      out.seats.push_back(seat);
    }
  }
  if (out.seats.size() < 2 || out.seats.size() > 4)
    return BadMatchArguments("a match has 2 to 4 players (got " + std::to_string(out.seats.size()) + ")");
  // Whether a seed or a map was given is kept apart from its value, because 0 is a valid seed and
  // the number alone could not tell the two cases apart. The map's text is kept for the error
  // message.
  out.hasSeed = !seedArg.empty();
  out.seed = seed;
  out.victory = victory;
  out.maxRounds = maxRounds;
  out.startRound = startRound;
  out.hasMap = !mapArg.empty();
  out.mapId = mapId;
  out.mapArg = mapArg;
  return 0;

}

// Returns 0 when the GameManager is ready, 1 when the game data did not load (already logged), and
// 2 with the reason in why. The caller relies on the difference: 2 is shown as a refused command
// line, 1 through the log.
int ConfigureMatch(const MatchOptions& options, std::string& why) {
  // Seeded before the data is loaded and the match is built, so any random draw made there follows
  // the seed as well.
  if (options.hasSeed)
    Random::Seed(static_cast<uint64_t>(options.seed));
  else
    Random::SeedFromSystem();

  DataManager* dm = DataManager::Instance();
  std::string error;
  if (!LoadGameData(&error)) {
    Log::Error(error);
    return 1;
  }
  auto bad = [&why](const std::string& text) {
    why = text;
    return 2;
  };
  std::set<long long> usedLeaders;
  GameManager* gm = GameManager::Instance();
  // Must come before the seats, map and victory value are written, or it could undo them; the
  // seats are appended to the list.
  gm->ResetGameManager();
  for (const MatchOptions::Seat& s : options.seats) {
    GameManager::PlayerConfig config;
    config.isAI = s.ai;
    if (s.leader >= 0) {
      // Seats without a leader skip this, so several of them may leave it open, while naming
      // leader 5 twice is refused at the second seat.
      if (!usedLeaders.insert(s.leader).second)
        return bad("leader " + std::to_string(s.leader) + " is chosen twice");
      config.leaderBaseDataSO = dm->FindLeaderByID(static_cast<int>(s.leader));
      if (!config.leaderBaseDataSO) return bad("unknown leader id " + std::to_string(s.leader));
    }
    gm->playerConfigs.push_back(config);
  }
  if (dm->mapDatas.empty()) return bad("no map is loaded");
  // Without a map option the first loaded map is played; the check above makes sure there is one.
  const MapData* map = !options.hasMap ? &dm->mapDatas.front()
                                       : dm->FindMapById(static_cast<int>(options.mapId));
  if (!map) return bad("unknown map id " + options.mapArg + " (maps: " + MapList() + ")");
  gm->mapData = *map;
  gm->victoryInfluence = static_cast<int>(options.victory);
  gm->gameMode = GameManager::GameMode::自定义游戏;
  return 0;
}

Match::Options MatchOptionsOf(const MatchOptions& options) {
  Match::Options out;
  out.startRound = static_cast<int>(options.startRound);
  // The last round is inclusive, hence the minus 1: starting at round 5 with 10 rounds to play
  // ends with round 14.
  out.lastRound = static_cast<int>(options.startRound + options.maxRounds - 1);
  bool anyPerson = false;
  for (const MatchOptions::Seat& s : options.seats) anyPerson |= !s.ai;
  // A match of computer players only is watched to its end.
  out.continueWithoutPerson = !anyPerson;
  // The computer players' cached view of the board is checked at every use as well.
  out.verifyComputerGrids = options.checkInvariants;
  return out;
}

// Returns 0 for a match that was played, 1 when the set-up failed, 2 for refused arguments and 3
// when an invariant check found a problem.
int RunHeadlessMatch(const std::vector<std::string>& args) {
  MatchOptions options;
  // Done before the runtime is reset or the log held back, so a refused command line leaves both
  // untouched.
  if (int code = ParseMatchOptions(args, options)) return code;
  const bool checkInvariants = options.checkInvariants;
  const long long startRound = options.startRound;

  FreshStart();
  HeldLog held;
  std::string why;
  if (int code = ConfigureMatch(options, why)) {
    // Returning lets the HeldLog destructor print the captured lines, which hold the reason. For
    // code 2 they are dropped instead, leaving the error and the usage.
    if (code != 2) return code;
    held.Drop();
    return BadMatchArguments(why);
  }

  // From here on the log goes to the console directly, so messages of the match's set-up appear as
  // they happen.
  held.Release();
  auto match = std::make_unique<Match>(*GameManager::Instance(), MatchOptionsOf(options));
  TraceTurns(*match);
  StartMatch(*match);

  MatchManager* mm = &match->Players();
  TurnManager* tm = &match->Turns();
  // A map with fewer passable cells than players gets no pioneers (the set-up said so in its
  // warning): nobody could ever found a city, and the match would only pass empty turns.
  if (mm->startPioneersMissing) {
    Log::Error("headless: 地图 " + std::to_string(GameManager::Instance()->mapData.mapId) + " 的可通行格子不足以放置每位玩家的开拓者，对局无法进行");
    match.reset();
    FreshStart();
    return 1;
  }
  // Both hold the turn serial last dealt with, and -1 stands for none yet.
  long endedTurn = -1;
  long checkedTurn = -1;
  bool invariantsBroken = false;
  while (!mm->isGameOver) {
    PlayerBoard* current = mm->GetBoard(tm->currentTurnPlayerID);
    // A person's turn is ended once per turn serial. If the serial has not moved on after that,
    // the loop falls through to FastForward, so that waiting routines can carry the match on.
    if (current && !current->isAI && endedTurn != tm->turnSerial) {
      // Nobody sits at the device: a person's turn simply ends.
      endedTurn = tm->turnSerial;
      tm->EndTurn();
      match->RunDueRoutines();
      continue;
    }
    // False means nothing is left to wait for, so looping on would never end. The RESULT line is
    // still printed for the state reached.
    if (!Runtime::Get().FastForward()) {
      Log::Error("headless: 对局停滞：没有等待中的回合");
      break;
    }
    SceneHub::Current().StartObjects();
    // After every frame that ended a turn (its dead units are gone by now) the board must hold.
    if (checkInvariants && checkedTurn != tm->turnSerial) {
      // Noted before checking, so a serial is examined once however many frames its turn takes.
      checkedTurn = tm->turnSerial;
      for (const std::string& problem : BoardInvariants::Check(*match)) {
        // A problem does not stop the match; it is logged, and the flag turns the final exit code
        // into 3.
        Log::Error("invariant: " + problem);
        invariantsBroken = true;
      }
    }
  }
  // Printed before the match is released, since the result is read from it.
  PrintLine("RESULT " + MatchResult(*match, static_cast<int>(startRound), mm->EndReason()).dump());
  match.reset();
  FreshStart();
  return invariantsBroken ? 3 : 0;
}

namespace {

// Reads and checks the scenario file; a fault is reported and yields exit code 2.
struct Scenario {
  // The whole document is kept for the later set-up steps, next to copies of the commands that
  // passed the check.
  Json doc;
  std::vector<Json> commands;
};

// Stops at the first fault and leaves its text in why. This covers the form of the file; whether a
// leader or map id exists can be told only after the game data is loaded. Command names are looked
// up here, so a misspelt last command is found before the first one runs.
bool ReadScenario(const std::string& path, Scenario& out, std::string& why,
                  const ScenarioCommands& registry) {
  auto text = Files::ReadText(path);
  if (!text) {
    why = "cannot read scenario file " + path;
    return false;
  }
  std::string err;
  auto doc = ParseJson(*text, &err);
  if (!doc) {
    why = "scenario " + path + " is not valid JSON: " + err;
    return false;
  }
  if (!doc->is_object()) {
    why = "scenario " + path + " must be a JSON object";
    return false;
  }
  out.doc = *doc;
  const Json& d = out.doc;
  // A whole number within [min, max]; anything else is refused with the key and the bounds.
  auto integer = [&](const char* key, long long min, long long max) {
    // A missing key is fine, as the code that reads it supplies a default.
    if (!d.contains(key)) return true;
    const Json& v = d[key];
    // Large unsigned values are compared as unsigned first. 18446744073709551615 would otherwise
    // become -1 when read as long long and could pass a range that allows negative numbers.
    const bool whole = v.is_number_integer() &&
                       !(v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(max < 0 ? 0 : max));
    if (whole && v.get<long long>() >= min && v.get<long long>() <= max) return true;
    why = std::string("\"") + key + "\" must be a whole number from " + std::to_string(min) + " to " +
          std::to_string(max);
    return false;
  };
  if (!integer("seed", std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()) ||
      !integer("victoryInfluence", 1, kIntMax) || !integer("startRound", 1, kMaxRounds) ||
      !integer("maxRounds", 1, kMaxRounds))
    return false;
  if (d.contains("startPioneers") && !d["startPioneers"].is_boolean()) {
    why = "\"startPioneers\" must be true or false";
    return false;
  }
  // The upper limit is the number of colours in the palette. A single player is allowed here,
  // unlike on the command line, which asks for at least two.
  if (!d.contains("players") || !d["players"].is_array() || d["players"].empty() ||
      d["players"].size() > MatchManager::ColorPalette().size()) {
    why = "\"players\" must be an array of 1 to " +
          std::to_string(MatchManager::ColorPalette().size()) + " players";
    return false;
  }
  for (size_t i = 0; i < d["players"].size(); ++i) {
    const Json& p = d["players"][i];
    const std::string where = "players[" + std::to_string(i) + "]";
    if (!p.is_object()) {
      why = where + " must be an object {\"leader\": id or null, \"ai\": bool}";
      return false;
    }
    // The JSON parser stores whole numbers from 0 up as unsigned, so this test refuses negative
    // ids and fractions as well as ids too large for an int.
    if (p.contains("leader") && !p["leader"].is_null() &&
        !(p["leader"].is_number_unsigned() && p["leader"].get<uint64_t>() <= uint64_t(kIntMax))) {
      why = where + ".leader must be a leader id or null";
      return false;
    }
    if (p.contains("ai") && !p["ai"].is_boolean()) {
      why = where + ".ai must be true or false";
      return false;
    }
  }
  if (!d.contains("commands") || !d["commands"].is_array()) {
    why = "\"commands\" must be an array";
    return false;
  }
  for (size_t i = 0; i < d["commands"].size(); ++i) {
    const Json& c = d["commands"][i];
    const std::string where = "commands[" + std::to_string(i) + "]";
    // The order matters: contains and the string test make sense only for an object, and the
    // lookup below needs "do" to be a string.
    if (!c.is_object() || !c.contains("do") || !c["do"].is_string()) {
      why = where + " must be an object with a \"do\" name";
      return false;
    }
    if (!registry.Find(c["do"].get<std::string>())) {
      why = where + ": unknown command \"" + c["do"].get<std::string>() + "\"";
      return false;
    }
    out.commands.push_back(c);
  }
  return true;
}

// Chooses the map: a loaded map by id, or an inline map (optionally with its terrain pinned).
bool SetUpMap(const Json& d, std::string& why, std::vector<int>& terrain) {
  DataManager* dm = DataManager::Instance();
  GameManager* gm = GameManager::Instance();
  // A scenario that names no map gets the first loaded one, the same default as on the command
  // line.
  if (!d.contains("map")) {
    if (dm->mapDatas.empty()) {
      why = "no map is loaded and the scenario names none";
      return false;
    }
    gm->mapData = dm->mapDatas.front();
    return true;
  }
  const Json& m = d["map"];
  if (!m.is_object()) {
    why = "\"map\" must be {\"id\": N} or {\"inline\": {...}, \"terrain\": [...]}";
    return false;
  }
  // When both are given, "id" wins and "inline" is not read.
  if (m.contains("id")) {
    // The unsigned test catches ids beyond the range of long long, which would come out negative
    // in the comparisons before it and could look valid.
    if (!m["id"].is_number_integer() || m["id"].get<long long>() < kIntMin ||
        m["id"].get<long long>() > kIntMax ||
        (m["id"].is_number_unsigned() && m["id"].get<uint64_t>() > uint64_t(kIntMax))) {
      why = "\"map.id\" must be a map id";
      return false;
    }
    const MapData* map = dm->FindMapById(m["id"].get<int>());
    if (!map) {
      why = "unknown map id " + std::to_string(m["id"].get<int>()) + " (maps: " + MapList() + ")";
      return false;
    }
    gm->mapData = *map;
    return true;
  }
  if (!m.contains("inline")) {
    why = "\"map\" needs \"id\" or \"inline\"";
    return false;
  }
  std::string mapWhy;
  auto map = MapData::FromJson(m["inline"], &mapWhy);
  if (!map) {
    why = "\"map.inline\" is not a map: " + mapWhy;
    return false;
  }
  if (m.contains("terrain")) {
    const Json& t = m["terrain"];
    // Exactly one entry per tile, so a partly pinned map is refused; leaving "terrain" out pins
    // nothing.
    if (!t.is_array() || t.size() != map->tiles.size()) {
      why = "\"map.terrain\" must list one terrain per tile (" + std::to_string(map->tiles.size()) +
            ")";
      return false;
    }
    for (const Json& e : t) {
      // Stays -1 when the entry is neither a usable number nor a known name. With 5 terrains
      // loaded, 4 is accepted and 5 is refused. A number is compared before the cast, so a huge
      // one cannot wrap into range.
      int index = -1;
      if (e.is_number_integer() && e.is_number_unsigned() && e.get<uint64_t>() < dm->territoryDataSOs.size())
        index = static_cast<int>(e.get<uint64_t>());
      else if (e.is_string())
        if (auto type = EnumFromName<TerritoryType>(e.get<std::string>()))
          index = static_cast<int>(*type);
      // Needed for names too: a terrain name can be known to the enum while its value lies beyond
      // the loaded list.
      if (index < 0 || index >= static_cast<int>(dm->territoryDataSOs.size())) {
        why = "\"map.terrain\" holds an unknown terrain " + e.dump();
        return false;
      }
      terrain.push_back(index);
    }
  }
  // The inline map is played as a loaded map would be.
  dm->mapDatas.insert(dm->mapDatas.begin(), *map);
  gm->mapData = *map;
  return true;
}

}  // namespace

// Returns 0 when the commands ran and the expectations held, 1 for data that did not load, the
// round limit or unmet expectations, and 2 for refused arguments or a faulty scenario.
int RunScenario(const std::vector<std::string>& args) {
  std::string path, seedArg;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scenario") {
      if (i + 1 >= args.size()) return BadScenarioArguments("--scenario needs a file");
      path = args[++i];
    } else if (args[i] == "--seed") {
      if (i + 1 >= args.size()) return BadScenarioArguments("--seed needs a value");
      seedArg = args[++i];
    } else {
      return BadScenarioArguments("unknown argument " + args[i]);
    }
  }
  long long seed = 0;
  if (!seedArg.empty() && !ParseInteger(seedArg, std::numeric_limits<long long>::min(),
                                        std::numeric_limits<long long>::max(), seed))
    return BadScenarioArguments("--seed must be a whole number (got " + seedArg + ")");

  // Filled before the file is read, because reading it checks each command name against this
  // registry.
  ScenarioCommands registry;
  RegisterBoardCommands(registry);
  RegisterUnitCommands(registry);
  RegisterCardCommands(registry);
  RegisterAICommands(registry);

  Scenario scenario;
  std::string why;
  if (!ReadScenario(path, scenario, why, registry)) return BadScenarioArguments(why);
  const Json& d = scenario.doc;

  FreshStart();
  // The command line seed beats the one in the file. With neither, the seed is 0 and not one from
  // the system, so repeated runs of a scenario draw the same numbers.
  if (!seedArg.empty())
    Random::Seed(static_cast<uint64_t>(seed));
  else
    Random::Seed(static_cast<uint64_t>(d.contains("seed") ? d["seed"].get<long long>() : 0));
  HeldLog held;
  // For faults found after the data is loaded: the held lines are thrown away first, so the error
  // and usage stand alone.
  auto bad = [&held](const std::string& why) {
    held.Drop();
    return BadScenarioArguments(why);
  };

  DataManager* dm = DataManager::Instance();
  std::string error;
  if (!LoadGameData(&error)) {
    Log::Error(error);
    return 1;
  }
  GameManager* gm = GameManager::Instance();
  gm->ResetGameManager();
  if (d.contains("victoryInfluence")) gm->victoryInfluence = d["victoryInfluence"].get<int>();
  std::set<int> used;
  for (const Json& p : d["players"]) {
    GameManager::PlayerConfig config;
    // A player entry without "ai" is a person.
    config.isAI = p.value("ai", false);
    // A null or missing leader leaves the seat without one, and such seats do not count as
    // duplicates.
    if (p.contains("leader") && p["leader"].is_number_integer()) {
      int id = p["leader"].get<int>();
      config.leaderBaseDataSO = dm->FindLeaderByID(id);
      if (!config.leaderBaseDataSO) return bad("unknown leader id " + std::to_string(id));
      if (!used.insert(id).second) return bad("leader " + std::to_string(id) + " is chosen twice");
    }
    gm->playerConfigs.push_back(config);
  }

  std::vector<int> terrain;
  if (!SetUpMap(d, why, terrain)) return bad(why);
  bool anyPerson = false;
  for (const auto& c : gm->playerConfigs) anyPerson |= c && !c->isAI;
  Match::Options options;
  options.startRound = d.value("startRound", 1);
  // A runaway (a command that never stops playing turns) ends at the round limit.
  const int roundLimit = d.value("maxRounds", static_cast<int>(kScenarioDefaultRounds));
  // Inclusive as in MatchOptionsOf: start round 1 with the default of 100 ends with round 100.
  options.lastRound = options.startRound + roundLimit - 1;
  options.continueWithoutPerson = !anyPerson;
  options.startPioneers = d.value("startPioneers", true);
  ScenarioSession session;
  session.match = std::make_unique<Match>(*gm, options);
  // Set before the first command runs. It is empty unless an inline map pinned its terrain.
  session.match->Map().pinnedTerrain = terrain;
  // The hand and pointer helpers are built on this match, so they are released before it at both
  // exits below.
  session.hand = std::make_unique<client::HandGestures>(*session.match);
  session.pointer = std::make_unique<client::MapPointer>(*session.match);
  held.Release();
  // Created after the held lines were released, so the start-up lines are not among those the
  // commands can examine.
  LogCapture heard;
  session.heard = &heard;
  TraceTurns(*session.match);

  for (const Json& command : scenario.commands) {
    // Each command gets a call of its own, so an error does not carry over to the next one. The
    // lookup below needs no null check, because ReadScenario has refused unknown names.
    ScenarioCall call{command, command["do"].get<std::string>(), session, {}};
    (*registry.Find(call.name))(call);
    // A failed command is logged and the next one still runs.
    if (call.Failed()) Log::Error("scenario: " + call.name + ": " + call.error);
    // Looked at after each command, so the message names the one that ran into the limit. The
    // remaining commands are not run.
    if (session.match->Turns().roundLimitReached) {
      Log::Error("scenario: " + call.name + ": the match ran into the round limit of " +
                 std::to_string(roundLimit) + " rounds (raise \"maxRounds\" for a longer scenario)");
      session.hand.reset();
      session.pointer.reset();
      session.match.reset();
      FreshStart();
      return 1;
    }
  }
  session.hand.reset();
  session.pointer.reset();
  session.match.reset();
  FreshStart();
  // The count lives in the session and not in the match, so it can still be read here. Judging it
  // at the end lets the later commands run after an expectation has failed.
  if (session.unmetExpectations > 0) {
    Log::Error("scenario: " + std::to_string(session.unmetExpectations) + " expectation(s) not met");
    return 1;
  }
  return 0;
}

}  // namespace tx::headless
