// What the computer-player benchmarks share: a fresh world for a seeded headless match, one
// wake-up of the match at a time, and the percentiles they report.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/manager/MatchManager.h"
#include "game/match/Match.h"
#include "headless/MatchHarness.h"

namespace tx::bench {

// Drops the previous match and its world, seeds the draws and loads the game's data, as the
// headless runner does before a match; false when the data cannot be read.
inline bool FreshMatchWorld(std::unique_ptr<Match>& match, uint64_t seed) {
  if (!std::getenv("TIANXIA_ASSETS_DIR")) setenv("TIANXIA_ASSETS_DIR", TIANXIA_SOURCE_ASSETS, 1);
  Log::ClearSinks();
  match.reset();
  Runtime::Reset();
  SceneHub::Reset();
  Random::Seed(seed);
  std::string error;
  return headless::LoadGameData(&error);
}

// One wake-up of the match: the pending turn ends and the next one (with its decisions) runs.
inline bool Step(Match& match) {
  if (match.Players().isGameOver) return false;
  if (!Runtime::Get().FastForward()) return false;
  SceneHub::Current().StartObjects();
  return true;
}

inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

}  // namespace tx::bench
