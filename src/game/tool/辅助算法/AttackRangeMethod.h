// The cells within a unit's attack range (a diamond of grid distance 1 to range) and those of
// them holding something the selected unit may attack.
#pragma once
#include <vector>

#include "core/types.h"

namespace tx {

class GridMapManager;
class Unit;

class AttackRangeMethod {
 public:
  // x ascending, then y ascending; the centre left out; empty for range ≤ 0. A range reaching
  // beyond every cell of the map is cut to the map's far corner (BoundedRange).
  static std::vector<V3Int> GetAttackRangeSimple(const GridMapManager& map, V3Int center, int range);
  // The range, cut to the grid distance of the cell of the map farthest from the centre: no
  // cell of the map lies beyond it. A map of no cells leaves the range as it is.
  static int BoundedRange(const GridMapManager& map, V3Int center, int range);
  // The cells holding an enemy unit or an enemy city of the unit, in input order.
  static std::vector<V3Int> DetectEnemiesInAttackRange(const GridMapManager& map, const std::vector<V3Int>& attackRange,
                                                       const Unit* unit);

 private:
  static bool HasEnemyUnit(const GridMapManager& map, V3Int position, const Unit* unit);
};

}  // namespace tx
