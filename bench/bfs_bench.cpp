// The movement range search on the largest shipped map, for units of growing reach standing in
// the middle of the map, so that later changes to the search can be compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "core/log.h"
#include "core/scene.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/manager/global/DataLoader.h"
#include "game/tool/辅助算法/BFSFindPath.h"

namespace {

// A match of no players whose map the searches run on.
tx::Match& TheMatch() {
  static std::unique_ptr<tx::Match> match = std::make_unique<tx::Match>(*tx::GameManager::Instance());
  return *match;
}
tx::GridMapManager& TheMap() { return TheMatch().Map(); }


using namespace tx;

Unit* TheWalker() {
  static Unit* walker = []() -> Unit* {
    Log::ClearSinks();
    DataManager* data = DataManager::Instance();
    std::string error;
    if (!DataLoader::LoadAll(*data, &error)) {
      std::fprintf(stderr, "data: %s\n", error.c_str());
      return nullptr;
    }
    const MapData* largest = nullptr;
    for (const MapData& m : data->mapDatas)
      if (!largest || m.tiles.size() > largest->tiles.size()) largest = &m;
    if (!largest || !TheMap().GenerateMapFrom(*largest)) return nullptr;
    // The passable cell nearest the middle of the map.
    std::vector<V3Int> cells;
    for (const TileData& t : largest->tiles)
      if (!TheMap().GetTerritoryData(t.position)->IsImpassable()) cells.push_back(t.position);
    std::sort(cells.begin(), cells.end());
    V3Int middle = cells[cells.size() / 2];
    Unit* u = TheMatch().GetScene().Add<Unit>();
    u->Init(0, data->unitDataSOs.empty() ? nullptr : data->unitDataSOs[0], middle);
    TheMap().GetTerritoryData(middle)->unit = u;
    return u;
  }();
  return walker;
}

void BM_MovableRange(benchmark::State& state) {
  Unit* u = TheWalker();
  if (!u) return state.SkipWithError("no map");
  u->unitAttr.moveDist = static_cast<int>(state.range(0));
  BFSFindPath::ParentMap parents;
  size_t cells = 0;
  for (auto _ : state) {
    auto range = BFSFindPath::BFSCalculateMovableRange(TheMap(), u, parents);
    cells = range.size();
    benchmark::DoNotOptimize(range);
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_MovableRange)->Arg(2)->Arg(4)->Arg(8)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
