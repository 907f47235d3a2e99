// Building a match's cells from a map and every look-up on them.
#include "game/map/GridMapManager.h"

#include "game/map/WarFogManager.h"
#include "game/tool/SquareGridMethod.h"
#include "game/BoardFixture.h"

namespace tx {
namespace {

using testing::BoardFixture;
using testing::OpenField;

class GridMap : public BoardFixture {};

TEST_F(GridMap, TileKindsChooseTheTerrain) {
  MapData map(9, "kinds");
  const int kinds[] = {1, 2, 0, 3, 7, -1};
  // Kinds repeat every six cells. The four that are neither 1 nor 2 get 33 cells each, so 132
  // cells take a drawn terrain, plenty for the five different ones expected below.
  for (int i = 0; i < 200; ++i) map.tiles.emplace_back(V3Int(i, 0, 0), kinds[i % 6]);
  // Map 9 stands at index 1 behind map 4, so taking the id for an index would fail.
  DataManager::Instance()->mapDatas = {MapData(4, "other"), map};
  GridMapManager ownMap;  // a map of no match, as the map viewer builds one
  GridMapManager* grid = &ownMap;
  ASSERT_TRUE(grid->GenerateMap(9));  // ids need not follow load order
  EXPECT_EQ(grid->currentMapData.mapName, "kinds");
  EXPECT_EQ(grid->currentTerritoryDatas.size(), 200u);
  std::set<TerritoryType> drawn;
  for (int i = 0; i < 200; ++i) {
    TerritoryData* t = grid->GetTerritoryData({i, 0, 0});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->playerID, -1);
    TerritoryType type = t->territoryDataSO->territoryType;
    if (kinds[i % 6] == 1) EXPECT_EQ(type, TerritoryType::水);
    else if (kinds[i % 6] == 2) EXPECT_EQ(type, TerritoryType::山脉);
    else {
      EXPECT_NE(type, TerritoryType::水);
      EXPECT_NE(type, TerritoryType::山脉);
      drawn.insert(type);
    }
    // The tile drawn on the tilemap and the cell's data must come from the same terrain.
    EXPECT_EQ(grid->territoryTilemap.GetTile({i, 0, 0}), t->territoryDataSO->territoryTile);
  }
  EXPECT_EQ(drawn.size(), 5u);  // every drawable terrain turns up
  // An unknown id is reported by the return value.
  EXPECT_FALSE(grid->GenerateMap(123));
}

TEST_F(GridMap, LookUpsOnAndOffTheMap) {
  StartMatch({".~.", ".M.", "..."}, {false, false});
  GridMapManager* grid = &M().Map();
  EXPECT_EQ(grid->GetTerritoryData({5, 5, 0}), nullptr);
  // Off the map the cost is 1 rather than an error, so callers cannot use it to tell whether a
  // cell exists. The mountain cell in the middle costs 255.
  EXPECT_EQ(grid->GetTerritoryMoveCostFromV3Int({5, 5, 0}), 1);
  EXPECT_EQ(grid->GetTerritoryMoveCostFromV3Int({1, 1, 0}), 255);
  TerritoryData* t = Cell(2, 1);
  EXPECT_EQ(grid->GetVector3Int(t), V3Int(2, 1, 0));
  // A cell object that is not in this map gives (0, 0, 0), the same answer as for the real cell
  // there.
  TerritoryData stranger(-1, t->territoryDataSO);
  EXPECT_EQ(grid->GetVector3Int(&stranger), V3Int(0, 0, 0));

  LogCapture log;
  EXPECT_EQ(grid->GetCityV3Int({0, 0, 0}), nullptr);
  EXPECT_EQ(grid->GetBelongCityV3Int({0, 0, 0}), nullptr);
  EXPECT_EQ(grid->GetCityV3Int({9, 9, 0}), nullptr);
  // Three look-ups but two lines: GetCityV3Int logs a miss, on and off the map, while
  // GetBelongCityV3Int returns null silently.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"格子：(0, 0, 0) 处没有城市！", "格子：(9, 9, 0) 处没有城市！"}));

  City* city = Found(0, 2, 2);
  EXPECT_EQ(grid->GetCityV3Int({2, 2, 0}), city);
  // (1, 2) is land of the city at (2, 2) but not the city's own cell, so only the look-up by owner
  // finds the city.
  EXPECT_EQ(grid->GetCityV3Int({1, 2, 0}), nullptr);
  EXPECT_EQ(grid->GetBelongCityV3Int({1, 2, 0}), city);
}

TEST_F(GridMap, CapitalAndFirstFreeCellNearIt) {
  StartMatch(OpenField(), {false, false});
  GridMapManager* grid = &M().Map();
  LogCapture log;
  // The answer falls back in steps: the capital, then the player's first unit, then (0, 0, 0) with
  // a log line when there is neither.
  EXPECT_EQ(grid->GetCapitalVector3Int(1), V3Int(0, 0, 0));
  EXPECT_TRUE(log.Contains("玩家既无首都，也无单位"));
  M().Actions().SummonUnit(1, DataManager::Instance()->unitDataSOs[1], {4, 5, 0});
  EXPECT_EQ(grid->GetCapitalVector3Int(1), V3Int(4, 5, 0));
  EXPECT_TRUE(log.Contains("玩家1没有首都，返回玩家第一个单位的V3Int信息"));

  Found(0, 3, 3);
  // The city's own cell never takes a unit; the ring of radius 1 starts at (−1, 0).
  EXPECT_EQ(grid->GetCapitalFirstPlaceableTerritoryVector3Int(0), V3Int(2, 3, 0));
  // The block around (3, 4) spans x 2 to 4 and y 3 to 5, so player 1's unit at (4, 5) counts.
  // Player 0's city at (3, 3) lies inside too, but it is not a unit.
  EXPECT_EQ(grid->获得一个位置九宫格内玩家单位数量({3, 4, 0}, 1), 1);
  EXPECT_EQ(grid->获得一个位置九宫格内玩家单位数量({3, 4, 0}, 0), 0);
}

TEST_F(GridMap, NoFreeCellWithinNineRings) {
  // A capital on an island of one cell in a sea wider than nine cells.
  std::vector<std::string> rows(21, std::string(21, '~'));
  // From (10, 10) nine rings reach from 1 to 19 on both axes, which stays inside the 21 by 21 map.
  // The search therefore meets nothing but sea, and not the map's edge.
  rows[10][10] = '.';
  StartMatch(rows, {false, false});
  Found(0, 10, 10);
  LogCapture log;
  EXPECT_EQ(M().Map().GetCapitalFirstPlaceableTerritoryVector3Int(0), V3Int(0, 0, 0));
  EXPECT_TRUE(log.Contains("没有可放置单位格子！"));
}

TEST_F(GridMap, DebugReadOutOfTheCellUnderThePointer) {
  StartMatch({"..", ".."}, {false, false});
  GridMapManager* grid = &M().Map();
  // The world position of the cell's centre must convert back to the same cell.
  const Vec3 pointer = grid->territoryTilemap.CellToWorldCenter({1, 0, 0});
  LogCapture log;
  EXPECT_EQ(grid->GetTerritoryVector3Int(pointer), V3Int(1, 0, 0));
  EXPECT_EQ(log.Texts().back(), "点击的格子坐标：(1, 0, 0)");
  log.Clear();
  grid->LogTerritoryUnderPointer(pointer);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"=== 领土详细信息 ===", "坐标：(1, 0, 0)", "所属玩家ID：-1",
                                                   "领土类型：平原", "可建造状态检查：True", "建筑：无",
                                                   "==================="}));
  log.Clear();
  grid->LogTerritoryAt({7, 7, 0});
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"未找到该坐标(7, 7, 0)!"}));
  log.Clear();
  // Puts a tile on the tilemap without any territory data behind it. This brings out the second
  // message, which differs from the one for a position with no tile at all.
  grid->territoryTilemap.SetTile({7, 7, 0}, "x");
  grid->LogTerritoryAt({7, 7, 0});
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"在坐标 (7, 7, 0) 处未找到领土数据！"}));
}

TEST_F(GridMap, FogCoversEveryMapCellOfTheBounds) {
  StartMatch({"..", ". "}, {false, false});
  WarFogManager fogLayer;
  WarFogManager* fog = &fogLayer;
  LogCapture log;
  fog->Init(M().Map().territoryTilemap);
  // The size is that of the bounds, so the gap at (1, 1) is included in it although it gets no
  // fog.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"生成战争迷雾层，地图大小: (2, 2, 1)"}));
  EXPECT_TRUE(fog->IsWarFog({0, 0, 0}));
  EXPECT_FALSE(fog->IsWarFog({1, 1, 0}));  // no tile there
  // Lifts the fog from the listed cells only; ClearFog below lifts it from the rest.
  fog->UpdateWarFog({{0, 0, 0}});
  EXPECT_FALSE(fog->IsWarFog({0, 0, 0}));
  EXPECT_TRUE(fog->IsWarFog({1, 0, 0}));
  fog->ClearFog();
  EXPECT_FALSE(fog->IsWarFog({1, 0, 0}));
}

}  // namespace
}  // namespace tx
