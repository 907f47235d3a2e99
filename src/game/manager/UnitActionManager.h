// The selection of the person at the device (a cell, a unit, a city), the selected unit's
// movement range, path and attack targets, and the completion of an occupation or a destruction.
// Every change of the selection raises SelectionChanged; what is drawn for it is the screen's.
#pragma once
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "game/tool/GameEvent.h"

namespace tx {

class City;
class Match;
class TerritoryData;
class Unit;

class UnitActionManager {
 public:
  // Influence for a cell gained by occupation.
  static constexpr int kOccupyPoints = 1;

  explicit UnitActionManager(Match& match);
  UnitActionManager(const UnitActionManager&) = delete;
  UnitActionManager& operator=(const UnitActionManager&) = delete;

  TerritoryData* selectedTerritory = nullptr;
  Unit* selectedUnit = nullptr;
  City* selectedCity = nullptr;
  std::vector<V3Int> currentMovableRange;
  std::unordered_map<V3Int, V3Int> parentNodes;
  std::vector<V3Int> currentPath;
  std::vector<V3Int> canAttackTargets;
  // Drops the current selection, path and territory panel.
  GameEvent<> OnActionCancle;

  void SelectTerritory(V3Int cell);
  void SelectUnit(Unit* unit);
  void ClearSelection();
  void ClearMoveAndAttackRangeDisplay();
  std::vector<V3Int> GetMovableRange(Unit* unit);
  std::vector<V3Int> CalculatePathToTarget(V3Int cell);
  // The previewed path becomes `path` (empty: none).
  void DrawPath(const std::vector<V3Int>& path);
  void ClearPath();
  std::vector<V3Int> GetPathTo(V3Int cell);

  void UnitBuildCity(Unit* unit);
  void OccupyTerritory(V3Int targetCityV3Int, V3Int territoryVector3Int);
  void BuildingDestroy(int targetPlayerID, V3Int territoryVector3Int);

  // A unit is leaving the board: the selection stops referring to it.
  void ForgetUnit(const Unit* unit);

 private:
  void OnCancel();
  void Changed();

  Match& match_;
};

}  // namespace tx
