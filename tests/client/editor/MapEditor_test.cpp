// The map editor's workings: creating maps, painting and its strokes, the map folder, saving.
#include "client/editor/MapEditor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"

namespace tx::client {
namespace {

namespace fs = std::filesystem;

// The tile map as the editor last left it.
class RecordingView : public IMapEditorView {
 public:
  void ClearAllTiles() override {
    tiles.clear();
    ++clears;
  }
  // Setting a cell again overwrites its kind, so the number of entries equals the number of
  // distinct cells shown, which the tests compare with the map's own list.
  void SetTile(V3Int cell, int tileID) override { tiles[cell] = tileID; }
  void ClearTile(V3Int cell) override { tiles.erase(cell); }
  std::map<V3Int, int> tiles;
  int clears = 0;
};

// Gives each test an editor with its own folder, a recording view in place of the tile map, and a
// log capture. Tests compare four things that must agree: the open map, what the view was told,
// the files on disk and the exact log lines. The capture runs from the start of the test, so a
// test that compares the whole list of lines clears it just before the step in question.
class MapEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::EnableConsole(false);
    // Process number and test name together keep tests that run at the same time out of each
    // other's folders.
    dir = ::testing::TempDir() + "tx_editor_" + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    // Just the path is set; the folder itself is made by Start or Write.
    editor.folder = dir + "/MapsJson";
    editor.SetView(&view);
  }
  void TearDown() override {
    // One test takes the write permission away, and without it the files in the folder could not
    // be deleted. The error code keeps both calls from throwing when the folder is missing.
    fs::permissions(editor.folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    Log::EnableConsole(true);
  }
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories(editor.folder);
    std::ofstream(editor.folder + "/" + name, std::ios::binary) << text;
  }
  // Tiles run from (0, 0) with y changing fastest, and the kind is (x + y) % 3. The first tile is
  // therefore (0, 0) of kind 0, which later tests count on when they read tiles[0].
  static std::string MapText(int id, const std::string& name, int side) {
    MapData m(id, name);
    for (int x = 0; x < side; ++x)
      for (int y = 0; y < side; ++y) m.tiles.push_back(TileData({x, y, 0}, (x + y) % 3));
    return m.ToJson().dump(4);
  }
  // A missing or unreadable file is recorded as a failure and an empty map comes back, so the
  // caller can go on without touching an empty optional.
  MapData ReadBack(int id) {
    auto text = Files::ReadText(editor.FilePath(id));
    EXPECT_TRUE(text) << editor.FilePath(id);
    auto map = MapData::FromText(text.value_or(""));
    EXPECT_TRUE(map);
    return map.value_or(MapData{});
  }

  std::string dir;
  std::error_code ec;
  MapEditor editor;
  RecordingView view;
  LogCapture log;
};

TEST_F(MapEditorTest, CreatingLaysOutTheRectangleAroundTheMiddleSavesAndShowsIt) {
  editor.Start();
  EXPECT_TRUE(log.Contains("创建文件夹：" + editor.folder));
  // A side of n starts at -(n / 2) in whole numbers and ends n - 1 further on. Ten gives -5 to 4,
  // with one more cell on the negative side; eleven gives -5 to 5.
  struct Case {
    int w, h, x0, x1, y0, y1;
  } cases[] = {{10, 10, -5, 4, -5, 4}, {11, 11, -5, 5, -5, 5}, {5, 8, -2, 2, -4, 3}};
  int id = 3;
  for (const Case& c : cases) {
    editor.createMapID = id;
    editor.mapSize = {c.w, c.h};
    log.Clear();
    ASSERT_TRUE(editor.CreateNewMap());
    const std::string name = "Map" + std::to_string(id);
    // The whole list is compared, so the order matters too: the file is written before the map is
    // reported as created, and nothing else is logged.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"已保存地图：" + editor.FilePath(id),
                                                     "已创建地图 " + name + "，大小：(" + std::to_string(c.w) +
                                                         ", " + std::to_string(c.h) + ")"}));
    ASSERT_TRUE(editor.currentMap);
    EXPECT_EQ(editor.currentMap->mapName, name);
    auto b = editor.Bounds();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->first, V3Int(c.x0, c.y0, 0));
    EXPECT_EQ(b->second, V3Int(c.x1, c.y1, 0));
    EXPECT_EQ(editor.currentMap->tiles.size(), size_t(c.w * c.h));
    // Column by column: i outside, j inside.
    EXPECT_EQ(editor.currentMap->tiles[1].position, V3Int(c.x0, c.y0 + 1, 0));
    EXPECT_EQ(view.tiles.size(), size_t(c.w * c.h));
    // Creating has already written the file, so a new map starts without unsaved changes.
    EXPECT_FALSE(editor.HasUnsavedChanges());
    MapData saved = ReadBack(id);
    EXPECT_EQ(saved.tiles, editor.currentMap->tiles);
    ++id;
  }
  EXPECT_EQ(editor.allMaps.size(), 3u);
}

TEST_F(MapEditorTest, CreatingIsRefusedForATakenIdAndForASizeBelowFiveByFive) {
  editor.Start();
  editor.createMapID = 1;
  ASSERT_TRUE(editor.CreateNewMap());
  editor.PaintTile({0, 0, 0});  // the map on screen has a change
  const MapData before = *editor.currentMap;
  // Each side is checked for itself: 4 × 12 has more cells than 5 × 5 and is still refused. The
  // first case has a good size, so that the taken id is its one fault.
  struct Case {
    int id;
    V2Int size;
    const char* line;
  } refused[] = {{1, {10, 10}, "地图已存在"},
                 {2, {4, 12}, "地图大小至少5*5"},
                 {2, {12, 4}, "地图大小至少5*5"},
                 {2, {0, 0}, "地图大小至少5*5"}};
  for (const Case& c : refused) {
    editor.createMapID = c.id;
    editor.mapSize = c.size;
    log.Clear();
    EXPECT_FALSE(editor.CreateNewMap()) << c.line;
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    // A refusal must come before anything is replaced, or the unsaved stroke on map 1 would be
    // lost.
    EXPECT_EQ(editor.currentMap->tiles, before.tiles);
    EXPECT_EQ(editor.currentMap->mapId, 1);
  }
  EXPECT_EQ(editor.allMaps.size(), 1u);
  EXPECT_FALSE(fs::exists(editor.FilePath(2)));
}

TEST_F(MapEditorTest, PaintingACellTwiceKeepsOneTileOfTheLastKindAndPaintingOutsideGrowsTheMap) {
  editor.Start();
  editor.mapSize = {5, 5};
  editor.CreateNewMap();
  editor.brushID = 1;
  editor.PaintTile({1, 1, 0});
  editor.brushID = 2;
  editor.PaintTile({1, 1, 0});
  int found = 0;
  // Searches the entire list, since a second entry for the same cell would not show in the view,
  // which holds one kind per cell.
  for (const TileData& t : editor.currentMap->tiles)
    if (t.position == V3Int(1, 1, 0)) {
      ++found;
      EXPECT_EQ(t.tileID, 2);
    }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(editor.currentMap->tiles.size(), 25u);
  EXPECT_EQ(view.tiles.at({1, 1, 0}), 2);
  // Outside the map's area the brush adds tiles at the end of the list.
  editor.PaintTile({7, -9, 0});
  // A 5 × 5 map reaches from -2 to 2, so (7, -9) is new: 25 + 1 tiles. The cells between are not
  // filled in.
  EXPECT_EQ(editor.currentMap->tiles.size(), 26u);
  EXPECT_EQ(editor.currentMap->tiles.back(), TileData({7, -9, 0}, 2));
  // Painting a cell with the kind it has already is no change (and no stroke).
  const size_t depth = editor.UndoDepth();
  // The result is the number of cells changed. With 0 no undo step may be added, or an undo would
  // seem to do nothing.
  EXPECT_EQ(editor.PaintTile({7, -9, 0}), 0);
  EXPECT_EQ(editor.UndoDepth(), depth);
}

TEST_F(MapEditorTest, BrushSizesCoverSquaresAndAQuickStrokeLeavesNoGaps) {
  editor.Start();
  editor.mapSize = {30, 30};
  editor.CreateNewMap();
  editor.brushID = 1;
  for (int size : {1, 3, 5}) {
    editor.brushSize = size;
    EXPECT_EQ(editor.BrushCells({0, 0, 0}).size(), size_t(size * size));
  }
  editor.brushSize = 3;
  // The square lies around the cell: size 3 reaches from -1 to 1, so (2, 0) below keeps kind 0.
  EXPECT_EQ(editor.PaintTile({0, 0, 0}), 9);
  EXPECT_EQ(view.tiles.at({-1, -1, 0}), 1);
  EXPECT_EQ(view.tiles.at({1, 1, 0}), 1);
  EXPECT_EQ(view.tiles.at({2, 0, 0}), 0);
  // A stroke from (-10, -10) to (10, 4) in two frames paints every cell of the line between.
  editor.brushSize = 1;
  editor.brushID = 2;
  // The first call opens the stroke and the second joins its cell to the last one. EndStroke
  // closes it, and the two calls become one undo step.
  editor.StrokeTo({-10, -10, 0});
  editor.StrokeTo({10, 4, 0});
  editor.EndStroke();
  int painted = 0;
  // The line is 20 cells wide and 14 high, so it moves along x and must have a cell in each
  // column. The count is of columns, not of cells: -10 to 10 makes 21. Kind 2 comes from this
  // stroke alone, as the dab before it used kind 1.
  for (int x = -10; x <= 10; ++x) {
    bool column = false;
    for (const auto& [cell, kind] : view.tiles) column = column || (cell.x == x && kind == 2);
    EXPECT_TRUE(column) << "no cell of the line at x = " << x;
    painted += column;
  }
  EXPECT_EQ(painted, 21);
  EXPECT_EQ(editor.UndoDepth(), 2u);  // one stroke, whatever its length
}

TEST_F(MapEditorTest, UndoAndRedoWholeStrokesAndTheSavedStateIsRemembered) {
  editor.Start();
  editor.mapSize = {12, 12};
  editor.CreateNewMap();
  // Whole lists are kept for comparison, so undo has to bring back the order and the length, not
  // just the kinds.
  const std::vector<TileData> fresh = editor.currentMap->tiles;
  editor.brushSize = 3;
  editor.brushID = 1;
  editor.StrokeTo({0, 0, 0});
  editor.StrokeTo({2, 0, 0});
  editor.EndStroke();
  const std::vector<TileData> afterFirst = editor.currentMap->tiles;
  // The second stroke reaches past the edge (x = 6 and 7 are outside a 12 × 12 map).
  editor.brushID = 2;
  editor.PaintTile({6, 3, 0});
  // The 3 × 3 square covers x = 5 to 7. Its three cells at x = 5 are in the map already, the six
  // at 6 and 7 are added.
  EXPECT_EQ(editor.currentMap->tiles.size(), 144u + 6u);
  ASSERT_TRUE(editor.SaveCurrentMap());
  EXPECT_FALSE(editor.HasUnsavedChanges());

  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.currentMap->tiles, afterFirst);  // the tiles it added are gone again
  EXPECT_FALSE(view.tiles.count({7, 3, 0}));
  // The cell at x = 5 was in the map before the stroke, so undo gives it back its old kind instead
  // of taking it away.
  EXPECT_EQ(view.tiles.at({5, 3, 0}), 0);
  EXPECT_TRUE(editor.HasUnsavedChanges());
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.currentMap->tiles, fresh);
  EXPECT_FALSE(editor.Undo());
  ASSERT_TRUE(editor.Redo());
  ASSERT_TRUE(editor.Redo());
  EXPECT_FALSE(editor.Redo());
  // The save was made after two strokes. Two undos and two redos end at that same state, so the
  // map counts as saved again without a new write.
  EXPECT_FALSE(editor.HasUnsavedChanges());  // back where the file is
  EXPECT_EQ(editor.currentMap->tiles, ReadBack(0).tiles);

  // A new stroke after an undo drops what could have been redone, and the saved state with it.
  editor.Undo();
  // This stroke stands where the saved one stood, second in the history. Comparing the number of
  // steps alone would wrongly call the map saved, so the saved state must be forgotten when the
  // redo steps are dropped.
  editor.PaintTile({-4, -4, 0});
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_TRUE(editor.HasUnsavedChanges());
  editor.Undo();
  EXPECT_TRUE(editor.HasUnsavedChanges());  // the saved map had the second stroke
}

TEST_F(MapEditorTest, TheFolderIsReadWithBrokenBinaryAndDuplicateFilesSkippedAndXTwiceKeepsEachMapOnce) {
  Write("Map1.json", MapText(1, "小岛", 6));
  Write("Map2.json", MapText(2, "大陆", 200));  // 40,000 tiles
  Write("broken.json", "{\"mapId\": 5, \"tiles\": [");
  std::string binary;
  // 37 is odd, so the steps run through all 256 byte values before they repeat, zero included, and
  // 4096 bytes make 16 rounds. The reader meets zero bytes and broken text alike.
  for (int i = 0; i < 4096; ++i) binary += char((i * 37) & 0xFF);
  Write("binary.json", binary);
  // The same id as Map1.json under a name that sorts after it, since '.' comes before 'c'.
  Write("Map1copy.json", MapText(1, "重复", 5));
  Write("notes.txt", MapText(9, "不是json文件", 5));
  editor.LoadAllMaps();
  // The second load must start from an empty list, or the maps of the first would all be found
  // again as duplicates. Its messages do come again, hence the counts of 2 below.
  editor.LoadAllMaps();
  ASSERT_EQ(editor.allMaps.size(), 3u);
  EXPECT_EQ(log.Count("已加载地图：3"), 2u);
  EXPECT_EQ(log.Count("地图文件 " + editor.folder + "/broken.json 解析失败："), 2u);
  EXPECT_EQ(log.Count("地图文件 " + editor.folder + "/binary.json 解析失败："), 2u);
  EXPECT_EQ(log.Count("地图文件 " + editor.folder + "/Map1copy.json 与 " + editor.folder + "/Map1.json 的编号相同"), 2u);
  EXPECT_EQ(editor.GetMap(2)->tiles.size(), 40000u);
  EXPECT_EQ(editor.GetMap(1)->mapName, "小岛");  // the first one listed wins
  // The text file holds a proper map, so it is the ending of its name that keeps it out.
  EXPECT_EQ(editor.GetMap(9), nullptr);
  // Nothing in the folder was touched.
  EXPECT_TRUE(fs::exists(editor.folder + "/broken.json"));
  EXPECT_EQ(fs::file_size(editor.folder + "/binary.json"), 4096u);
}

TEST_F(MapEditorTest, OpeningAMapEditsACopyUntilItIsSaved) {
  Write("Map4.json", MapText(4, "群岛", 6));
  editor.Start();
  editor.selectMapID = 8;
  EXPECT_FALSE(editor.SelectMap());
  EXPECT_TRUE(log.Contains("没有编号为 8 的地图"));
  // A failed choice opens nothing, so there is still no map to edit.
  EXPECT_FALSE(editor.currentMap);
  editor.selectMapID = 4;
  ASSERT_TRUE(editor.SelectMap());
  EXPECT_EQ(view.tiles.size(), 36u);
  editor.brushID = 2;
  editor.PaintTile({0, 0, 0});
  // Tile 0 is the painted cell (0, 0), whose kind in the file is (0 + 0) % 3 = 0. The brush
  // changed the open copy to 2, not this entry.
  EXPECT_EQ(editor.GetMap(4)->tiles[0].tileID, 0);  // the list still holds the file's map
  // V on the map being edited shows it as it is.
  ASSERT_TRUE(editor.SelectMap());
  EXPECT_EQ(editor.TileAt({0, 0, 0})->tileID, 2);
  EXPECT_TRUE(editor.HasUnsavedChanges());
  ASSERT_TRUE(editor.SaveCurrentMap());
  // Saving updates the list together with the file, so opening the map again gives the saved
  // state.
  EXPECT_EQ(editor.GetMap(4)->tiles[0].tileID, 2);
  EXPECT_EQ(ReadBack(4).tiles[0].tileID, 2);
}

TEST_F(MapEditorTest, SavingUnderANewIdWritesANewFileAndKeepsTheOldOne) {
  editor.Start();
  editor.createMapID = 3;
  editor.CreateNewMap();
  editor.brushID = 1;
  editor.PaintTile({0, 0, 0});
  // Taken after painting but before saving, so this is the text without the stroke; the new file
  // gets the stroke and this one must stay the same to the byte.
  const std::string oldText = *Files::ReadText(editor.FilePath(3));
  log.Clear();
  ASSERT_TRUE(editor.SaveCurrentMapAs(7));
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"已保存地图：" + editor.FilePath(7)});
  EXPECT_EQ(*Files::ReadText(editor.FilePath(3)), oldText);
  MapData copy = ReadBack(7);
  EXPECT_EQ(copy.mapId, 7);
  EXPECT_EQ(copy.mapName, "Map7");  // a default name follows the id
  EXPECT_EQ(copy.tiles, editor.currentMap->tiles);
  EXPECT_EQ(editor.GetMap(3)->tiles[0].tileID, 0);
  // A taken id is refused.
  EXPECT_FALSE(editor.SaveCurrentMapAs(3));
  EXPECT_TRUE(log.Contains("地图已存在"));
  // A map file whose number is not its id is saved under its id; the old file stays.
  Write("Map20.json", MapText(21, "错号", 5));
  editor.LoadAllMaps();
  editor.selectMapID = 21;
  ASSERT_TRUE(editor.SelectMap());
  // The path is made from the id and not from the name the map was read from: Map20.json with id
  // 21 is saved as the file for 21.
  ASSERT_TRUE(editor.SaveCurrentMap());
  EXPECT_TRUE(fs::exists(editor.FilePath(21)));
  EXPECT_EQ(MapData::FromText(*Files::ReadText(editor.FilePath(20)))->mapId, 21);
}

TEST_F(MapEditorTest, TheFileIsIndentedJsonWithTheKeysInTheirOrder) {
  editor.Start();
  editor.mapSize = {5, 5};
  editor.CreateNewMap();
  // Blanks around the name are cut off. A name of nothing but blanks is refused and leaves the one
  // just given.
  ASSERT_TRUE(editor.RenameCurrentMap("  长江  "));
  EXPECT_FALSE(editor.RenameCurrentMap("   "));
  EXPECT_TRUE(editor.HasUnsavedChanges());
  editor.SaveCurrentMap();
  const std::string text = *Files::ReadText(editor.FilePath(0));
  const std::string head =
      "{\n    \"mapId\": 0,\n    \"mapName\": \"长江\",\n    \"tiles\": [\n        {\n"
      "            \"position\": {\n";
  // Compared as text and not as parsed JSON, because parsing would hide a change in the order of
  // keys or in the indent of four.
  EXPECT_EQ(text.substr(0, head.size()), head);
  // The first tile of a 5 × 5 map is (-2, -2); its kind comes after the whole position.
  EXPECT_NE(text.find("\"position\": {\n                \"x\": -2,\n                \"y\": -2,\n"
                      "                \"z\": 0\n            },\n            \"tileID\": 0"),
            std::string::npos);
}

TEST_F(MapEditorTest, AFolderThatCannotBeWrittenSaysSoAndLosesNothing) {
  editor.Start();
  editor.mapSize = {6, 6};
  editor.createMapID = 2;
  editor.CreateNewMap();
  editor.brushID = 1;
  editor.PaintTile({0, 0, 0});
  const std::string before = *Files::ReadText(editor.FilePath(2));
  // The map file's place is taken by a folder: the write cannot go through.
  fs::rename(editor.FilePath(2), editor.folder + "/kept.json");
  // The folder inside makes the obstacle non-empty, so a plain remove could not clear it out of
  // the way either.
  fs::create_directories(editor.FilePath(2) + "/x");
  log.Clear();
  EXPECT_FALSE(editor.SaveCurrentMap());
  EXPECT_TRUE(log.Contains("地图保存失败：无法写入 " + editor.FilePath(2)));
  EXPECT_EQ(log.entries.back().level, LogLevel::Error);
  EXPECT_TRUE(editor.HasUnsavedChanges());
  // A failed save leaves the open map as it was, stroke included, and still marked as unsaved, so
  // saving can be tried again.
  EXPECT_EQ(editor.TileAt({0, 0, 0})->tileID, 1);
  EXPECT_EQ(*Files::ReadText(editor.folder + "/kept.json"), before);
  // A folder in the way of a file: the map folder cannot be made at all.
  MapEditor blocked;
  // The path leads through kept.json, which the next step makes an ordinary file, so no folder can
  // be created below it, whatever the permissions. This editor has no view set and must work
  // without one.
  blocked.folder = dir + "/kept.json/MapsJson";
  fs::copy_file(editor.folder + "/kept.json", dir + "/kept.json");
  blocked.mapSize = {5, 5};
  log.Clear();
  blocked.Start();
  EXPECT_TRUE(log.Contains("无法创建地图文件夹：" + blocked.folder));
  // The map is made in memory even though its file could not be written, which is why it counts as
  // unsaved right after its creation.
  blocked.CreateNewMap();
  EXPECT_TRUE(log.Contains("地图保存失败：无法创建文件夹 " + blocked.folder));
  EXPECT_TRUE(blocked.HasUnsavedChanges());
  // A read-only folder (only meaningful when the tests do not run as root).
  if (::geteuid() != 0) {
    // The obstacle from above goes first: it must not be the cause of the next failure, and once
    // the folder is read-only it could not be removed.
    fs::remove_all(editor.FilePath(2));
    // Reading and entering stay allowed, so the folder can still be listed and writing is what
    // fails. TearDown gives the permission back.
    fs::permissions(editor.folder, fs::perms::owner_read | fs::perms::owner_exec);
    log.Clear();
    EXPECT_FALSE(editor.SaveCurrentMap());
    EXPECT_TRUE(log.Contains("地图保存失败：无法写入 " + editor.FilePath(2)));
    EXPECT_TRUE(editor.HasUnsavedChanges());
  }
}

// Start is not called here, so there is no open map: saving fails and a stroke changes nothing.
// The two switches log the same words, so the state has to be read from brushOpen, which is false
// again after the second.
TEST_F(MapEditorTest, TheBrushSwitchLogsTheSameLineBothWaysAndSavingNothingIsRefused) {
  editor.ToggleBrush();
  editor.ToggleBrush();
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"打开笔刷", "打开笔刷"}));
  EXPECT_FALSE(editor.brushOpen);
  EXPECT_FALSE(editor.SaveCurrentMap());
  EXPECT_EQ(editor.StrokeTo({0, 0, 0}), 0);
  EXPECT_FALSE(editor.HasUnsavedChanges());
}

}  // namespace
}  // namespace tx::client
