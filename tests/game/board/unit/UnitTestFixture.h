// A small match for the unit tests: terrains, a map drawn from rows of letters, player boards,
// the turn, scoring and action managers, and recording fakes for the unit and action views.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/manager/EventManager.h"
#include "game/match/Match.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"

namespace tx::testing {

// What the screens hear of each unit: its damage numbers and flashes, the way it faces, the
// changes of its marks, and its removal; and the attack lines of the strikes.
struct UnitEvents {
  int changes = 0, flashes = 0, removed = 0;
  std::vector<int> damages, directions;
};

struct UnitEventLog {
  std::map<const Unit*, UnitEvents> byUnit;
  std::vector<std::pair<V3Int, V3Int>> attackLines;  // from, to of each strike aimed
  void Listen(MatchEvents& ev) {
    ev.unitChanged.AddListener(this, "t", [this](const UnitChanged& e) { ++byUnit[e.unit].changes; });
    ev.unitDamaged.AddListener(this, "t", [this](const UnitDamaged& e) {
      byUnit[e.unit].damages.push_back(e.damage);
      ++byUnit[e.unit].flashes;
    });
    ev.unitFaced.AddListener(this, "t", [this](const UnitFaced& e) { byUnit[e.unit].directions.push_back(e.direction); });
    ev.unitStepped.AddListener(this, "t", [this](const UnitStepped& e) { byUnit[e.unit].directions.push_back(e.direction); });
    ev.unitDied.AddListener(this, "t", [this](const UnitDied& e) { ++byUnit[e.unit].removed; });
    ev.strikeAimed.AddListener(this, "t", [this](const StrikeAimed& e) { attackLines.emplace_back(e.from, e.target); });
  }
};

// Map letters: . plain (1), g grassland (1), w woodland (2), h hills (3), M mountains (255),
// ~ water (255). The first row is the highest y; x runs left to right.
class UnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Reset();
    SceneHub::Reset();
    Random::Seed(7);
    DataManager* data = DataManager::Instance();
    data->ClearAssets();
    const char* names[] = {"平原", "草原", "荒地", "树林", "丘陵", "山脉", "水"};
    const int costs[] = {1, 1, 1, 2, 3, 255, 255};
    for (int i = 0; i < 7; ++i) {
      TerritoryDataSO t;
      t.name = names[i];
      t.territoryType = static_cast<TerritoryType>(i);
      t.territoryTile = std::string("images/terrain/") + names[i];
      t.terrainMoveCost = costs[i];
      t.foodProduce = 1;
      terrains.push_back(&data->AddTerritory(t));
    }
    for (int i = 0; i < 4; ++i) {
      LeaderBaseDataSO leader;
      leader.leaderID = i;
      leader.leaderName = "首领" + std::to_string(i);
      for (int c = 0; c < 3; ++c) {
        CityDataSO city;
        city.cityName = "城" + std::to_string(i) + "_" + std::to_string(c);
        city.cityTile = "images/city/城";
        city.maxHP = 100;
        leader.cityDataSOs.push_back(city);
      }
      leaders.push_back(&data->AddLeader(leader));
    }
    pioneer = &AddKind("开拓者", 0, UnitType::步, UnitAttr(1, 2, 1, 10, 2));
    infantry = &AddKind("步兵", 1, UnitType::步, UnitAttr(10, 10, 1, 40, 2));
    archer = &AddKind("弓手", 2, UnitType::远程, UnitAttr(8, 8, 2, 30, 2));

    GameManager* gm = GameManager::Instance();
    gm->ResetGameManager();
    // The fixture builds the match itself: its listeners start now, without the set-up routine.
    game = std::make_unique<Match>(*gm);
    game->Hub().AddOwnListeners();
    events.Listen(game->Events());
    match = &game->Players();
    turns = &game->Turns();
    actions = &game->UnitActions();
    players = &game->Actions();
  }

  Match& M() { return *game; }

  void TearDown() override {
    game.reset();
    Runtime::Reset();
    SceneHub::Reset();
  }

  UnitDataSO& AddKind(const std::string& name, int id, UnitType type, UnitAttr attr) {
    UnitDataSO u;
    u.unitID = id;
    u.unitName = name;
    u.unitType = type;
    u.baseUnitAttr = attr;
    return DataManager::Instance()->AddUnit(u);
  }

  void Map(std::initializer_list<const char*> rows) {
    MapData map(0, "测试");
    std::vector<int> terrain;
    int y = int(rows.size()) - 1;
    for (const char* row : rows) {
      for (int x = 0; row[x]; ++x) {
        const char c = row[x];
        int index = c == 'g' ? 1 : c == 'w' ? 3 : c == 'h' ? 4 : c == 'M' ? 5 : c == '~' ? 6 : 0;
        map.tiles.push_back(TileData{V3Int(x, y, 0), 0});
        terrain.push_back(index);
      }
      --y;
    }
    M().Map().pinnedTerrain = terrain;
    ASSERT_TRUE(M().Map().GenerateMapFrom(map));
  }

  void Players(std::initializer_list<bool> isAI) {
    int id = 0;
    for (bool ai : isAI) {
      PlayerBoard* b = game->GetScene().Add<PlayerBoard>();
      b->match = game.get();
      b->InitData(id, leaders[id], DataManager::Instance()->gameInitDataSO, RGBA{}, ai);
      match->playerBoards.push_back(b);
      ++id;
    }
    turns->currentTurnPlayerID = 0;
    // Built by hand, the match counts as set up: its players may act.
    match->isSetUp = true;
  }

  PlayerBoard* Board(int id) { return match->playerBoards[id]; }
  TerritoryData* Cell(V3Int c) { return M().Map().GetTerritoryData(c); }

  Unit* Summon(int player, const UnitDataSO* kind, V3Int cell, bool ready = true) {
    Unit* u = players->SummonUnit(player, kind, cell);
    if (u && ready) u->UpdateStatus();
    return u;
  }

  City* Found(int player, V3Int cell) {
    players->targetVector3Int = cell;
    players->BuildCity(player);
    return Cell(cell)->city;
  }

  UnitEvents* ViewOf(const Unit* u) { return &events.byUnit[u]; }

  // Runs routines until nothing waits any more.
  void RunOut() {
    for (int i = 0; i < 10000 && Runtime::Get().FastForward(); ++i) {
    }
  }

  std::vector<const TerritoryDataSO*> terrains;
  std::vector<const LeaderBaseDataSO*> leaders;
  const UnitDataSO* pioneer = nullptr;
  const UnitDataSO* infantry = nullptr;
  const UnitDataSO* archer = nullptr;
  std::unique_ptr<Match> game;
  MatchManager* match = nullptr;
  TurnManager* turns = nullptr;
  UnitActionManager* actions = nullptr;
  PlayerActionManager* players = nullptr;
  UnitEventLog events;
  LogCapture log;
};

}  // namespace tx::testing

namespace tx {
inline void PrintTo(const V3Int& c, std::ostream* os) { *os << c.ToString(); }
inline void PrintTo(const V3IntSet& s, std::ostream* os) {
  for (const V3Int& c : s) *os << c.ToString() << " ";
}
}  // namespace tx
