/*
 * Builds sets of cells, either for a card's range type through ForRangeType or for a caller that
 * wants one particular set. ScanTerritories walks the territories of the player's cities with a
 * test, AddNeutralNeighbours looks one step out from a city's territories, and the city and unit
 * sets are read straight from the board. Sets are returned by value and no state is kept here. A
 * player number without a board yields an empty set.
 */
#include "game/tool/辅助算法/GetTargetV3Int.h"

#include <functional>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

namespace {

// Joins the cells with commas in the set's iteration order. An empty set still logs the label
// alone, so a search that found nothing also shows in the log.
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

// Every territory of every city of the player that passes the test, in list order.
V3IntSet ScanTerritories(const Match& match, int playerID, const std::function<bool(const TerritoryData&)>& test) {
  // The walk goes through the cities, so land that no city of the player lists is not found. The
  // test is only used before this returns, which lets GetCanBuildingV3IntList pass a lambda that
  // captures its parameter by reference.
  V3IntSet set;
  PlayerBoard* board = match.Player(playerID);
  const GridMapManager* map = &match.Map();
  if (!board) return set;
  for (const City* city : board->cities)
    for (const TerritoryData* t : city->territorys)
      if (t && test(*t)) set.Insert(map->GetVector3Int(t));
  return set;
}

void AddNeutralNeighbours(const City& city, const GridMapManager& map, V3IntSet& set) {
  for (const TerritoryData* t : city.territorys) {
    if (!t) continue;
    for (const V3Int& n : SquareGridMethod::GetSquareNeighbors(map.GetVector3Int(t), false)) {
      const TerritoryData* nt = map.GetTerritoryData(n);
      // Owner -1 marks neutral land. The null test drops neighbours without territory data, such
      // as those over the map's edge. A cell touching two of the city's territories is offered to
      // the set twice.
      if (nt && nt->playerID == -1 && !nt->IsImpassable()) set.Insert(n);
    }
  }
}

}  // namespace

V3IntSet GetTargetV3Int::GetCanOccupyV3IntList(const Match& match, int playerID) {
  V3IntSet set;
  if (PlayerBoard* board = match.Player(playerID))
    for (const City* city : board->cities) AddNeutralNeighbours(*city, match.Map(), set);
  LogSet("获取可占领中立领土的V3Int列表：", set);
  return std::move(set);
}

V3IntSet GetTargetV3Int::GetCanOccupyV3IntListByCity(const Match& match, V3Int cityV3Int) {
  V3IntSet set;
  // A cell without a city leaves the set empty, and the log line is still written.
  if (const City* city = match.Map().GetCityV3Int(cityV3Int)) AddNeutralNeighbours(*city, match.Map(), set);
  LogSet("获取可占领中立领土的V3Int列表：", set);
  return set;
}

V3IntSet GetTargetV3Int::GetV3IntListWithoutBuildingOrCity(const Match& match, int playerID) {
  V3IntSet set = ScanTerritories(match, playerID, [](const TerritoryData& t) { return t.CheckCanBuilding(); });
  LogSet("获取可建筑V3Int列表：", set);
  return std::move(set);
}

V3IntSet GetTargetV3Int::GetCanBuildingV3IntList(const Match& match, int playerID, const BuildingDataSO* buildingDataSO) {
  // Stays empty when there is no building, so CheckCanBuildingOn is never called with null.
  V3IntSet set;
  if (buildingDataSO)
    set = ScanTerritories(match, playerID,
                          [&](const TerritoryData& t) { return t.CheckCanBuildingOn(buildingDataSO); });
  return std::move(set);
}

V3IntSet GetTargetV3Int::GetSummonV3IntList(const Match& match, int playerID) {
  V3IntSet set = ScanTerritories(match, playerID, [](const TerritoryData& t) { return t.CheckCanSummonUnit(); });
  LogSet("获取可召唤单位V3Int列表：", set);
  return std::move(set);
}

V3IntSet GetTargetV3Int::GetMyCityV3IntList(const Match& match, int playerID) {
  V3IntSet set;
  if (PlayerBoard* board = match.Player(playerID))
    for (const City* city : board->cities) set.Insert(city->currentV3Int);
  return std::move(set);
}

V3IntSet GetTargetV3Int::GetMyTerritoryV3IntList(const Match& match, int playerID) {
  return ScanTerritories(match, playerID, [](const TerritoryData&) { return true; });
}

V3IntSet GetTargetV3Int::GetAllMyUnitV3IntList(const Match& match, int playerID) {
  V3IntSet set;
  if (PlayerBoard* board = match.Player(playerID))
    for (const Unit* unit : board->units) set.Insert(unit->currentGridPos);
  return std::move(set);
}

// Only 己方领土_可修建某一建筑 reads buildingDataSO; for the other range types it may be null.
V3IntSet GetTargetV3Int::ForRangeType(const Match& match, int playerID, RangeType rangeType, const BuildingDataSO* buildingDataSO) {
  switch (rangeType) {
    case RangeType::己方领土_无建筑或城市: return GetV3IntListWithoutBuildingOrCity(match, playerID);
    case RangeType::己方领土_无城市: return GetSummonV3IntList(match, playerID);
    case RangeType::己方所有领土: return GetMyTerritoryV3IntList(match, playerID);
    case RangeType::己方城市: return GetMyCityV3IntList(match, playerID);
    case RangeType::己方单位: return GetAllMyUnitV3IntList(match, playerID);
    case RangeType::己方相邻的中立领土: return GetCanOccupyV3IntList(match, playerID);
    case RangeType::己方领土_可修建某一建筑: return GetCanBuildingV3IntList(match, playerID, buildingDataSO);
    case RangeType::无:
    default:
      Log::Info("无施法范围，卡牌配置有误");
      return {};
  }
}

}  // namespace tx
