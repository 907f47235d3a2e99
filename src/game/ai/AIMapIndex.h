// The computer players' view of the match's cells: the map's flat array over its bounding box
// (a cell look-up is an index instead of a hash), each mover's grid of costs and areas, and the
// path handed from one search to the move that follows. The territories themselves are read
// live, so units, cities and terrain are always as the board holds them now.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/types.h"
#include "game/ai/AIGridSearch.h"
#include <string>

namespace tx {

class AIApproachPlanner;
class TerritoryData;
class GridMapManager;
class AIPlayerGrid;
class Unit;

class AIMapIndex {
 public:
  explicit AIMapIndex(const GridMapManager& map);
  ~AIMapIndex();
  AIMapIndex(const AIMapIndex&) = delete;
  AIMapIndex& operator=(const AIMapIndex&) = delete;
  // Reads the map's cells again (the turn root does it at the start of every computer turn).
  void Rebuild();
  // True when every terrain that can be entered costs at least 1 (what the search's bound
  // needs).
  bool StepsCostAtLeastOne() const { return stepsCostAtLeastOne_; }
  // The map's bounding box, held as an array only when Flat(); a map whose few cells lie far
  // apart has no such array.
  bool Flat() const { return flat_; }
  int MinX() const { return minX_; }
  int MinY() const { return minY_; }
  int Width() const { return int(width_); }
  int Height() const { return int(height_); }
  // The flat array itself, row by row over the box (null where the box has no cell).
  const std::vector<TerritoryData*>& Cells() const { return *cells_; }

  // The mover's costs and areas of the board as it is now, or null when the map has no flat
  // array or a terrain's cost does not fit the grid. Worked out again only after the board has
  // changed in a way that matters to the mover.
  const AIPlayerGrid* GridFor(const Unit* mover) {
    std::shared_ptr<AIPlayerGrid>* slot = SlotFor(mover);
    return slot ? slot->get() : nullptr;
  }
  // The same grid, to be held beyond the board's next change (it stays as it is then).
  std::shared_ptr<const AIPlayerGrid> SharedGridFor(const Unit* mover) {
    std::shared_ptr<AIPlayerGrid>* slot = SlotFor(mover);
    return slot ? *slot : nullptr;
  }
  // When set, every grid handed out is checked against one worked out afresh (tests and the
  // invariant runs); on a difference the fresh grid is used and StaleGrids reports it.
  bool verifyGrids = false;
  // The computer players' search shortcuts: the mover's grid, targets sealed off from the
  // start, paths proved or remembered, and the move ranges worked out over the grid. Every
  // answer is the one plain searching gives; tests switch them off to show it.
  bool searchShortcuts = true;
  // The cached grids that claim to be current but differ from the board, and the differences
  // found while handing grids out since the last call: one line each.
  std::vector<std::string> StaleGrids();

  // The two grid searches of the computer players' approaches (AIPathSearch): the one that runs
  // next, and the one kept for its verdicts; keeping the next one swaps them. (The grid search is
  // kept beside AStarSearch because the turns need it: on the late-game turn benchmark,
  // bench_ai_turn, the turns take a median 0.60 ms and a 99th percentile of 4.9 ms with it,
  // 1.45 ms and 22 ms with AStarSearch alone.)
  AIGridSearch& NextSearch() { return searches_.Next(); }
  AIGridSearch& KeptSearch() { return searches_.Kept(); }
  void KeepNextSearch() { searches_.KeepNext(); }
  AISearchPair& Searches() { return searches_; }
  // A number for each working-out of a grid of this match, never given twice.
  uint64_t NextGridSerial() const { return ++gridSerials_; }

  // The planner that works the computer players' approach searches out ahead on worker threads
  // (AIApproachPlanner), made on the first call when the map is big enough for its searches to
  // be worth handing out and there are workers to hand them to; null otherwise.
  AIApproachPlanner* Planner();
  AIApproachPlanner* PlannerIfAny() const { return planner_.get(); }
  // The planner's workers: −1 as many as the machine has cores to spare (or the number in
  // TIANXIA_AI_WORKERS), 0 none.
  int planWorkers = -1;
  // Maps of fewer cells than this plan nothing ahead: their searches are over sooner than a
  // worker could be handed one.
  static constexpr long long kPlanFromCells = 80 * 80;

  // The approach path remembered for the unit's move that follows (see AIPathSearch).
  struct Memo {
    bool valid = false;
    V3Int start, target;
    const void* unit = nullptr;
    std::vector<V3Int> path;
  } memo;

  // The territory of the cell, or null off the map (exactly GridMapManager::GetTerritoryData).
  TerritoryData* Find(V3Int cell) {
    if (!Fresh()) Rebuild();
    return FindCurrent(cell);
  }
  // Reads the map's cells again if the match's map has changed since.
  void Refresh() {
    if (!Fresh()) Rebuild();
  }
  // The same as Find, for callers that made sure the index is fresh (Refresh) and that the map's
  // set of cells has not changed since; a search asks it for thousands of cells at a time.
  TerritoryData* FindCurrent(V3Int cell) const {
    if (!flat_ || cell.z != 0) return FindInMap(cell);
    const long long dx = (long long)cell.x - minX_, dy = (long long)cell.y - minY_;
    if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) return nullptr;
    return (*cells_)[size_t(dy) * size_t(width_) + size_t(dx)];
  }

 private:
  bool Fresh() const;
  std::shared_ptr<AIPlayerGrid>* SlotFor(const Unit* mover);
  // Works the grid's mover's grid out afresh into `fresh`; true when both give the same answers.
  bool MatchesBoard(const AIPlayerGrid& grid, AIPlayerGrid& fresh) const;
  // The map's own look-up, for cells the flat array does not cover.
  TerritoryData* FindInMap(V3Int cell) const;

  const GridMapManager* map_ = nullptr;
  const GridMapManager& source_;
  size_t tileCount_ = 0;
  uint64_t tableGeneration_ = 0;
  const TerritoryData* firstRecord_ = nullptr;
  bool stepsCostAtLeastOne_ = false;
  bool costsFitGrid_ = false;  // every passable terrain costs 1 to 254
  // Shared with the snapshots of the approach planner: a grid still held there is never worked
  // out again in place, a new one takes its place.
  std::vector<std::shared_ptr<AIPlayerGrid>> grids_;
  mutable uint64_t gridSerials_ = 0;
  AISearchPair searches_;
  std::vector<std::string> staleSeen_;
  // False when the map's cells are too spread out for an array over their box.
  bool flat_ = false;
  int minX_ = 0, minY_ = 0;
  long long width_ = 0, height_ = 0;
  const std::vector<TerritoryData*>* cells_ = nullptr;  // the map's own array (when flat_)
  bool plannerAsked_ = false;
  std::unique_ptr<AIApproachPlanner> planner_;  // last: its workers stop first
};

}  // namespace tx
