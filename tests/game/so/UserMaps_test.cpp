// The player's own maps: read after the shipped ones, never in their place, and the tip for a
// map that cannot give every player a start cell.
#include "game/manager/global/UserMaps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/log.h"
#include "core/scene.h"
#include "game/manager/global/DataManager.h"
#include "game/so/TerritoryDataSO.h"

namespace tx {
namespace {

namespace fs = std::filesystem;

// Covers how the player's map files join the shipped maps, from reading a folder to the tip about
// start cells. MapText writes a map through MapData's own JSON form, and the UserMapsTest fixture
// gives each test a temporary data folder to put such files in. The tests then call UserMaps
// directly or let DataManager find the folder at start-up. One further test compares the quick
// reader with the general one, text by text, and needs no folder.
std::string MapText(int id, const std::string& name, std::vector<std::pair<V3Int, int>> tiles) {
  MapData m(id, name);
  for (auto& [c, k] : tiles) m.tiles.push_back(TileData(c, k));
  return m.ToJson().dump(4);
}

// dir is the root of a made-up data directory and folder the place for maps inside it. The
// start-up test hands over dir, the others use folder directly.
class UserMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::EnableConsole(false);
    // The process id and the test name keep tests that run at the same time in separate processes
    // out of each other's files.
    dir = ::testing::TempDir() + "tx_usermaps_" + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A process id can come round again, so files left by a run that ended early are cleared
    // first.
    fs::remove_all(dir);
    folder = dir + "/StreamingAssets/MapsJson";
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(dir);
    Log::EnableConsole(true);
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the test reads the folder.
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  }
  std::string dir, folder;
  LogCapture log;
};

// Six files lead to two new maps. Map2 and Map12 are added, Map1 clashes with a shipped id, Map2b
// with a player's map, broken.json cannot be parsed, and readme.txt is passed over without being
// counted as a problem.
TEST_F(UserMapsTest, UserMapsFollowTheShippedOnesByIdAndNeverTakeATakenId) {
  std::vector<MapData> maps{MapData(0, "中原逐鹿"), MapData(1, "江河纵横")};
  Write("Map12.json", MapText(12, "十二", {{{0, 0, 0}, 0}}));
  Write("Map2.json", MapText(2, "二", {{{0, 0, 0}, 1}}));
  Write("Map1.json", MapText(1, "冒名", {{{0, 0, 0}, 0}}));
  Write("Map2b.json", MapText(2, "又一个二", {{{0, 0, 0}, 0}}));
  Write("broken.json", "{\"mapId\": 3");
  Write("readme.txt", "not a map");
  std::vector<std::string> problems;
  EXPECT_EQ(UserMaps::AppendTo(maps, folder, &problems), 2);
  EXPECT_EQ(problems.size(), 3u);  // the broken file and the two taken ids
  ASSERT_EQ(maps.size(), 4u);
  // The new maps come in order of id, not of file name, where "Map12.json" would sort before
  // "Map2.json".
  EXPECT_EQ(maps[2].mapId, 2);
  EXPECT_EQ(maps[2].mapName, "二");
  EXPECT_EQ(maps[3].mapId, 12);
  EXPECT_TRUE(maps[3].isUserMap);
  EXPECT_EQ(maps[3].sourcePath, folder + "/Map12.json");
  EXPECT_FALSE(maps[1].isUserMap);
  EXPECT_EQ(maps[1].mapName, "江河纵横");
  EXPECT_TRUE(log.Contains("地图文件 " + folder + "/broken.json 解析失败："));
  EXPECT_TRUE(log.Contains("玩家地图 " + folder + "/Map1.json 的编号 1 与游戏自带的地图「江河纵横」相同，已跳过"));
  EXPECT_TRUE(log.Contains("玩家地图 " + folder + "/Map2b.json 的编号 2 与 " + folder + "/Map2.json 相同，已跳过"));
  // The count is logged last, after the warnings, and includes only the maps that were added.
  EXPECT_EQ(log.Texts().back(), "已加载玩家地图：2");
  for (const LogEntry& e : log.entries) {
    if (e.text.find("已跳过") != std::string::npos || e.text.find("解析失败") != std::string::npos) {
      EXPECT_EQ(e.level, LogLevel::Warning);
    }
  }

  // No folder: nothing added and nothing said.
  log.Clear();
  EXPECT_EQ(UserMaps::AppendTo(maps, dir + "/nowhere"), 0);
  EXPECT_TRUE(log.entries.empty());
}

// Goes the whole way through DataManager: the environment variable names the data directory, and
// the maps are read when the instance is created.
TEST_F(UserMapsTest, TheGameLoadsThePlayersMapsAtStartUp) {
  Write("Map40.json", MapText(40, "我的地图", {{{0, 0, 0}, 0}, {{1, 0, 0}, 2}}));
  const char* old = std::getenv("TIANXIA_DATA_DIR");
  // The text is copied because setenv may invalidate the pointer from getenv. After that, old only
  // tells whether the variable was set.
  const std::string saved = old ? old : "";
  setenv("TIANXIA_DATA_DIR", dir.c_str(), 1);
  // The variable must be set before this reset, since the DataManager created next reads the
  // folder.
  SceneHub::Reset();
  DataManager* dm = DataManager::Instance();
  const MapData* mine = dm->FindMapById(40);
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->isUserMap);
  EXPECT_EQ(dm->mapDatas.back().mapId, 40);
  ASSERT_GE(dm->mapDatas.size(), 2u);
  EXPECT_FALSE(dm->mapDatas.front().isUserMap);
  EXPECT_TRUE(log.Contains("已加载玩家地图：1"));
  // Drops the instance that holds map 40, so later tests do not find it.
  SceneHub::Reset();
  // An unset variable is not the same as an empty one, so the two cases are restored differently.
  if (old)
    setenv("TIANXIA_DATA_DIR", saved.c_str(), 1);
  else
    unsetenv("TIANXIA_DATA_DIR");
}

TEST_F(UserMapsTest, AFileTooLargeToBeAMapIsNotRead) {
  {
    std::ofstream big(folder + "/Map9.json", std::ios::binary);
    // Seeking past the limit and writing one byte makes a file of kMaxFileBytes + 2 bytes without
    // having to write all that content.
    big.seekp(UserMaps::kMaxFileBytes + 1);
    big.put('}');
  }
  auto files = UserMaps::ReadFolder(folder);
  // A refused file still gets its entry, with no map and the reason in why.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_FALSE(files[0].map);
  EXPECT_NE(files[0].why.find("文件过大"), std::string::npos);
}

// The quick reader of the editor's plain form never reads a text differently from the general
// reader: either both give the same map, or it leaves the text to the general reader.
TEST(UserMapsPlainReader, ReadsThePlainFormAsTheGeneralReaderDoesAndLeavesEverythingElse) {
  std::vector<std::string> texts;
  // The shipped maps and an editor's file are in the plain form and must be read quickly.
  for (const auto& r : Resources::LoadAllText("MapsJson")) texts.push_back(r.text);
  MapData edited(7, "长江口");
  // The cells run from (-3, 0) to (2, -5), so negative coordinates are covered, and the kinds run
  // from 0 to 3.
  for (int i = 0; i < 6; ++i) edited.tiles.push_back(TileData({i - 3, -i, 0}, i % 4));
  texts.push_back(edited.ToJson().dump(4));
  texts.push_back(edited.ToJson().dump());
  // Texts before this index must be taken by the quick reader; for those after it, refusing is
  // allowed.
  const size_t plain = texts.size();
  // The first four show the freedom inside the plain form: keys in another order, the lowest int,
  // a missing name, z or tileID, and a cell listed twice. The rest include numbers just past the
  // int range, escapes, unknown or repeated keys, and bytes that are not valid UTF-8.
  const char* other[] = {
      R"({"mapId": 1, "tiles": []})",
      R"({"tiles": [], "mapId": -2147483648, "mapName": ""})",
      R"( {"mapId":3,"mapName":"a","tiles":[{"tileID":2,"position":{"z":0,"y":-1,"x":4}}]} )",
      R"({"mapId": 1, "tiles": [{"position": {"x": 1, "y": 1}}, {"position": {"x": 1, "y": 1}, "tileID": 2}]})",
      // outside the plain form, or not a map at all
      R"({"mapId": 1, "mapName": "a\"b", "tiles": []})",
      R"({"mapId": 1, "mapName": "\u4e2d", "tiles": []})",
      R"({"mapId": 1, "tiles": [], "extra": true})",
      R"({"mapId": 1, "mapId": 2, "tiles": []})",
      R"({"mapId": 01, "tiles": []})",
      R"({"mapId": 1.0, "tiles": []})",
      R"({"mapId": 1e1, "tiles": []})",
      R"({"mapId": 2147483648, "tiles": []})",
      R"({"mapId": -2147483649, "tiles": []})",
      R"({"mapId": 1, "tiles": [{"position": {"x": 1}}]})",
      R"({"mapId": 1, "tiles": [{}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": 1000001, "y": 0}}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": -2147483648, "y": 0}}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": 1, "y": 2, "w": 3}}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": 1, "y": 2}, "tileID": "1"}]})",
      R"({"mapId": 1, "tiles": [1, 2]})",
      R"({"mapId": 1, "tiles": []} {})",
      R"({"mapId": 1, "tiles": [],})",
      R"({"mapId": 1, "tiles": [})",
      R"({"mapName": "x", "tiles": []})",
      "\xEF\xBB\xBF{\"mapId\": 1, \"tiles\": []}",
      "{\"mapId\": 1, \"mapName\": \"\xC3\x28\", \"tiles\": []}",
      "{\"mapId\": 1, \"mapName\": \"\xED\xA0\x80\", \"tiles\": []}",
      "{\"mapId\": 1, \"mapName\": \"a\tb\", \"tiles\": []}",
      "[]",
      "",
  };
  for (const char* t : other) texts.push_back(t);
  // The editor's map gives two texts, so this fails if fewer than two shipped maps were found.
  ASSERT_GT(plain, 3u);
  for (size_t i = 0; i < texts.size(); ++i) {
    // No count can be -1, so a reader that leaves its count unset disagrees with one that fills it
    // in.
    int fastDuplicates = -1, slowDuplicates = -1;
    auto fast = UserMaps::ParsePlainMap(texts[i], &fastDuplicates);
    auto slow = MapData::FromText(texts[i], nullptr, &slowDuplicates);
    if (i < plain) EXPECT_TRUE(fast) << "text " << i << " is in the plain form";
    if (!fast) continue;
    ASSERT_TRUE(slow) << "text " << i << " read quickly but it is not a map: " << texts[i];
    EXPECT_EQ(fast->mapId, slow->mapId) << texts[i];
    EXPECT_EQ(fast->mapName, slow->mapName) << texts[i];
    EXPECT_EQ(fast->tiles, slow->tiles) << texts[i];
    EXPECT_EQ(fastDuplicates, slowDuplicates) << texts[i];
  }
  // The texts past the plain ones that the quick reader takes are exactly the first four.
  int taken = 0;
  // The loop above passes over refused texts, so without this count a quick reader that refused
  // all of them would go unnoticed.
  for (size_t i = plain; i < texts.size(); ++i) taken += UserMaps::ParsePlainMap(texts[i]).has_value();
  EXPECT_EQ(taken, 4);
}

TEST_F(UserMapsTest, TheStartTipCountsTheCellsSureToBePassable) {
  std::vector<TerritoryDataSO> terrains(7);
  terrains[5].terrainMoveCost = kImpassableMoveCost;  // mountains
  terrains[6].terrainMoveCost = kImpassableMoveCost;  // water
  // The list points into terrains, which is not resized afterwards, so the later change to
  // terrains[2] is seen through it.
  std::vector<const TerritoryDataSO*> list;
  for (auto& t : terrains) list.push_back(&t);
  MapData m(5, "孤岩");
  for (int i = 0; i < 3; ++i) m.tiles.push_back(TileData({i, 0, 0}, 0));
  m.tiles.push_back(TileData({3, 0, 0}, 1));
  m.tiles.push_back(TileData({4, 0, 0}, 2));
  m.tiles.push_back(TileData({5, 0, 0}, 7));  // any other kind is drawn like kind 0
  // The three tiles of kind 0 and the one of kind 7 count, those of kinds 1 and 2 do not: 3 + 1 =
  // 4. That is enough for 4 players, so the tip is empty, but not for 5.
  EXPECT_EQ(UserMaps::SureStartCells(m, list), 4);
  EXPECT_EQ(UserMaps::StartTip(m, 4, list), "");
  EXPECT_EQ(UserMaps::StartTip(m, 5, list),
            "这张地图只有 4 格可出生，不够 5 名玩家");
  // When a drawn terrain may be impassable, no drawn tile is sure.
  terrains[2].terrainMoveCost = kImpassableMoveCost;
  EXPECT_EQ(UserMaps::SureStartCells(m, list), 0);
  EXPECT_EQ(UserMaps::SureStartCells(MapData(6, "空"), list), 0);
}

}  // namespace
}  // namespace tx
