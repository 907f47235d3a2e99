// Computer-player turns on a map four times the side of the largest shipped one, as people make
// them in the map editor: a 160 × 160 map made here (open land crossed by a few rivers and
// mountain ranges, a handful of lakes), four computer players, the decisions of every turn from
// round 60 to round 100 (median and 99th percentile against the 8.3 ms frame).
// TIANXIA_BENCH_SEEDS=N plays N matches instead of 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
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
constexpr int kSide = 160;
constexpr int kMapId = 160160;

uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The same map every time: rivers and ridges are sine-wave bands, lakes are discs.
MapData BigMap() {
  MapData map(kMapId, "万里江山");
  struct Disc {
    double x, y, r;
  };
  std::vector<Disc> lakes;
  for (int i = 0; i < 9; ++i) {
    const uint64_t h = Mix(1000 + i);
    lakes.push_back({double(h % 140) - 70, double((h >> 16) % 140) - 70, 3.0 + double((h >> 32) % 5)});
  }
  const int h0 = -(kSide / 2);
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j) {
      const int x = h0 + i, y = h0 + j;
      int kind = 0;
      // Two rivers with a ford every 23 cells.
      const double river1 = y - 25 * std::sin(x / 17.0) - 30;
      const double river2 = x - 20 * std::sin(y / 13.0) + 35;
      if ((std::abs(river1) < 1.2 && (x + 200) % 23 > 2) || (std::abs(river2) < 1.2 && (y + 200) % 23 > 2))
        kind = 1;
      // Two ranges with passes.
      const double ridge1 = x + y - 18 * std::sin((x - y) / 21.0);
      const double ridge2 = x - y + 22 * std::cos((x + y) / 19.0) - 60;
      if ((std::abs(ridge1) < 1.5 && (x - y + 400) % 19 > 3) || (std::abs(ridge2) < 1.5 && (x + y + 400) % 17 > 3))
        kind = 2;
      for (const Disc& d : lakes)
        if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < d.r * d.r) kind = 1;
      map.tiles.push_back(TileData({x, y, 0}, kind));
    }
  return map;
}

std::unique_ptr<Match> theMatch;

bool SetUpMatch(uint64_t seed) {
  if (!std::getenv("TIANXIA_ASSETS_DIR")) setenv("TIANXIA_ASSETS_DIR", TIANXIA_SOURCE_ASSETS, 1);
  Log::ClearSinks();
  theMatch.reset();
  Runtime::Reset();
  SceneHub::Reset();
  Random::Seed(seed);
  std::string error;
  if (!headless::LoadGameData(&error)) return false;
  DataManager* dm = DataManager::Instance();
  static const MapData big = BigMap();
  if (!dm->FindMapById(kMapId)) dm->mapDatas.push_back(big);
  // A winning influence out of reach keeps the match going through the late game.
  theMatch = headless::StartComputerMatch(big, 4, 100000, 100);
  return true;
}

bool Step() {
  if (theMatch->Players().isGameOver) return false;
  if (!Runtime::Get().FastForward()) return false;
  SceneHub::Current().StartObjects();
  return true;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[i];
}

void BM_AITurnLateGame160(benchmark::State& state) {
  const char* seedsEnv = std::getenv("TIANXIA_BENCH_SEEDS");
  const uint64_t seeds = seedsEnv && std::atoi(seedsEnv) > 0 ? uint64_t(std::atoi(seedsEnv)) : 2;
  std::vector<double> ms;
  int units = 0;
  for (auto _ : state) {
    ms.clear();
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
      if (!SetUpMatch(seed)) {
        state.SkipWithError("the match could not be set up");
        return;
      }
      TurnManager* tm = &theMatch->Turns();
      while (Step()) {
        if (tm->currentRound < 60) continue;
        PlayerBoard* p = theMatch->Players().GetBoard(tm->currentTurnPlayerID);
        if (!p || !p->isAI || !p->playerAIBehaviorTree) continue;
        ms.push_back(p->playerAIBehaviorTree->lastDecisionSeconds * 1000.0);
        units += int(p->units.size());
      }
    }
  }
  const double median = Percentile(ms, 0.5), p99 = Percentile(ms, 0.99);
  state.counters["turns"] = double(ms.size());
  state.counters["units_per_turn"] = ms.empty() ? 0 : double(units) / double(ms.size());
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["max_ms"] = Percentile(ms, 1.0);
  state.counters["p99_frames"] = p99 / kFrameMs;
  theMatch.reset();
  SceneHub::Reset();
}
BENCHMARK(BM_AITurnLateGame160)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
