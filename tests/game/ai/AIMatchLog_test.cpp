// Whole seeded matches of computer players: the same seed gives the same decision log, and the
// searches' shortcuts change nothing in it.
#include <gtest/gtest.h>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPathSearch.h"
#include "game/ai/BoardInvariants.h"
#include "headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/global/DataManager.h"

namespace tx {

namespace {

// Plays four computer players on the shipped map with that id for `rounds` rounds; the log of
// the whole match, and every broken board rule seen after a turn.
std::vector<std::string> PlayMatch(uint64_t seed, int mapId, int rounds, std::vector<std::string>* broken = nullptr,
                                   Match::Options options = {}) {
  Runtime::Reset();
  SceneHub::Reset();
  Random::Seed(seed);
  LogCapture log;
  std::string error;
  EXPECT_TRUE(headless::LoadGameData(&error)) << error;
  DataManager* dm = DataManager::Instance();
  const MapData* map = dm->FindMapById(mapId);
  EXPECT_NE(map, nullptr);
  if (!map) return {};
  auto match = headless::StartComputerMatch(*map, 4, 100000, rounds, options);
  while (!match->Players().isGameOver && Runtime::Get().FastForward()) {
    SceneHub::Current().StartObjects();
    if (broken)
      for (auto& p : BoardInvariants::Check(*match)) broken->push_back(p);
  }
  std::vector<std::string> lines = log.Texts();
  SceneHub::Reset();
  Runtime::Reset();
  return lines;
}

}  // namespace

TEST(AIMatchLog, SameSeedSameLogAndTheBoardHolds) {
  std::vector<std::string> broken;
  // The computer players' cached view of the board is checked at every use in the first match.
  Match::Options verifying;
  verifying.verifyComputerGrids = true;
  auto first = PlayMatch(21, 1, 25, &broken, verifying);
  auto second = PlayMatch(21, 1, 25);
  ASSERT_GT(first.size(), 1000u);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(broken.empty()) << broken.front();
}

TEST(AIMatchLog, SearchShortcutsLeaveTheLogUnchanged) {
  auto fast = PlayMatch(5, 3, 45);
  Match::Options searching;
  searching.computerSearchShortcuts = false;
  auto plain = PlayMatch(5, 3, 45, nullptr, searching);
  ASSERT_EQ(fast.size(), plain.size());
  for (size_t i = 0; i < fast.size(); ++i) ASSERT_EQ(fast[i], plain[i]) << "line " << i;
}

}  // namespace tx
