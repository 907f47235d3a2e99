// A small, fully known match for the card, effect and skill-tree tests: seven terrains, a few
// unit kinds (one a hero), a plain field, and helpers to found cities, summon units and author
// effects and cards in their JSON form.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/so/EffectFactory.h"
#include "headless/MatchHarness.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/TestTerrains.h"

namespace tx::testing {

class CardsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::EnableConsole(false);
    Runtime::Reset();
    SceneHub::Reset();
    Random::Seed(11);
    DataManager* dm = DataManager::Instance();
    dm->ClearAssets();
    AddTestTerrains(dm, 3);
    const char* unitNames[] = {"开拓者", "剑士", "骑兵", "弓手", "名将"};
    for (int i = 0; i < 5; ++i) {
      UnitDataSO u;
      u.unitID = i;
      u.unitName = unitNames[i];
      u.isHero = i == 4;
      u.baseUnitAttr = UnitAttr(9, 15, 1, 25, 3);
      dm->AddUnit(u);
    }
    const char* leaderNames[] = {"凯撒", "刘邦", "成吉思汗", "曹操"};
    for (int i = 0; i < 4; ++i) {
      LeaderBaseDataSO l;
      l.leaderID = i;
      l.leaderName = leaderNames[i];
      for (int c = 0; c < 4; ++c) {
        CityDataSO k;
        k.cityName = l.leaderName + "城" + std::to_string(c);
        k.maxHP = 150;
        l.cityDataSOs.push_back(k);
      }
      dm->AddLeader(l);
    }
    CardDataSO stage;
    stage.cardID = 0;
    stage.cardName = "阶段奖励";
    stage.cardTier = CardTier::特殊;
    dm->AddCard(stage);
    dm->GameInit().initMoneyNum = 10;
    GameManager* gm = GameManager::Instance();
    gm->ResetGameManager();
    gm->cardPoolConfigs = dm->cardPoolConfigSO;
  }

  void TearDown() override {
    match.reset();
    SceneHub::Reset();
    Runtime::Reset();
    Log::EnableConsole(true);
  }

  // A match of `players` on a plain square field of `size` cells (rows of '.'; 'g' grass,
  // 'M' mountain); leaders 0, 1, 2, 3 in order; no starting pioneers.
  void StartMatch(int players, std::vector<std::string> rows = {}, std::vector<bool> ai = {}) {
    if (rows.empty()) rows.assign(9, std::string(9, '.'));
    DataManager* dm = DataManager::Instance();
    GameManager* gm = GameManager::Instance();
    MapData map(60, "测试");
    std::vector<int> terrain;
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        const char c = rows[y][x];
        const int t = c == '.' ? 0 : c == 'g' ? 1 : c == 'M' ? 5 : c == 't' ? 3 : -1;
        if (t < 0) continue;
        map.tiles.emplace_back(V3Int(int(x), int(y), 0), 0);
        terrain.push_back(t);
      }
    dm->mapDatas.insert(dm->mapDatas.begin(), map);
    gm->mapData = map;
    gm->playerConfigs.clear();
    for (int i = 0; i < players; ++i)
      gm->playerConfigs.push_back(GameManager::PlayerConfig{
          dm->leaderBaseDataSOs[i], i < int(ai.size()) ? bool(ai[i]) : false});
    Match::Options options;
    options.startPioneers = false;
    match = std::make_unique<Match>(*gm, options);
    M().Map().pinnedTerrain = terrain;
    headless::StartMatch(M());
  }

  Match& M() { return *match; }

  PlayerBoard* Board(int id) { return M().Players().GetBoard(id); }
  TerritoryData* Cell(int x, int y) { return M().Map().GetTerritoryData({x, y, 0}); }
  CardPoolManager* Pools() { return &M().Cards(); }

  City* Found(int playerID, int x, int y) {
    PlayerActionManager* actions = &M().Actions();
    actions->targetVector3Int = {x, y, 0};
    actions->BuildCity(playerID);
    return Cell(x, y)->city;
  }
  Unit* Summon(int playerID, int unitIndex, int x, int y) {
    return M().Actions().SummonUnit(
        playerID, DataManager::Instance()->unitDataSOs[unitIndex], {x, y, 0});
  }
  void Aim(int x, int y) { M().Actions().targetVector3Int = {x, y, 0}; }

  // One effect from its authored form; fails the test when the factory refuses it.
  static EffectPtr MakeEffect(const std::string& json) {
    std::string why;
    EffectPtr e = EffectFactory::Get().Create(Json::parse(json), &why);
    EXPECT_TRUE(e) << why;
    return e;
  }
  // A card with the given effects (authored JSON array), added to the loaded assets.
  CardDataSO& AddCard(const std::string& name, CardTier tier, const std::string& effects,
                      int cardID = 100) {
    CardDataSO c;
    c.cardID = cardID;
    c.cardName = name;
    c.cardTier = tier;
    std::string why;
    EXPECT_TRUE(EffectFactory::Get().CreateList(Json::parse(effects), "test", name, c.cardEffects, &why))
        << why;
    return DataManager::Instance()->AddCard(std::move(c));
  }
  static int CountName(const std::vector<EffectPtr>& effects, const std::string& name) {
    int n = 0;
    for (const auto& e : effects) n += e && e->effectName == name;
    return n;
  }
  // Passes the turn to the next player (the turn-start upkeep runs).
  void EndTurn() {
    M().Turns().EndTurn();
    M().RunDueRoutines();
  }

  std::unique_ptr<Match> match;
};

}  // namespace tx::testing
