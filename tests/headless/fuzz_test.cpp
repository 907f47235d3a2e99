// Seeded fuzzing of everything the game reads from outside: the data files, the map files and
// scenarios. Each input is made from a seed, so a failure is repeated by its seed. An input
// passes when it is read or refused with a message, and what was read plays without a fault
// (the sanitizer build, scripts/fuzz.sh, finds the faults that do not crash).
//
//   TIANXIA_FUZZ_INPUTS=N   inputs of each kind (default 40)
//   TIANXIA_FUZZ_SEED=S     the first seed (default 1)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "headless/MatchHarness.h"
#include "headless/headless.h"
#include "game/manager/MatchManager.h"
#include "game/manager/global/DataManager.h"
#include "game/match/Match.h"
#include "game/manager/global/DataLoader.h"

namespace tx {
namespace {

int EnvNumber(const char* name, int fallback) {
  int v = fallback;
  if (const char* s = std::getenv(name)) ParseIntegerAs(s, 0, INT_MAX, v);
  return v;
}

int Inputs() { return EnvNumber("TIANXIA_FUZZ_INPUTS", 40); }
int FirstSeed() { return EnvNumber("TIANXIA_FUZZ_SEED", 1); }

// Sends the program's standard output (the scenario runner prints every line there) to nothing
// while the object lives.
class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    saved_ = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
  }

 private:
  int saved_ = -1;
};

void FreshProcess() {
  Runtime::Reset();
  SceneHub::Reset();
}

// Values that have broken readers before: the ends of the integer ranges, wrong types, empty
// and odd text.
Json NastyValue(std::mt19937_64& rng) {
  static const std::vector<Json> values = {
      0, -1, 1, 2, 3, 255, 256, 1000000, -1000000, INT_MAX, INT_MIN, 4294967296LL, -4294967296LL,
      Json(uint64_t(18446744073709551615ULL)), 1e300, -0.5, 2.5, "", "飞天", "平原", "冲击", "特殊",
      nullptr, true, false, Json::array(), Json::object(), Json::array({1, 2, 3}), Json::object({{"x", 1}})};
  return values[rng() % values.size()];
}

// Every value in the document with its JSON pointer.
void CollectPointers(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
  out.push_back(at);
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) CollectPointers(it.value(), at / it.key(), out);
  else if (j.is_array())
    for (size_t i = 0; i < j.size(); ++i) CollectPointers(j[i], at / i, out);
}

// A handful of changes to a document: mostly a number moved a little or to an end of its
// range (so that most inputs are still read and then played), some fields broken, some entries
// removed or repeated.
Json Mutate(Json doc, std::mt19937_64& rng) {
  const int changes = 1 + int(rng() % 3);
  for (int c = 0; c < changes; ++c) {
    std::vector<Json::json_pointer> pointers, numbers;
    CollectPointers(doc, Json::json_pointer(), pointers);
    if (pointers.size() < 2) break;
    for (const auto& p : pointers)
      if (doc[p].is_number_integer()) numbers.push_back(p);
    const int kind = int(rng() % 20);
    if (kind < 13 && !numbers.empty()) {
      Json& node = doc[numbers[rng() % numbers.size()]];
      const long long v = node.is_number_unsigned() ? 0 : node.get<long long>();
      const long long changed[] = {v - 2, v - 1, v + 1, v + 2, v * 2, -v, 0, 1, v + 100};
      node = changed[rng() % 9];
      continue;
    }
    const Json::json_pointer at = pointers[1 + rng() % (pointers.size() - 1)];
    if (kind < 17) {
      doc[at] = NastyValue(rng);
      continue;
    }
    Json& container = doc[at.parent_pointer()];
    const std::string key = at.back();
    if (container.is_object()) {
      container.erase(key);
    } else if (container.is_array()) {
      const size_t i = std::stoul(key);
      if (kind == 17)
        container.erase(i);
      else
        container.insert(container.begin() + long(i), Json(container[i]));
    }
  }
  return doc;
}

// Sometimes the text itself: cut short, a byte changed, or nested past every limit.
std::string MutateText(std::string text, std::mt19937_64& rng) {
  switch (rng() % 16) {
    case 0:
      return text.substr(0, rng() % (text.size() + 1));
    case 1:
      if (!text.empty()) text[rng() % text.size()] = static_cast<char>(rng() % 256);
      return text;
    case 2:
      return std::string(200, '[') + text;
    default:
      return text;
  }
}

std::map<std::string, std::string> ShippedDataTexts() {
  std::map<std::string, std::string> files;
  for (int i = 0; DataLoader::kFiles[i]; ++i) {
    const std::string path = Files::Join(Files::Join(Files::AssetsPath(), "data"), DataLoader::kFiles[i]);
    if (auto text = Files::ReadText(path)) files[DataLoader::kFiles[i]] = *text;
  }
  return files;
}

// Plays a few rounds of computer players on the map with the content as it was loaded.
void PlayBriefly(const MapData& map, int players, int rounds) {
  std::unique_ptr<Match> match = headless::StartComputerMatch(map, players, 130, rounds);
  for (int guard = 0; guard < 100000 && !match->Players().isGameOver && Runtime::Get().FastForward(); ++guard)
    SceneHub::Current().StartObjects();
}

TEST(Fuzz, MutatedDataFilesAreReadOrRefusedAndWhatIsReadPlays) {
  Log::EnableConsole(false);
  const auto shipped = ShippedDataTexts();
  ASSERT_FALSE(shipped.empty());
  int loaded = 0;
  for (int seed = FirstSeed(); seed < FirstSeed() + Inputs(); ++seed) {
    std::mt19937_64 rng(uint64_t(seed) * 7919u);
    auto files = shipped;
    auto it = files.begin();
    std::advance(it, long(rng() % files.size()));
    if (auto doc = ParseJson(it->second)) it->second = Mutate(*doc, rng).dump();
    it->second = MutateText(it->second, rng);
    FreshProcess();
    Random::Seed(uint64_t(seed));
    LogCapture log;
    std::string error;
    DataManager* dm = DataManager::Instance();
    if (!DataLoader::LoadTexts(*dm, files, &error)) {
      // Refused: with a message naming the file.
      EXPECT_NE(error.find(".json"), std::string::npos) << "seed " << seed << " " << it->first << ": " << error;
      continue;
    }
    ++loaded;
    ASSERT_FALSE(dm->mapDatas.empty());
    PlayBriefly(dm->mapDatas.front(), 2 + seed % 3, 4);
  }
  FreshProcess();
  std::printf("fuzz: %d data inputs ran clean (%d read and played, seeds %d..%d)\n", Inputs(), loaded, FirstSeed(),
              FirstSeed() + Inputs() - 1);
  Log::EnableConsole(true);
}

TEST(Fuzz, MutatedMapFilesAreReadOrRefusedAndWhatIsReadPlays) {
  Log::EnableConsole(false);
  std::vector<std::string> shipped;
  for (auto& r : Resources::LoadAllText("MapsJson")) shipped.push_back(r.text);
  ASSERT_FALSE(shipped.empty());
  int played = 0;
  for (int seed = FirstSeed(); seed < FirstSeed() + Inputs(); ++seed) {
    std::mt19937_64 rng(uint64_t(seed) * 104729u);
    // The smaller maps, or a small one of its own, changed here and there.
    std::string text;
    if (rng() % 3 == 0) {
      Json map = {{"mapId", int(rng() % 5)}, {"mapName", "试"}, {"tiles", Json::array()}};
      const int w = 1 + int(rng() % 7), h = 1 + int(rng() % 7);
      for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
          map["tiles"].push_back({{"position", {{"x", x}, {"y", y}, {"z", 0}}}, {"tileID", int(rng() % 4)}});
      text = Mutate(map, rng).dump();
    } else {
      auto doc = ParseJson(shipped[rng() % std::min<size_t>(shipped.size(), 3)]);
      ASSERT_TRUE(doc.has_value());
      text = Mutate(*doc, rng).dump();
    }
    text = MutateText(text, rng);
    FreshProcess();
    Random::Seed(uint64_t(seed));
    LogCapture log;
    std::string error;
    ASSERT_TRUE(headless::LoadGameData(&error)) << error;
    DataManager* dm = DataManager::Instance();
    dm->LoadMapsFromTexts({{"Fuzz", text}});
    if (dm->mapDatas.empty()) {
      EXPECT_TRUE(log.Contains("地图文件 Fuzz 解析失败")) << "seed " << seed;
      continue;
    }
    const MapData map = dm->mapDatas.front();
    if (map.tiles.size() > 5000) continue;  // a map that large plays, but slowly
    ++played;
    PlayBriefly(map, 2 + seed % 3, 3);
  }
  FreshProcess();
  std::printf("fuzz: %d map inputs ran clean (%d read and played, seeds %d..%d)\n", Inputs(), played, FirstSeed(),
              FirstSeed() + Inputs() - 1);
  Log::EnableConsole(true);
}

// A scenario of random commands with random arguments, now and then out of every range.
std::string RandomScenario(std::mt19937_64& rng) {
  auto pick = [&rng](std::initializer_list<const char*> names) { return *(names.begin() + rng() % names.size()); };
  auto number = [&rng]() -> Json {
    if (rng() % 6 == 0) return NastyValue(rng);
    return int(rng() % 30) - 5;
  };
  // Cells near the middle of the map, where the shipped maps and the small inline ones lie.
  auto cell = [&rng]() -> Json {
    if (rng() % 15 == 0) return NastyValue(rng);
    return Json::array({int(rng() % 13) - 6, int(rng() % 13) - 6});
  };
  Json d = Json::object();
  d["seed"] = int(rng() % 1000);
  d["maxRounds"] = 6;
  d["victoryInfluence"] = rng() % 4 == 0 ? 60 : 130;
  d["startPioneers"] = rng() % 5 != 0;
  Json players = Json::array();
  const int count = 2 + int(rng() % 3);
  for (int i = 0; i < count; ++i)
    players.push_back({{"leader", rng() % 3 == 0 ? Json(nullptr) : Json(int(rng() % 5))}, {"ai", rng() % 2 == 0}});
  d["players"] = players;
  if (rng() % 3 == 0) {
    Json tiles = Json::array();
    for (int x = -3; x <= 3; ++x)
      for (int y = -3; y <= 3; ++y)
        tiles.push_back({{"position", {{"x", x}, {"y", y}, {"z", 0}}}, {"tileID", rng() % 6 == 0 ? 1 : 0}});
    d["map"] = {{"inline", {{"mapId", 50}, {"mapName", "试"}, {"tiles", tiles}}}};
  } else {
    d["map"] = {{"id", int(rng() % 3)}};
  }
  Json commands = Json::array({{{"do", "startMatch"}}});
  const int n = 10 + int(rng() % 40);
  for (int i = 0; i < n; ++i) {
    Json c;
    const char* what = pick({"summon", "buildCity", "buildCityWithUnit", "buildingOn", "move", "attack", "endTurn",
                             "aiTurn", "set", "score", "giveCard", "roll", "buyRollCard", "buyResidentCard", "playCard",
                             "unlockSkill", "aiUnlockSkill", "select", "targets", "range", "occupy", "startOccupy",
                             "startDestroy", "transferCity", "wait", "dump", "aiNode", "aiUnit", "aiBuildCity"});
    c["do"] = what;
    const std::string w = what;
    if (w == "summon") c.update({{"player", number()}, {"unit", int(rng() % 26) - 1}, {"cell", cell()}});
    if (w == "buildCity" || w == "transferCity") c.update({{"player", number()}, {"cell", cell()}});
    if (w == "buildCityWithUnit" || w == "startOccupy" || w == "startDestroy" || w == "range") c["unitAt"] = cell();
    if (w == "buildingOn") c.update({{"player", number()}, {"building", int(rng() % 20) - 2}, {"cell", cell()}});
    if (w == "move") c.update({{"from", cell()}, {"to", cell()}, {"direct", rng() % 2 == 0}});
    if (w == "attack") c.update({{"from", cell()}, {"target", cell()}});
    if (w == "score") c.update({{"player", number()}, {"points", number()}, {"description", "试"}});
    if (w == "giveCard") c.update({{"player", number()}, {"card", int(rng() % 62) - 2}});
    if (w == "buyRollCard" || w == "buyResidentCard") c["index"] = number();
    if (w == "playCard") {
      c["handIndex"] = number();
      if (rng() % 2) c["cell"] = cell();
    }
    if (w == "unlockSkill") c["node"] = number();
    if (w == "aiUnlockSkill") c.update({{"player", number()}, {"node", number()}});
    if (w == "select") c["cell"] = cell();
    if (w == "targets") c.update({{"player", number()}, {"kind", int(rng() % 9)}});
    if (w == "occupy") c.update({{"city", cell()}, {"cell", cell()}});
    if (w == "wait") c["seconds"] = rng() % 8 == 0 ? NastyValue(rng) : Json(double(rng() % 50) / 10.0);
    if (w == "aiNode") c["node"] = pick({"RunDecisions", "单位级操作", "城市级操作", "技能树加点", "战略态势评估", "不存在"});
    if (w == "aiUnit") c.update({{"unitAt", cell()}, {"order", pick({"attack", "defend", "idle", "walk", "turn"})}, {"cell", cell()}});
    if (w == "aiBuildCity") c["player"] = number();
    if (w == "set") {
      switch (rng() % 4) {
        case 0:
          c["player"] = number();
          c["field"] = pick({"moneyNum", "moneySpeedFixed", "rollCardCost", "currentBuildCityIndex", "isActive", "isAI", "QBDWBuff"});
          break;
        case 1:
          c["cityAt"] = cell();
          c["field"] = pick({"currentHP", "foodNum", "productionNum", "stabilityNum", "stabilityMax", "freePeopleNum", "isCapital"});
          break;
        case 2:
          c["cell"] = cell();
          c["field"] = pick({"food", "production", "money", "people", "peopleMax", "defenseAdd", "playerID", "territoryType"});
          break;
        default:
          c["unitAt"] = cell();
          c["field"] = pick({"currentHP", "unitAttr.maxAtk", "unitAttr.minAtk", "unitAttr.atkRange", "unitAttr.moveDist",
                             "unitAttr.maxHP", "currentTurnMoveDistance", "roundCountDown", "isMoved", "equippedBadges"});
      }
      c["value"] = c["field"] == "equippedBadges" ? Json::array({{{"badgeName", pick({"冲击", "飞天", "军团"})}, {"tier", number()}}})
                                                  : number();
    }
    commands.push_back(c);
  }
  commands.push_back({{"do", "dump"}});
  d["commands"] = commands;
  return d.dump();
}

TEST(Fuzz, RandomScenariosRunToTheirEnd) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tx_fuzz_scenario_" + std::to_string(::getpid()) + ".json"))
                               .string();
  int ran = 0;
  for (int seed = FirstSeed(); seed < FirstSeed() + Inputs(); ++seed) {
    std::mt19937_64 rng(uint64_t(seed) * 15485863u);
    ASSERT_TRUE(Files::WriteTextAtomic(path, RandomScenario(rng)));
    int code = 0;
    {
      QuietStdout quiet;
      Log::EnableConsole(false);
      code = headless::RunScenario({"--scenario", path});
    }
    Log::EnableConsole(true);
    // 0: it ran; 1: it ran into its round limit; 2: its head was refused.
    EXPECT_TRUE(code == 0 || code == 1 || code == 2) << "seed " << seed << " exit " << code;
    if (code != 2) ++ran;
  }
  std::remove(path.c_str());
  std::printf("fuzz: %d scenario inputs ran clean (%d played, seeds %d..%d)\n", Inputs(), ran, FirstSeed(),
              FirstSeed() + Inputs() - 1);
}

}  // namespace
}  // namespace tx
