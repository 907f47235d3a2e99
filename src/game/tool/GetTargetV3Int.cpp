/*
 * Works out which cells a player may aim at, by walking the cities, territories and units on that
 * player's board and turning territories into cells through the map. ForRangeType picks the query
 * for a given range. Except for GetCanOccupyV3IntListByCity, the queries end in Store, which
 * leaves a copy of the result in PlayerActionManager's targetVector3Ints, so each replaces the
 * targets of the one before. A missing board or map gives an empty set instead of a failure.
 */
#include "game/tool/GetTargetV3Int.h"

#include <functional>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/MatchLinks.h"
#include "game/board/unit/Unit.h"
#include "game/manager/PlayerActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

namespace {

void LogSet(const char* label, const V3IntSet& set) {
  std::string text = label;
  bool first = true;
  for (const V3Int& c : set) {
    if (!first) text += ",";
    text += c.ToString();
    first = false;
  }
  Log::Info(text);
}

// Overwrites the shared targets even when the new set is empty, so cells from an earlier query
// don't linger.
V3IntSet Store(V3IntSet set) {
  PlayerActionManager::Instance()->targetVector3Ints = set;
  return set;
}

// Every territory of every city of the player that passes the test, in list order.
V3IntSet ScanTerritories(int playerID, const std::function<bool(const TerritoryData&)>& test) {
  V3IntSet set;
  PlayerBoard* board = MatchLinks::Board(playerID);
  GridMapManager* map = GridMapManager::Existing();
  if (!board || !map) return set;
  for (const City* city : board->cities)
    for (const TerritoryData* t : city->territorys)
      if (t && test(*t)) set.Insert(map->GetVector3Int(t));
  return set;
}

// Collects the unowned, passable cells that share an edge with the city's territories. Territories
// at (0,0) and (1,1) both touch (1,0), but the set keeps it once, at its first insertion.
void AddNeutralNeighbours(const City& city, const GridMapManager& map, V3IntSet& set) {
  for (const TerritoryData* t : city.territorys) {
    if (!t) continue;
    for (const V3Int& n : SquareGridMethod::GetSquareNeighbors(map.GetVector3Int(t), false)) {
      const TerritoryData* nt = map.GetTerritoryData(n);
      // The look-up gives null for a neighbour off the map; -1 as playerID marks a cell no player
      // owns.
      if (nt && nt->playerID == -1 && !nt->IsImpassable()) set.Insert(n);
    }
  }
}

}  // namespace

V3IntSet GetTargetV3Int::GetCanOccupyV3IntList(int playerID) {
  V3IntSet set;
  PlayerBoard* board = MatchLinks::Board(playerID);
  GridMapManager* map = GridMapManager::Existing();
  if (board && map)
    for (const City* city : board->cities) AddNeutralNeighbours(*city, *map, set);
  LogSet("获取可占领中立领土的V3Int列表：", set);
  return Store(std::move(set));
}

// Returns the set without Store, so asking about one city leaves the shared targets as they were.
V3IntSet GetTargetV3Int::GetCanOccupyV3IntListByCity(V3Int cityV3Int) {
  V3IntSet set;
  GridMapManager* map = GridMapManager::Existing();
  if (map)
    if (const City* city = map->GetCityV3Int(cityV3Int)) AddNeutralNeighbours(*city, *map, set);
  LogSet("获取可占领中立领土的V3Int列表：", set);
  return set;
}

V3IntSet GetTargetV3Int::GetV3IntListWithoutBuildingOrCity(int playerID) {
  V3IntSet set = ScanTerritories(playerID, [](const TerritoryData& t) { return t.CheckCanBuilding(); });
  LogSet("获取可建筑V3Int列表：", set);
  return Store(std::move(set));
}

V3IntSet GetTargetV3Int::GetCanBuildingV3IntList(int playerID, const BuildingDataSO* buildingDataSO) {
  V3IntSet set;
  // Without a building there is nothing to test against: the empty set is stored and clears the
  // former targets.
  if (buildingDataSO)
    set = ScanTerritories(playerID,
                          [&](const TerritoryData& t) { return t.CheckCanBuildingOn(buildingDataSO); });
  return Store(std::move(set));
}

V3IntSet GetTargetV3Int::GetSummonV3IntList(int playerID) {
  V3IntSet set = ScanTerritories(playerID, [](const TerritoryData& t) { return t.CheckCanSummonUnit(); });
  LogSet("获取可召唤单位V3Int列表：", set);
  return Store(std::move(set));
}

V3IntSet GetTargetV3Int::GetMyCityV3IntList(int playerID) {
  V3IntSet set;
  if (PlayerBoard* board = MatchLinks::Board(playerID))
    for (const City* city : board->cities) set.Insert(city->currentV3Int);
  return Store(std::move(set));
}

V3IntSet GetTargetV3Int::GetMyTerritoryV3IntList(int playerID) {
  return Store(ScanTerritories(playerID, [](const TerritoryData&) { return true; }));
}

V3IntSet GetTargetV3Int::GetAllMyUnitV3IntList(int playerID) {
  V3IntSet set;
  if (PlayerBoard* board = MatchLinks::Board(playerID))
    for (const Unit* unit : board->units) set.Insert(unit->currentGridPos);
  return Store(std::move(set));
}

// buildingDataSO matters only for 己方领土_可修建某一建筑; the other ranges ignore it, so null will do there.
V3IntSet GetTargetV3Int::ForRangeType(int playerID, RangeType rangeType, const BuildingDataSO* buildingDataSO) {
  switch (rangeType) {
    case RangeType::己方领土_无建筑或城市: return GetV3IntListWithoutBuildingOrCity(playerID);
    case RangeType::己方领土_无城市: return GetSummonV3IntList(playerID);
    case RangeType::己方所有领土: return GetMyTerritoryV3IntList(playerID);
    case RangeType::己方城市: return GetMyCityV3IntList(playerID);
    case RangeType::己方单位: return GetAllMyUnitV3IntList(playerID);
    case RangeType::己方相邻的中立领土: return GetCanOccupyV3IntList(playerID);
    case RangeType::己方领土_可修建某一建筑: return GetCanBuildingV3IntList(playerID, buildingDataSO);
    case RangeType::无:
    default:
      // Returns before any Store, so the shared targets stay those of the previous query.
      Log::Info("无施法范围，卡牌配置有误");
      return {};
  }
}

}  // namespace tx
