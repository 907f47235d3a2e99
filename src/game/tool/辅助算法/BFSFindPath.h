// The movement range of a unit for this turn (a breadth-first search in which the first visit
// of a cell fixes its cost and parent) and the paths read back from its parent map.
#pragma once
#include <unordered_map>
#include <vector>

#include "core/types.h"

namespace tx {

class GridMapManager;
class Unit;

class BFSFindPath {
 public:
  using ParentMap = std::unordered_map<V3Int, V3Int>;

  // The cells the unit may end its move on this turn, in the order they were accepted; fills
  // parentNodes with cell → the cell it was first reached from (the start maps to itself).
  static std::vector<V3Int> BFSCalculateMovableRange(const GridMapManager& map, const Unit* selectedUnit,
                                                     ParentMap& parentNodes);

  class PathFinder {
   public:
    // The movement path to a reachable cell (first step first, target last, start left out);
    // empty when the cell is not in the parent map.
    static std::vector<V3Int> CalculatePathToTarget(V3Int targetPos, const ParentMap& parentNodes,
                                                    V3Int startGridPos);
    // The chain from the start to the target, start first; a cell not in the map gives just it.
    static std::vector<V3Int> GetPathTo(V3Int target, const ParentMap& parentNodes);
  };
};

}  // namespace tx
