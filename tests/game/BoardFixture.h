// A small, fully known match for the board and flow tests: seven terrains with fixed outputs,
// four unit kinds, four leaders with three cities each, and a map drawn as rows of letters.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "headless/MatchHarness.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/ISoundPlayer.h"
#include "game/TestTerrains.h"

namespace tx::testing {

// Records every sound asked for.
struct RecordingSound : ISoundPlayer {
  std::vector<std::string> played;
  void PlaySound(const std::string& path) override { played.push_back(path); }
  int Count(const std::string& path) const {
    int n = 0;
    for (const auto& p : played) n += p == path;
    return n;
  }
};

class BoardFixture : public ::testing::Test {
 protected:
  // Terrain letters: . plain  g grass  w wasteland  t woodland  h hills  M mountains  ~ water.
  static int TerrainIndex(char c) {
    switch (c) {
      case '.': return 0;
      case 'g': return 1;
      case 'w': return 2;
      case 't': return 3;
      case 'h': return 4;
      case 'M': return 5;
      case '~': return 6;
    }
    return -1;  // no tile
  }

  void SetUp() override {
    Log::EnableConsole(false);
    Runtime::Reset();
    SceneHub::Reset();
    Random::Seed(7);
    SoundPlayer::Set(&sound);
    DataManager* dm = DataManager::Instance();
    dm->ClearAssets();
    AddTestTerrains(dm, 2);
    const char* unitNames[] = {"开拓者", "剑士", "骑兵", "弓手"};
    for (int i = 0; i < 4; ++i) {
      UnitDataSO u;
      u.unitID = i;
      u.unitName = unitNames[i];
      u.unitType = i == 2 ? UnitType::骑 : i == 3 ? UnitType::远程 : UnitType::步;
      u.baseUnitAttr = UnitAttr(9, 15, i == 3 ? 2 : 1, 25, 3);
      dm->AddUnit(u);
    }
    const char* leaderNames[] = {"凯撒", "刘邦", "成吉思汗", "曹操"};
    for (int i = 0; i < 4; ++i) {
      LeaderBaseDataSO l;
      l.leaderID = i;
      l.leaderName = leaderNames[i];
      for (int c = 0; c < 3; ++c) {
        CityDataSO k;
        k.cityName = l.leaderName + "城" + std::to_string(c);
        k.cityTile = "images/city/x";
        k.maxHP = 150;
        k.foodAdd = 1;
        k.workPeopleMaxAdd = 1;
        l.cityDataSOs.push_back(k);
      }
      dm->AddLeader(l);
    }
    CardDataSO card;
    card.cardID = 0;
    card.cardName = "阶段奖励";
    dm->AddCard(card);
    dm->GameInit().initMoneyNum = 10;
    GameManager* gm = GameManager::Instance();
    gm->ResetGameManager();
    gm->cardPoolConfigs = dm->cardPoolConfigSO;
  }

  void TearDown() override {
    match.reset();
    SceneHub::Reset();
    Runtime::Reset();
    SoundPlayer::Set(nullptr);
    Log::EnableConsole(true);
  }

  // The map: rows[y][x] is the cell (x, y); a blank is no tile.
  static MapData MapOf(const std::vector<std::string>& rows, std::vector<int>& terrain, int mapId = 50) {
    MapData m(mapId, "测试");
    terrain.clear();
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        int t = TerrainIndex(rows[y][x]);
        if (t < 0) continue;
        m.tiles.emplace_back(V3Int(int(x), int(y), 0), 0);
        terrain.push_back(t);
      }
    return m;
  }

  // A match of the given players (true = computer) on the drawn map; leaders 0, 1, 2, 3 in order.
  // The set-up runs to the first turn; pioneers only when asked for.
  void StartMatch(const std::vector<std::string>& rows, std::vector<bool> ai, bool pioneers = false) {
    BuildMatch(rows, ai, pioneers);
    headless::StartMatch(M());
  }
  // The same match built but not started (a test listens to its events first).
  void BuildMatch(const std::vector<std::string>& rows, std::vector<bool> ai, bool pioneers = false) {
    DataManager* dm = DataManager::Instance();
    GameManager* gm = GameManager::Instance();
    std::vector<int> terrain;
    MapData map = MapOf(rows, terrain);
    dm->mapDatas.insert(dm->mapDatas.begin(), map);
    gm->mapData = map;
    gm->playerConfigs.clear();
    for (size_t i = 0; i < ai.size(); ++i)
      gm->playerConfigs.push_back(GameManager::PlayerConfig{dm->leaderBaseDataSOs[i], ai[i]});
    Match::Options options;
    options.startPioneers = pioneers;
    match = std::make_unique<Match>(*gm, options);
    M().Map().pinnedTerrain = terrain;
  }

  Match& M() { return *match; }

  PlayerBoard* Board(int id) { return M().Players().GetBoard(id); }
  TerritoryData* Cell(int x, int y) { return M().Map().GetTerritoryData({x, y, 0}); }

  City* Found(int playerID, int x, int y) {
    PlayerActionManager* actions = &M().Actions();
    actions->targetVector3Int = {x, y, 0};
    EXPECT_TRUE(actions->BuildCity(playerID));
    return Cell(x, y)->city;
  }

  RecordingSound sound;
  std::unique_ptr<Match> match;
};

// A plain 7 × 7 field.
inline std::vector<std::string> OpenField(int size = 7) {
  return std::vector<std::string>(size, std::string(size, '.'));
}

}  // namespace tx::testing
