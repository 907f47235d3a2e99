// The computer players' long search on the 160 × 160 map of the big-map turn benchmark, late in
// a four-computer match: from every unit of the players to the approach cell its unit AI chose
// last, the searches that the turns spend most of their time in. Reports the time per search
// and per cell the searches close (steps).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "BigMap.h"
#include "ComputerMatch.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/AIGridSearch.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPlayerGrid.h"
#include "game/ai/UnitAI.h"
#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/match/Match.h"
#include "headless/MatchHarness.h"

namespace {

using namespace tx;

struct Query {
  const Unit* unit;
  V3Int start, target;
};

std::unique_ptr<Match> theMatch;

// Plays the seeded match to the round and gathers every unit's last approach.
std::vector<Query> LateGameQueries(uint64_t seed, int round) {
  if (!bench::FreshMatchWorld(theMatch, seed)) return {};
  static const MapData big = bench::BigMap();
  DataManager* dm = DataManager::Instance();
  if (!dm->FindMapById(bench::kBigMapId)) dm->mapDatas.push_back(big);
  theMatch = headless::StartComputerMatch(big, 4, 100000, 100);
  while (!theMatch->Players().isGameOver && theMatch->Turns().currentRound < round && Runtime::Get().FastForward())
    SceneHub::Current().StartObjects();
  std::vector<Query> queries;
  for (PlayerBoard* p : theMatch->Players().playerBoards)
    for (Unit* u : p ? p->units : std::vector<Unit*>{})
      if (u->unitAI && u->unitAI->localTargetPosition != u->currentGridPos)
        queries.push_back({u, u->currentGridPos, u->unitAI->localTargetPosition});
  return queries;
}

void BM_GridSearch160(benchmark::State& state) {
  std::vector<Query> queries = LateGameQueries(1, 62);
  if (queries.empty()) return state.SkipWithError("no searches");
  AIMapIndex& index = theMatch->CellIndex();
  AIGridSearch search;
  long steps = 0, searches = 0;
  for (auto _ : state) {
    for (const Query& q : queries) {
      const AIPlayerGrid* grid = index.GridFor(q.unit);
      if (!grid) return state.SkipWithError("no grid");
      benchmark::DoNotOptimize(search.Run(*grid, q.start, q.target));
      steps += search.ClosedCount();
      ++searches;
    }
  }
  state.counters["searches"] = double(queries.size());
  state.counters["steps_per_search"] = double(steps) / double(searches);
  state.counters["ns_per_step"] =
      benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  theMatch.reset();
  SceneHub::Reset();
}
BENCHMARK(BM_GridSearch160)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
