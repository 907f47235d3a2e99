// Computer-player turns: the decisions of every turn from round 60 on in seeded four-player
// matches on the largest shipped map (median and 99th percentile against the 8.3 ms frame), and
// whole four-player matches to victory (rounds per second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ComputerMatch.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/board/PlayerBoard.h"
#include "headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"

namespace {

using namespace tx;

constexpr double kFrameMs = 1000.0 / 120.0;

// A four-computer match on the largest shipped map, set up as the headless runner does.
std::unique_ptr<Match> theMatch;

bool SetUpMatch(uint64_t seed, int victory, int maxRounds) {
  if (!bench::FreshMatchWorld(theMatch, seed)) return false;
  DataManager* dm = DataManager::Instance();
  if (dm->mapDatas.empty()) return false;
  const MapData* largest = &dm->mapDatas.front();
  for (const MapData& m : dm->mapDatas)
    if (m.tiles.size() > largest->tiles.size()) largest = &m;
  theMatch = headless::StartComputerMatch(*largest, 4, victory, maxRounds);
  return true;
}

void BM_AITurnLateGame(benchmark::State& state) {
  std::vector<double> ms;
  int units = 0, turns = 0;
  const char* slowEnv = std::getenv("TIANXIA_BENCH_SLOW_MS");
  // TIANXIA_BENCH_SEEDS=N plays N matches instead of 4.
  const char* seedsEnv = std::getenv("TIANXIA_BENCH_SEEDS");
  const uint64_t seeds = seedsEnv && std::atoi(seedsEnv) > 0 ? uint64_t(std::atoi(seedsEnv)) : 4;
  const double slowMs = slowEnv ? std::atof(slowEnv) : -1;
  for (auto _ : state) {
    ms.clear();
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
      // A winning influence out of reach keeps the match going through the late game.
      if (!SetUpMatch(seed, 100000, 100)) {
        state.SkipWithError("the match could not be set up");
        return;
      }
      TurnManager* tm = &theMatch->Turns();
      while (bench::Step(*theMatch)) {
        if (tm->currentRound < 60) continue;
        PlayerBoard* p = theMatch->Player(tm->currentTurnPlayerID);
        if (!p || !p->isAI || !p->playerAIBehaviorTree) continue;
        ms.push_back(p->playerAIBehaviorTree->lastDecisionSeconds * 1000.0);
        // TIANXIA_BENCH_SLOW_MS=N lists every turn slower than N ms, to find the turns to profile.
        if (slowMs >= 0 && ms.back() > slowMs)
          std::fprintf(stderr, "slow turn: %.2f ms, seed %d, round %d, player %d, %zu units\n", ms.back(),
                       int(seed), tm->currentRound, p->playerID, p->units.size());
        units += int(p->units.size());
        ++turns;
      }
    }
  }
  double median = bench::Percentile(ms, 0.5), p99 = bench::Percentile(ms, 0.99);
  state.counters["turns"] = double(ms.size());
  state.counters["units_per_turn"] = turns ? double(units) / turns : 0;
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["max_ms"] = bench::Percentile(ms, 1.0);
  state.counters["median_frames"] = median / kFrameMs;
  state.counters["p99_frames"] = p99 / kFrameMs;
  theMatch.reset();
  SceneHub::Reset();
}
BENCHMARK(BM_AITurnLateGame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WholeMatchToVictory(benchmark::State& state) {
  long rounds = 0;
  double seconds = 0;
  int victories = 0;
  for (auto _ : state) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      if (!SetUpMatch(seed, GameManager::kDefaultVictoryInfluence, 400)) {
        state.SkipWithError("the match could not be set up");
        return;
      }
      auto started = std::chrono::steady_clock::now();
      while (bench::Step(*theMatch)) {
      }
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      rounds += theMatch->CurrentRound();
      for (PlayerBoard* p : theMatch->Players().playerBoards)
        if (p && p->countryStageType() == CountryStageType::鼎盛) ++victories;
    }
  }
  state.counters["matches"] = 8;
  state.counters["victories"] = victories;
  state.counters["rounds_per_match"] = double(rounds) / 8;
  state.counters["rounds_per_second"] = seconds > 0 ? double(rounds) / seconds : 0;
  theMatch.reset();
  SceneHub::Reset();
}
BENCHMARK(BM_WholeMatchToVictory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
