// The computer players' cell index answers exactly as the map does, whatever the map file holds.
#include "game/ai/AIMapIndex.h"

#include "game/ai/AIPathSearch.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/BoardFixture.h"
#include "game/map/GridMapManager.h"

namespace tx {
namespace {

class MapIndex : public testing::BoardFixture {};

TEST_F(MapIndex, FarApartAndRaisedCellsAreFoundAsTheMapFindsThem) {
  StartMatch(testing::OpenField(3), {false, false});
  // A map file may put a few cells at the ends of the coordinate range and off the ground plane:
  // an array over their box could not even be allocated.
  const std::vector<V3Int> tiles = {{0, 0, 0},        {1, 0, 0}, {INT_MAX, INT_MAX, 0}, {INT_MIN, INT_MIN, 0},
                                    {300000, -5, 0}, {2, 2, 1}};
  MapData map(51, "远方");
  for (const V3Int& c : tiles) map.tiles.emplace_back(c, 0);
  GridMapManager* grid = &M().Map();
  grid->pinnedTerrain.clear();
  ASSERT_TRUE(grid->GenerateMapFrom(map));
  AIMapIndex* index = &M().CellIndex();
  index->Rebuild();
  std::vector<V3Int> probes = tiles;
  for (const V3Int& c : std::vector<V3Int>{{2, 0, 0}, {2, 2, 0}, {INT_MAX, 0, 0}, {0, INT_MIN, 0}, {0, 0, 1}})
    probes.push_back(c);
  for (const V3Int& c : probes) EXPECT_EQ(index->Find(c), grid->GetTerritoryData(c)) << c.ToString();
  for (const V3Int& c : tiles) EXPECT_NE(index->Find(c), nullptr) << c.ToString();
  // The searches still work on such a map.
  AIReachableArea area(M().CellIndex(), {0, 0, 0}, nullptr);
  auto path = AIPathSearch::AstarCalculatePathToTarget(M().CellIndex(), {0, 0, 0}, {1, 0, 0}, nullptr, area);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, (std::vector<V3Int>{{1, 0, 0}}));
}

TEST_F(MapIndex, ACompactMapIsIndexedCellForCell) {
  StartMatch({".. .", "....", " .~."}, {false, false});
  GridMapManager* grid = &M().Map();
  AIMapIndex* index = &M().CellIndex();
  for (int y = -2; y < 6; ++y)
    for (int x = -2; x < 7; ++x) EXPECT_EQ(index->Find({x, y, 0}), grid->GetTerritoryData({x, y, 0}));
}

}  // namespace
}  // namespace tx
