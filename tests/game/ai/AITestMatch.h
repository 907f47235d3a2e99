// A small match for the computer-player tests: seven terrains, four unit kinds, four buildings,
// one leader per seat with plain city kinds, a rectangular map of plains, and the match managers.
#pragma once
#include <string>
#include <vector>

#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/ai/UnitAI.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/EventManager.h"
#include "game/match/Match.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"

namespace tx::testing {

struct AITestMatch {
  std::vector<PlayerBoard*> players;
  const UnitDataSO* pioneer = nullptr;
  const UnitDataSO* infantry = nullptr;  // attack 4–6, range 1, 20 HP, move 2
  const UnitDataSO* cavalry = nullptr;
  const UnitDataSO* archer = nullptr;
  std::vector<const BuildingDataSO*> buildings;

  // width × height plains from (0, 0); `ai[i]` tells whether seat i is a computer player.
  AITestMatch(int width, int height, std::vector<bool> ai, uint64_t seed = 1) {
    Runtime::Reset();
    SceneHub::Reset();
    Random::Seed(seed);
    DataManager* dm = DataManager::Instance();
    dm->ClearAssets();
    const char* names[] = {"平原", "草原", "荒地", "树林", "丘陵", "山脉", "水"};
    int outputs[7][4] = {{2, 1, 1, 1}, {2, 0, 1, 1}, {0, 1, 0, 1}, {1, 2, 0, 2}, {0, 2, 1, 2}, {0, 0, 0, 255}, {0, 0, 0, 255}};
    for (int i = 0; i < 7; ++i) {
      TerritoryDataSO t;
      t.territoryType = TerritoryType(i);
      t.territoryTile = std::string("images/terrain/") + names[i];
      t.foodProduce = outputs[i][0];
      t.productionProduce = outputs[i][1];
      t.moneyProduce = outputs[i][2];
      t.terrainMoveCost = outputs[i][3];
      dm->AddTerritory(t);
    }
    pioneer = &AddUnit(0, "开拓者", UnitType::步, {1, 2, 1, 10, 2});
    infantry = &AddUnit(1, "步兵", UnitType::步, {4, 6, 1, 20, 2});
    cavalry = &AddUnit(2, "骑兵", UnitType::骑, {5, 8, 1, 18, 3});
    archer = &AddUnit(3, "弓手", UnitType::远程, {3, 5, 2, 14, 2});
    const char* bnames[] = {"农田", "市场", "工坊", "矿场"};
    for (int i = 0; i < 4; ++i) {
      BuildingDataSO b;
      b.buildingName = bnames[i];
      b.foodAdd = i == 0 ? 1 : 0;
      b.moneyAdd = i == 1 ? 1 : 0;
      b.productionAdd = i >= 2 ? 1 : 0;
      b.canBuildTerritory = {TerritoryType::平原, TerritoryType::草原};
      buildings.push_back(&dm->AddBuilding(b));
    }
    dm->aiConfig = Json{{"AIBuildingDataSOs", {"农田", "市场", "工坊", "矿场"}}, {"permanentCards", Json::array()}};
    GameManager* gm = GameManager::Instance();
    gm->ResetGameManager();
    gm->victoryInfluence = 130;
    // A hand-built match: the players and the map are made here, without the set-up routine.
    game = std::make_unique<Match>(*gm);
    game->Hub().AddOwnListeners();
    Scene& scene = game->GetScene();
    match = &game->Players();
    turns = &game->Turns();
    MapData map;
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) map.tiles.push_back(TileData{V3Int(x, y, 0), 0});
    GridMapManager* grid = &game->Map();
    grid->GenerateMapFrom(map);
    // Every cell a plain, whatever terrain the map drew.
    const TerritoryDataSO* plain = dm->territoryDataSOs[0];
    for (const auto& [cell, t] : grid->currentTerritoryDatas) {
      t->territoryDataSO = plain;
      t->food = plain->foodProduce;
      t->production = plain->productionProduce;
      t->money = plain->moneyProduce;
    }

    // One small tree shared by all leaders: two free nodes of the first stage, a third behind
    // the first, and a fourth that needs the 繁荣 stage.
    LeaderSkillSO tree;
    tree.name = "测试技能树";
    auto node = [](int id, const char* name, std::vector<int> parents, CountryStageType stage) {
      SkillNodeData n;
      n.nodeID = id;
      n.nodeName = name;
      n.unlockConditions = std::move(parents);
      n.countryStageType = stage;
      return n;
    };
    tree.skillNodes = {node(10, "屯田", {}, CountryStageType::发展), node(11, "练兵", {}, CountryStageType::发展),
                       node(12, "精兵", {10}, CountryStageType::发展), node(13, "王道", {}, CountryStageType::繁荣)};
    const LeaderSkillSO* storedTree = &dm->AddSkillTree(tree);
    const char* leaders[] = {"凯撒", "刘邦", "成吉思汗", "曹操"};
    for (size_t i = 0; i < ai.size(); ++i) {
      LeaderBaseDataSO leader;
      leader.leaderID = int(i);
      leader.leaderName = leaders[i % 4];
      leader.leaderSkillSO = storedTree;
      leader.bellicosity = 10;
      for (int c = 0; c < 12; ++c) leader.cityDataSOs.push_back(CityDataSO{leader.leaderName + "城" + std::to_string(c), "", 100, 0, 0, 0, 0});
      const LeaderBaseDataSO& stored = dm->AddLeader(leader);
      PlayerBoard* board = scene.Add<PlayerBoard>();
      board->match = game.get();
      board->InitData(int(i), &stored, dm->gameInitDataSO, RGBA{}, ai[i]);
      game->MakeComputerPlayer(*board);
      board->playerAIBehaviorTree->Activate(board);
      match->playerBoards.push_back(board);
      players.push_back(board);
    }
    turns->currentTurnPlayerID = 0;
    // Built by hand, the match counts as set up: its players may act.
    match->isSetUp = true;
  }

  ~AITestMatch() {
    game.reset();
    SceneHub::Reset();
    Runtime::Reset();
  }

  Match& M() { return *game; }

  PlayerAIBehaviorTree& Tree(int id) { return *players[size_t(id)]->playerAIBehaviorTree; }
  AIBlackBoard& BlackBoard(int id) { return *Tree(id).blackboard; }

  Unit* Summon(int player, const UnitDataSO* kind, V3Int cell) {
    return M().Actions().SummonUnit(player, kind, cell);
  }
  // A unit that may act this turn.
  Unit* Ready(int player, const UnitDataSO* kind, V3Int cell) {
    Unit* u = Summon(player, kind, cell);
    if (u) u->UpdateStatus();
    return u;
  }
  City* Found(int player, V3Int cell) {
    M().Actions().targetVector3Int = cell;
    M().Actions().BuildCity(player);
    return M().Map().GetCityV3Int(cell);
  }
  TerritoryData* Cell(V3Int c) { return M().Map().GetTerritoryData(c); }

  std::unique_ptr<Match> game;
  MatchManager* match = nullptr;
  TurnManager* turns = nullptr;

 private:
  UnitDataSO& AddUnit(int id, const char* name, UnitType type, UnitAttr attr) {
    UnitDataSO u;
    u.unitID = id;
    u.unitName = name;
    u.unitType = type;
    u.baseUnitAttr = attr;
    return DataManager::Instance()->AddUnit(u);
  }
};

}  // namespace tx::testing
