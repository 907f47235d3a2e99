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
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/manager/global/DataLoader.h"
#include "game/tool/辅助算法/AStarFindPath.h"

namespace {

// A match of no players whose map the searches run on.
tx::Match& TheMatch() {
  // Made on the first call and kept until the program ends, so the benchmarks share one map and
  // the unit pointers kept in World stay tied to the same match.
  static std::unique_ptr<tx::Match> match = std::make_unique<tx::Match>(*tx::GameManager::Instance());
  return *match;
}
tx::GridMapManager& TheMap() { return TheMatch().Map(); }


using namespace tx;

// Every field but ok has meaning only when ok is true; a benchmark checks it before it touches
// walker or the cells.
struct World {
  Unit* walker = nullptr;
  V3Int start, blockedTarget, openTarget;
  bool ok = false;
};

// Builds the largest shipped map once, with a walker in one corner and an enemy in the other.
World& TheWorld() {
  // The library may call a benchmark function several times to settle its iteration count, so the
  // set-up sits in a static initialiser and runs once. A failure is kept too: later calls get the
  // same world with ok false and do not try again.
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
    // The strict comparison keeps the first of several maps with equally many tiles.
    for (const MapData& m : data->mapDatas)
      if (!largest || m.tiles.size() > largest->tiles.size()) largest = &m;
    if (!largest || !TheMap().GenerateMapFrom(*largest)) return world;
    std::vector<V3Int> cells;
    for (const TileData& t : largest->tiles)
      if (!TheMap().GetTerritoryData(t.position)->IsImpassable()) cells.push_back(t.position);
    // Sorting makes the choice of cells repeatable. With 500 passable cells the walker starts on
    // index 0, the enemy holds index 499 and the open target is index 498, so the two targets are
    // one place apart in this order.
    std::sort(cells.begin(), cells.end());
    world.start = cells.front();
    world.blockedTarget = cells.back();
    world.openTarget = cells[cells.size() - 2];
    world.walker = TheMatch().GetScene().Add<Unit>();
    world.walker->Init(0, data->unitDataSOs.empty() ? nullptr : data->unitDataSOs[0], world.start);
    TheMap().GetTerritoryData(world.start)->unit = world.walker;
    Unit* enemy = TheMatch().GetScene().Add<Unit>();
    enemy->Init(1, world.walker->unitDataSO, world.blockedTarget);
    // This entry is what makes the target occupied; without it the failing benchmarks would not
    // get the TooManyExpansions outcome they check for.
    TheMap().GetTerritoryData(world.blockedTarget)->unit = enemy;
    // Set last, so each early return above leaves it false.
    world.ok = true;
    return world;
  }();
  return w;
}

// The world and the grid are made before the loop, which keeps their cost out of the measured
// time. Any outcome but TooManyExpansions turns the run into an error, so a shorter search cannot
// pass for the full one.
void BM_AStarShipped_Failing(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no map");
  UnitPathGrid grid{TheMap(), w.walker};
  for (auto _ : state) {
    AStarResult r = AStarSearch(grid, w.start, w.blockedTarget);
    if (r.outcome != AStarOutcome::TooManyExpansions) state.SkipWithError("the search did not fail");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AStarShipped_Failing)->Unit(benchmark::kMillisecond);

// Takes the same walker, start and target as BM_AStarShipped_Failing, so the two times differ only
// by the search called.
void BM_AStarLinearScan_Failing(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no map");
  UnitPathGrid grid{TheMap(), w.walker};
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
  UnitPathGrid grid{TheMap(), w.walker};
  for (auto _ : state) benchmark::DoNotOptimize(AStarSearch(grid, w.start, w.openTarget));
}
BENCHMARK(BM_AStarShipped_Found)->Unit(benchmark::kMicrosecond);

// The counterpart of BM_AStarShipped_Found, with the same cells and the same unit of time, so the
// two figures can be divided directly.
void BM_AStarLinearScan_Found(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no map");
  UnitPathGrid grid{TheMap(), w.walker};
  for (auto _ : state) benchmark::DoNotOptimize(testing::AStarReferenceSearch(grid, w.start, w.openTarget));
}
BENCHMARK(BM_AStarLinearScan_Found)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
