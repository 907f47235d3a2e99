// The long path search as the computer players run it: the same search, tie-breaking and log
// lines as AStarFindPath::AstarCalculatePathToTarget, over the mover's grid of the cell index
// (AStarSearch answers what that grid cannot), and with the answer given at once for a target
// that no path can reach or a path already proved or found. The shortcuts are the cell index's
// searchShortcuts; without them every answer comes from searching, and it is the same answer.
#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/types.h"
#include "game/ai/AIGridSearch.h"

namespace tx {

class AIMapIndex;
class AIPlayerGrid;
class Unit;

// Where a line of approach searches runs over a mover's grid alone, without the board: the grid,
// the map's box and the pair of grid searches (the match's own, or a planner worker's). Every
// answer is the one the searches over the board give while the board matches the grid.
struct AISearchSpace {
  const AIPlayerGrid* grid = nullptr;
  AISearchPair* searches = nullptr;
  bool stepsCostAtLeastOne = false;
  int boxMinX = 0, boxMinY = 0, boxWidth = 0, boxHeight = 0;
};

// The cells a search from one start can ever reach for one unit, on the board as it is now: the
// start's connected area over passable cells, where everything off the map counts as one
// endless passable area. A target outside it is never found; the search then ends with an empty
// open set if the area is closed, and at its step limit if the area opens onto the outside.
class AIReachableArea {
 public:
  AIReachableArea(AIMapIndex& index, V3Int start, const Unit* unit);
  bool Contains(V3Int cell) const;
  bool Endless() const { return endless_; }

 private:
  int minX_ = 0, minY_ = 0, width_ = 0, height_ = 0;  // the map's box with a margin of one
  std::vector<uint8_t> in_;
  bool endless_ = false;
  bool unknown_ = false;  // the map has no flat index: nothing is ruled out
};

// The cheapest walks from one cell to the cells around it over cells a unit may pass, kept
// inside a square of the given radius: a proof that a search arrives needs some walk, not the
// shortest one overall.
class AIDetours {
 public:
  AIDetours(AIMapIndex& index, V3Int from, int radius, const Unit* unit);
  // The same over a mover's grid alone.
  AIDetours(const AIPlayerGrid& grid, V3Int from, int radius);
  // Keeps the walks to the cells whose distance from `centre` lies in [lo, hi] (a band around
  // a ring of cells); set before the first question.
  void KeepToBand(V3Int centre, int lo, int hi) {
    bandCentre_ = centre;
    bandLo_ = lo;
    bandHi_ = hi;
  }

  // The walk's cost (the costs of the cells it enters), or −1 when no walk inside the square
  // reaches the cell.
  int CostTo(V3Int cell);

 private:
  AIDetours(AIMapIndex* index, V3Int from, int radius, const Unit* unit);
  using Item = std::pair<int, int>;  // cost, slot in the square
  V3Int from_;
  V3Int bandCentre_;
  int bandLo_ = 0, bandHi_ = -1;  // no band while hi < lo

  AIMapIndex* index_ = nullptr;
  const AIPlayerGrid* grid_ = nullptr;  // set: the walks go over this grid
  const Unit* unit_ = nullptr;
  int radius_, side_;
  std::vector<int> cost_;  // final costs, −1 while unknown
  std::vector<int> best_;  // the cheapest known so far
  std::vector<Item> open_;
};

class AIPathSearch {
 public:
  // The same, with the start's reachable area already known: a target outside it is answered
  // (and its line written) without searching.
  static std::optional<std::vector<V3Int>> AstarCalculatePathToTarget(AIMapIndex& index, V3Int startPos,
                                                                      V3Int targetPosition, const Unit* unit,
                                                                      const AIReachableArea& area);
  static std::optional<std::vector<V3Int>> AstarCalculatePathToTarget(AIMapIndex& index, V3Int startPos,
                                                                      V3Int targetPosition, const Unit* unit);

  // True when a search from start to `other` is sure to find a path without writing a line,
  // known from a path already found from start to a cell `found` (cost `foundCost`) and a walk
  // from `found` to `other` (the walks from `found` are worked out once for many cells): the
  // walk proves `other` reachable, and the bound on the path's cost bounds the cells the search
  // can take up before it arrives, below its 10,000 steps.
  static bool SureToArrive(AIMapIndex& index, V3Int start, int foundCost, V3Int other,
                           AIDetours& detoursFromFound, const Unit* unit);
  // Keeps what the search just run from start to target found out (when it ran over the unit's
  // grid), for the verdicts that follow; false when there is nothing to keep.
  static bool KeepSearch(AIMapIndex& index, V3Int start, V3Int target, const Unit* unit);
  // How a search from start to target ends, told from the kept search when it started from the
  // same cell over the same board, without searching.
  static AIGridSearch::Verdict JudgeFromKept(AIMapIndex& index, V3Int start, V3Int target, const Unit* unit);
  // The warning a search from start to target writes when it runs out of steps.
  static void WriteRanOutOfSteps(V3Int startPos, V3Int targetPosition);
  // The cost of a path found by the search (the move costs of the cells it enters).
  static int PathCost(AIMapIndex& index, const std::vector<V3Int>& path);

  // The same questions over a mover's grid alone (the grid stands for the board).
  static std::optional<std::vector<V3Int>> SearchOnGrid(AISearchSpace& space, V3Int startPos, V3Int targetPosition,
                                                        AStarOutcome& outcome);
  static bool SureToArrive(const AISearchSpace& space, V3Int start, int foundCost, V3Int other,
                           AIDetours& detoursFromFound);
  static bool KeepSearch(AISearchSpace& space, V3Int start, V3Int target);
  static AIGridSearch::Verdict JudgeFromKept(AISearchSpace& space, V3Int start, V3Int target);
  static int PathCost(const AIPlayerGrid& grid, const std::vector<V3Int>& path);
  // The line a search from start to target writes when it ends without a path.
  static void WriteFailure(AStarOutcome outcome, V3Int startPos, V3Int targetPosition);

  // The last path found for a unit's approach cell, handed to the same unit's move that follows
  // at once (the board has not changed in between).
  static void Remember(AIMapIndex& index, V3Int start, V3Int target, const Unit* unit, std::vector<V3Int> path);
  static std::optional<std::vector<V3Int>> Recall(AIMapIndex& index, V3Int start, V3Int target, const Unit* unit);
  static void Forget(AIMapIndex& index);
};

}  // namespace tx
