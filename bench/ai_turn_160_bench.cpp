// Computer-player turns on a map four times the side of the largest shipped one, as people make
// them in the map editor: a 160 × 160 map made here (open land crossed by a few rivers and
// mountain ranges, a handful of lakes), four computer players, the decisions of every turn from
// round 60 to round 100 (median and 99th percentile against the 8.3 ms frame). A turn's time is
// the time from the start of its decisions to their end: the workers that search ahead for the
// units work beside it. Reported too: the median of the processor time the turns took on their own
// thread, and the share of the units' searches for approach cells that a worker had made ahead.
// TIANXIA_BENCH_SEEDS=N plays N matches instead of 4; TIANXIA_BENCH_SLOW_MS=N lists the turns slower
// than N ms; TIANXIA_AI_WORKERS=0 plays without the workers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BigMap.h"
#include "ComputerMatch.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/AIApproachPlanner.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/board/PlayerBoard.h"
#include "headless/MatchHarness.h"
#include "game/match/Match.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"

namespace {

using namespace tx;

constexpr double kFrameMs = 1000.0 / 120.0;
using bench::BigMap;
using bench::kBigMapId;

std::unique_ptr<Match> theMatch;

bool SetUpMatch(uint64_t seed) {
  if (!bench::FreshMatchWorld(theMatch, seed)) return false;
  DataManager* dm = DataManager::Instance();
  static const MapData big = BigMap();
  if (!dm->FindMapById(kBigMapId)) dm->mapDatas.push_back(big);
  // A winning influence out of reach keeps the match going through the late game.
  theMatch = headless::StartComputerMatch(big, 4, 100000, 100);
  return true;
}

void BM_AITurnLateGame160(benchmark::State& state) {
  const char* seedsEnv = std::getenv("TIANXIA_BENCH_SEEDS");
  const uint64_t seeds = seedsEnv && std::atoi(seedsEnv) > 0 ? uint64_t(std::atoi(seedsEnv)) : 4;
  // TIANXIA_BENCH_SLOW_MS=N lists every turn slower than N ms, to find the turns to profile.
  const char* slowEnv = std::getenv("TIANXIA_BENCH_SLOW_MS");
  const double slowMs = slowEnv ? std::atof(slowEnv) : -1;
  std::vector<double> ms, threadMs;
  int units = 0;
  long planned = 0, searched = 0;
  for (auto _ : state) {
    ms.clear();
    threadMs.clear();
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
      if (!SetUpMatch(seed)) {
        state.SkipWithError("the match could not be set up");
        return;
      }
      TurnManager* tm = &theMatch->Turns();
      while (bench::Step(*theMatch)) {
        if (tm->currentRound < 60) continue;
        PlayerBoard* p = theMatch->Players().GetBoard(tm->currentTurnPlayerID);
        if (!p || !p->isAI || !p->playerAIBehaviorTree) continue;
        ms.push_back(p->playerAIBehaviorTree->lastDecisionSeconds * 1000.0);
        threadMs.push_back(p->playerAIBehaviorTree->lastDecisionThreadSeconds * 1000.0);
        if (slowMs >= 0 && ms.back() > slowMs)
          std::fprintf(stderr, "slow turn: %.2f ms, seed %d, round %d, player %d, %zu units\n", ms.back(), int(seed),
                       tm->currentRound, p->playerID, p->units.size());
        units += int(p->units.size());
      }
      if (const AIApproachPlanner* planner = theMatch->CellIndex().PlannerIfAny()) {
        const AIApproachPlanner::Counts c = planner->Tally();
        planned += c.taken;
        searched += c.taken + c.stale + c.missing;
      }
    }
  }
  const double median = bench::Percentile(ms, 0.5), p99 = bench::Percentile(ms, 0.99);
  state.counters["turns"] = double(ms.size());
  state.counters["units_per_turn"] = ms.empty() ? 0 : double(units) / double(ms.size());
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["max_ms"] = bench::Percentile(ms, 1.0);
  state.counters["p99_frames"] = p99 / kFrameMs;
  state.counters["thread_median_ms"] = bench::Percentile(threadMs, 0.5);
  state.counters["planned_share"] = searched ? double(planned) / double(searched) : 0;
  theMatch.reset();
  SceneHub::Reset();
}
BENCHMARK(BM_AITurnLateGame160)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
