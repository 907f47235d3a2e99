// The sets of cells on which a pointed card may land and which the computer players claim:
// built from the player's cities, their territories and the map. Aiming a card keeps its set as
// the current target set of the player actions (PlayerOperations::AimCard).
#pragma once
#include "core/types.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/Enums.h"
#include "game/tool/V3IntSet.h"

namespace tx {

class Match;

class GetTargetV3Int {
 public:
  // Neutral, passable map cells next to any territory of the player's cities.
  static V3IntSet GetCanOccupyV3IntList(const Match& match, int playerID);
  // The same for the one city standing on the cell (not stored as the target set).
  static V3IntSet GetCanOccupyV3IntListByCity(const Match& match, V3Int cityV3Int);
  // The player's territories with no building, no city and passable terrain.
  static V3IntSet GetV3IntListWithoutBuildingOrCity(const Match& match, int playerID);
  // The territories where the building may stand.
  static V3IntSet GetCanBuildingV3IntList(const Match& match, int playerID, const BuildingDataSO* buildingDataSO);
  // The territories where a unit may be summoned: passable, no unit, no city.
  static V3IntSet GetSummonV3IntList(const Match& match, int playerID);
  static V3IntSet GetMyCityV3IntList(const Match& match, int playerID);
  static V3IntSet GetMyTerritoryV3IntList(const Match& match, int playerID);
  static V3IntSet GetAllMyUnitV3IntList(const Match& match, int playerID);

  // The set a pointed card of this range type uses (the building for 己方领土_可修建某一建筑);
  // 无 gives an empty set after its log line.
  static V3IntSet ForRangeType(const Match& match, int playerID, RangeType rangeType, const BuildingDataSO* buildingDataSO);
};

}  // namespace tx
