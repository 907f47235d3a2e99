// The long path search the computer players use to head for goals beyond this turn's range, and
// the step that cuts such a path down to what the unit can walk this turn.
#pragma once
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/types.h"
#include "game/tool/辅助算法/AStarSearch.h"

namespace tx {

class GridMapManager;
class Unit;

class AStarFindPath {
 public:
  static constexpr int MAX_ITERATIONS = kAStarMaxIterations;

  // A least-cost path (the steps after the start, target last), or none. Ignores zones of
  // control, lets the unit pass its own units, and may route through cells off the map.
  static std::optional<std::vector<V3Int>> AstarCalculatePathToTarget(const GridMapManager& map, V3Int startPos,
                                                                      V3Int targetPosition, const Unit* unit);
  // |dx| + |dy|; also the computer players' distance between cells.
  static float HeuristicCost(V3Int a, V3Int b) { return AStarHeuristic(a, b); }
  static std::vector<V3Int> ReconstructPath(const std::unordered_map<V3Int, V3Int>& cameFrom, V3Int current);
  // The last cell of the path's leading run that lies in the movable range; the start when the
  // first cell is out of range or there is no path.
  static V3Int FindBestMoveInPath(V3Int startPos, const std::optional<std::vector<V3Int>>& currentPath,
                                  const std::unordered_set<V3Int>& movableRange);
  static V3Int FindBestMoveInPath(V3Int startPos, const std::optional<std::vector<V3Int>>& currentPath,
                                  const std::vector<V3Int>& movableRange);
};

// The game's map as the search sees it, for one unit.
struct UnitPathGrid {
  UnitPathGrid(const GridMapManager& map, const Unit* unit);
  const Unit* unit = nullptr;
  const GridMapManager* map = nullptr;
  // The map's bounding box: cells outside it are known to be off the map without a look-up.
  V3Int low, high;
  bool Passable(const V3Int& cell) const;
  int MoveCost(const V3Int& cell) const;
  // Both answers from one look-up of the cell (the same as the two above).
  void Probe(const V3Int& cell, bool& passable, int& cost) const;
};

}  // namespace tx
