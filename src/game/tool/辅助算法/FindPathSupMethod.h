// The cell tests of movement: may a unit pass a cell, may any unit stop on it, does an enemy
// unit hold it or stand next to it (zone of control).
#pragma once
#include "core/types.h"

namespace tx {

class GridMapManager;
class Unit;

class FindPathSupMethod {
 public:
  // Cells outside the map count as passable (the range search tests the map itself); on the map
  // the rule of passage decides (MayPass: enemy units, impassable terrain and every city block
  // passage; one's own units do not).
  static bool IsPositionPassable(const GridMapManager& map, V3Int position, const Unit* selectedUnit);
  // Free of units and cities, and passable terrain.
  static bool IsPositionMovable(const GridMapManager& map, V3Int position);
  // One of the four edge neighbours holds an enemy unit. Cities and diagonals exert no control.
  static bool IsInEnemyZOC(const GridMapManager& map, V3Int position, const Unit* selectedUnit);
  static bool HasEnemyUnit(const GridMapManager& map, V3Int gridPosition, const Unit* selectedUnit);
};

}  // namespace tx
