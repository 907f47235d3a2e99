// The long path search on the largest shipped map: the shipped search against the literal
// linear-scan search, on searches that fail after the full 10,000 expansions (the target holds
// an enemy unit) and on searches that find their target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "../tests/game/tool/辅助算法/AStarReference.h"
#include "core/log.h"
#include "core/scene.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"
#include "game/manager/global/DataLoader.h"
#include "game/tool/辅助算法/AStarFindPath.h"

namespace {

using namespace tx;

struct World {
  Unit* walker = nullptr;
  V3Int start, blockedTarget, openTarget;
  bool ok = false;
};

// Builds the largest shipped map once, with a walker in one corner and an enemy in the other.
World& TheWorld() {
  static World w = [] {
    World world;
    Log::ClearSinks();
    DataManager* data = DataManager::Instance();
    std::string error;
    if (!DataLoader::LoadAll(*data, &error)) {
      std::fprintf(stderr, "data: %s\n", error.c_str());
      return world;
    }
    const MapData* largest = nullptr;
    for (const MapData& m : data->mapDatas)
      if (!largest || m.tiles.size() > largest->tiles.size()) largest = &m;
    if (!largest || !GridMapManager::Instance()->GenerateMapFrom(*largest)) return world;
    std::vector<V3Int> cells;
    for (const TileData& t : largest->tiles)
      if (!GridMapManager::Instance()->GetTerritoryData(t.position)->IsImpassable()) cells.push_back(t.position);
    std::sort(cells.begin(), cells.end());
    world.start = cells.front();
    world.blockedTarget = cells.back();
    world.openTarget = cells[cells.size() - 2];
    world.walker = SceneHub::Current().Add<Unit>();
    world.walker->Init(0, data->unitDataSOs.empty() ? nullptr : data->unitDataSOs[0], world.start);
    GridMapManager::Instance()->GetTerritoryData(world.start)->unit = world.walker;
    Unit* enemy = SceneHub::Current().Add<Unit>();
    enemy->Init(1, world.walker->unitDataSO, world.blockedTarget);
    GridMapManager::Instance()->GetTerritoryData(world.blockedTarget)->unit = enemy;
    world.ok = true;
    return world;
  }();
  return w;
}

void BM_AStarShipped_Failing(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no map");
  UnitPathGrid grid{w.walker};
  for (auto _ : state) {
    AStarResult r = AStarSearch(grid, w.start, w.blockedTarget);
    if (r.outcome != AStarOutcome::TooManyExpansions) state.SkipWithError("the search did not fail");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AStarShipped_Failing)->Unit(benchmark::kMillisecond);

void BM_AStarLinearScan_Failing(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no map");
  UnitPathGrid grid{w.walker};
  for (auto _ : state) {
    AStarResult r = testing::AStarReferenceSearch(grid, w.start, w.blockedTarget);
    if (r.outcome != AStarOutcome::TooManyExpansions) state.SkipWithError("the search did not fail");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AStarLinearScan_Failing)->Unit(benchmark::kMillisecond);

void BM_AStarShipped_Found(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no map");
  UnitPathGrid grid{w.walker};
  for (auto _ : state) benchmark::DoNotOptimize(AStarSearch(grid, w.start, w.openTarget));
}
BENCHMARK(BM_AStarShipped_Found)->Unit(benchmark::kMicrosecond);

void BM_AStarLinearScan_Found(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no map");
  UnitPathGrid grid{w.walker};
  for (auto _ : state) benchmark::DoNotOptimize(testing::AStarReferenceSearch(grid, w.start, w.openTarget));
}
BENCHMARK(BM_AStarLinearScan_Found)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
