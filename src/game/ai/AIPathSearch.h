// The long path search as the computer players run it: the same search, tie-breaking and log
// lines as AStarFindPath::AstarCalculatePathToTarget, over the flat cell index, and with the
// answer given at once for a target that no path can reach.
#pragma once
#include <optional>
#include <vector>

#include "core/types.h"

namespace tx {

class Unit;

class AIPathSearch {
 public:
  static std::optional<std::vector<V3Int>> AstarCalculatePathToTarget(V3Int startPos, V3Int targetPosition,
                                                                      const Unit* unit);
  // For tests: the shortcut for sealed-off targets can be switched off to compare.
  static inline bool useSealedTargetShortcut = true;
};

}  // namespace tx
