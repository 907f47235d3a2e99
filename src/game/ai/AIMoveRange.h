// A unit's movement range for the computer players, worked out exactly as the shared
// breadth-first search does it (the same cells in the same order, the same first parents, the
// same zones of control and grassland rule), over the match's flat cell array and with working
// memory kept from one unit to the next.
#pragma once
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace tx {

class AIMapIndex;
class Unit;

class AIMoveRange {
 public:
  // The range of the unit as it stands now. False when the map has no flat cell array (the
  // shared search then serves).
  bool Compute(AIMapIndex& index, const Unit* unit);
  // The cells the unit may end its move on, in the order they were accepted.
  const std::vector<V3Int>& Cells() const { return cells_; }
  // Whether the cell is one of them.
  bool Contains(V3Int cell) const;
  // The move to a cell of the range: first step first, the cell last, the start left out; empty
  // when the search never reached the cell.
  std::vector<V3Int> PathTo(V3Int target) const;
  // The same as BFSFindPath::PathFinder::CalculatePathToTarget for the cell (the start maps to
  // itself).

 private:
  long IndexOf(const V3Int& c) const;
  V3Int CellAt(long k) const { return V3Int(minX_ + int(k % w_), minY_ + int(k / w_), 0); }

  int minX_ = 0, minY_ = 0, w_ = 0, h_ = 0;
  long startK_ = -1;
  std::vector<V3Int> cells_;
  // Per cell of the map's box: the search that visited it last, its parent, whether it was
  // accepted into the range.
  std::vector<uint32_t> seen_;
  std::vector<int32_t> parent_;
  std::vector<uint32_t> accepted_;
  uint32_t generation_ = 0;
  std::vector<std::pair<int32_t, int>> queue_;
};

}  // namespace tx
