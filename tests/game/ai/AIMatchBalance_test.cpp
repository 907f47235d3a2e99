// Whole seeded matches of four computer players with the shipped content, played to the winning
// influence: they end by victory within a believable number of rounds, and wars are fought to
// the end — cities change hands by conquest.
#include <gtest/gtest.h>

#include <string>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/so/Enums.h"

namespace tx {

namespace {

// What a finished match shows, read off the boards before the match scene closes.
struct MatchOutcome {
  int rounds = 0;
  bool wonByInfluence = false;
  int conquests = 0;            // cities taken from another player, counted by their award
  int citiesHeldByTakers = 0;   // cities that stand in the land of a player who conquered them
  int citiesFounded = 0;        // every city a player holds or once held counts once
  int buildingAwards = 0;
  int summonAwards = 0;
  int skillsUnlocked = 0;
  std::string summary;
};

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

MatchOutcome PlayToVictory(uint64_t seed, int mapId) {
  Runtime::Reset();
  SceneHub::Reset();
  Random::Seed(seed);
  LogCapture log;
  MatchOutcome out;
  std::string error;
  EXPECT_TRUE(headless::LoadGameData(&error)) << error;
  const MapData* map = DataManager::Instance()->FindMapById(mapId);
  EXPECT_NE(map, nullptr);
  if (!map) return out;
  // The round limit is a safety net only: a sound match ends long before.
  auto match = headless::StartComputerMatch(*map, 4, GameManager::kDefaultVictoryInfluence, 100);
  TurnManager* tm = (&(*match).Turns());
  while (!(&(*match).Players())->isGameOver && Runtime::Get().FastForward())
    SceneHub::Current().StartObjects();

  out.rounds = tm->currentRound;
  for (const PlayerBoard* b : (&(*match).Players())->playerBoards) {
    if (!b) continue;
    if (b->countryStageType() == CountryStageType::鼎盛) out.wonByInfluence = true;
    for (const ScoreRecord& r : b->scoreRecords) {
      if (EndsWith(r.description, "通过征服城市获得影响力：")) ++out.conquests;
      if (EndsWith(r.description, "通过建造城市获得影响力：")) ++out.citiesFounded;
      if (EndsWith(r.description, "通过建造建筑获得影响力：")) ++out.buildingAwards;
      if (EndsWith(r.description, "通过召唤单位获得影响力：")) ++out.summonAwards;
    }
    for (const City* c : b->cities)
      if (b->conqueredCityV3Ints.count(c->currentV3Int)) ++out.citiesHeldByTakers;
    out.skillsUnlocked += int(b->unlockedSkillIDs.size());
    out.summary += " [player " + std::to_string(b->playerID) + ": influence " + std::to_string(b->influence()) +
                   ", cities " + std::to_string(b->cities.size()) + "]";
  }
  SceneHub::Reset();
  Runtime::Reset();
  return out;
}

}  // namespace

// The smallest map, a mid-sized one and the largest, each with a seed whose war ends in a taken
// city. Cities founded by stage rewards are awarded like any other founding, so the founding
// count covers both ways to a city.
TEST(AIMatchBalance, SeededMatchesEndByVictoryAfterConquests) {
  struct Case {
    uint64_t seed;
    int mapId;
  };
  for (const Case& c : {Case{1, 0}, Case{1, 1}, Case{1, 3}}) {
    SCOPED_TRACE("map " + std::to_string(c.mapId) + " seed " + std::to_string(c.seed));
    MatchOutcome m = PlayToVictory(c.seed, c.mapId);
    EXPECT_TRUE(m.wonByInfluence) << m.summary;
    EXPECT_GE(m.rounds, 15) << m.summary;
    EXPECT_LE(m.rounds, 60) << m.summary;
    EXPECT_GE(m.conquests, 1) << m.summary;
    EXPECT_GE(m.citiesHeldByTakers, 1) << m.summary;
    EXPECT_GE(m.citiesFounded, 8) << m.summary;
    EXPECT_GE(m.buildingAwards, 10) << m.summary;
    EXPECT_GE(m.summonAwards, 20) << m.summary;
    EXPECT_GE(m.skillsUnlocked, 4) << m.summary;
  }
}

}  // namespace tx
