// Reading map files: what is a map and what is not, and the loader's log lines.
#include "game/so/MapData.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "core/scene.h"
#include "game/manager/global/DataManager.h"

namespace tx {
namespace {

TEST(MapData, ReadsTheEditorsFormatAndWritesItBack) {
  const char* text = R"({"mapId": 3, "mapName": "小岛",
    "tiles": [{"position": {"x": 0, "y": -2, "z": 0}, "tileID": 1},
              {"position": {"x": 5, "y": 4, "z": 0}, "tileID": 0}]})";
  auto map = MapData::FromText(text);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->mapId, 3);
  EXPECT_EQ(map->mapName, "小岛");
  ASSERT_EQ(map->tiles.size(), 2u);
  EXPECT_EQ(map->tiles[0], TileData({0, -2, 0}, 1));
  // Goes through text and not just through the Json object, so the output also has to be
  // parseable.
  auto again = MapData::FromJson(Json::parse(map->ToJson().dump()));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->tiles, map->tiles);
  // These nine characters are the opening brace and the mapId key, so the id comes first in the
  // written file.
  EXPECT_EQ(map->ToJson().dump().substr(0, 9), "{\"mapId\":");
}

TEST(MapData, RejectsWhatIsNotAMap) {
  // Values of the wrong type are refused, not converted: "1" is no id and 1.5 is not rounded.
  // Coordinates are limited far inside the range of int, so −1000001 fails although an int could
  // hold it. One bad tile is enough to reject the whole map.
  const char* bad[] = {
      "not json at all",
      "[1, 2, 3]",
      R"({"mapName": "x", "tiles": []})",                                        // no id
      R"({"mapId": 1, "mapName": "x"})",                                         // no tiles
      R"({"mapId": 1, "tiles": {}})",                                            // tiles not a list
      R"({"mapId": "1", "tiles": []})",                                          // id a string
      R"({"mapId": 1, "mapName": 7, "tiles": []})",                              // name a number
      R"({"mapId": 1, "tiles": [{"tileID": 0}]})",                               // no position
      R"({"mapId": 1, "tiles": [{"position": {"x": 1.5, "y": 0}, "tileID": 0}]})",  // fraction
      R"({"mapId": 1, "tiles": [{"position": {"x": 1}, "tileID": 0}]})",         // no y
      R"({"mapId": 1, "tiles": [{"position": {"x": 1, "y": 2}, "tileID": "a"}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": 99999999999, "y": 2}}]})",
      // so far out that the searches beyond the map's edge would overflow
      R"({"mapId": 1, "tiles": [{"position": {"x": 2147483647, "y": 0}, "tileID": 0}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": 0, "y": -1000001}, "tileID": 0}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": -2147483648, "y": 0}, "tileID": 0}]})",
      R"({"mapId": 1, "tiles": [{"position": {"x": 0, "y": 0, "z": -2147483648}, "tileID": 0}]})",
  };
  for (const char* text : bad) {
    // Declared inside the loop, so a reason left by the previous text cannot satisfy the check.
    std::string why;
    EXPECT_FALSE(MapData::FromText(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(MapData, ARepeatedCellKeepsItsFirstTile) {
  int duplicates = 0;
  // The null argument shows that a caller may leave out the reason and still get the count of
  // duplicates.
  auto map = MapData::FromText(R"({"mapId": 1, "tiles": [
      {"position": {"x": 1, "y": 1, "z": 0}, "tileID": 2},
      {"position": {"x": 1, "y": 1, "z": 0}, "tileID": 1}]})",
                               nullptr, &duplicates);
  ASSERT_TRUE(map);
  ASSERT_EQ(map->tiles.size(), 1u);
  // The first entry's 2 stays; the later 1 is dropped and counted, and the map still loads.
  EXPECT_EQ(map->tiles[0].tileID, 2);
  EXPECT_EQ(duplicates, 1);
}

TEST(MapData, LoaderSkipsBrokenFilesWithTheirWarning) {
  // Keeps the expected warnings out of the test's output; the last line switches the console on
  // again for the tests that follow.
  Log::EnableConsole(false);
  SceneHub::Reset();
  DataManager* dm = DataManager::Instance();
  LogCapture log;
  dm->LoadMapsFromTexts({{"Map7", R"({"mapId": 7, "mapName": "a", "tiles": []})"},
                         {"broken", "{"},
                         {"notamap", R"({"mapId": 2, "tiles": [{"position": {"x": 0.5, "y": 0}}]})"},
                         {"Map0", R"({"mapId": 0, "mapName": "b", "tiles": []})"}});
  ASSERT_EQ(dm->mapDatas.size(), 2u);
  // Maps stay in load order and are not sorted by id: 7 comes first, and id 0 is found further
  // down although it sits at index 1.
  EXPECT_EQ(dm->mapDatas[0].mapId, 7);
  // Each failure says why, the parser's position included.
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{
                "地图文件 broken 解析失败",
                "地图文件 broken：JSON 无法解析: [json.exception.parse_error.101] parse error at line 1, column 2: "
                "syntax error while parsing object key - unexpected end of input; expected string literal",
                "地图文件 notamap 解析失败", "地图文件 notamap：tiles[0].position \"x\" 不是整数", "已加载地图：2"}));
  EXPECT_EQ(log.entries[0].level, LogLevel::Warning);
  // Counts one problem per broken file, not one per log line.
  EXPECT_EQ(dm->mapLoadProblems.size(), 2u);
  ASSERT_NE(dm->FindMapById(0), nullptr);
  EXPECT_EQ(dm->FindMapById(0)->mapName, "b");

  // Two files with one mapId: the first loaded stays, and the warning names both files.
  log.Clear();
  dm->LoadMapsFromTexts({{"Map3", R"({"mapId": 3, "mapName": "first", "tiles": []})"},
                         {"Copy", R"({"mapId": 3, "mapName": "second", "tiles": []})"}});
  // Loading replaces the earlier maps: 7 and 0 are gone, and of the two files with id 3 one
  // remains.
  ASSERT_EQ(dm->mapDatas.size(), 1u);
  EXPECT_EQ(dm->FindMapById(3)->mapName, "first");
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"地图文件 Copy 与 Map3 的 mapId 都是 3，保留先加载的 Map3",
                                                   "已加载地图：1"}));
  EXPECT_EQ(log.entries[0].level, LogLevel::Warning);

  log.Clear();
  // An empty list also clears the maps already loaded, and the total is still logged after the
  // warning.
  dm->LoadMapsFromTexts({});
  EXPECT_TRUE(dm->mapDatas.empty());
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"未找到地图文件，请检查 Resources/MapsJson 文件夹", "已加载地图：0"}));
  // Drops the data manager used here, so later tests do not start with its state.
  SceneHub::Reset();
  Log::EnableConsole(true);
}

}  // namespace
}  // namespace tx
