// The computer players' long path search.
#include "game/ai/AIPathSearch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "core/log.h"
#include "game/ai/AIGridSearch.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPlayerGrid.h"
#include "game/board/Passability.h"
#include "game/board/unit/Unit.h"
#include "game/tool/辅助算法/AStarFindPath.h"
#include "game/tool/辅助算法/AStarSearch.h"

namespace tx {

namespace {

// The board as the search sees it for one unit: passable and cost exactly as
// FindPathSupMethod::IsPositionPassable and GridMapManager::GetTerritoryMoveCostFromV3Int say.
struct IndexedGrid {
  // The index is brought up to date once here: the map's cells do not come or go during a search.
  // The mover's grid of costs and areas answers when the map has one.
  IndexedGrid(AIMapIndex* i, const Unit* u, bool withGrid = true) : index(i), unit(u) {
    index->Refresh();
    if (withGrid && index->searchShortcuts) pg = index->GridFor(u);
  }
  AIMapIndex* index;
  const Unit* unit;
  const AIPlayerGrid* pg = nullptr;
  TerritoryData* Find(const V3Int& cell) const { return index->FindCurrent(cell); }
  bool Passable(const V3Int& cell) const {
    if (pg) return pg->Passable(cell);
    TerritoryData* t = Find(cell);
    if (!t) return true;
    return MayPass(*t, MoverKey(unit));
  }
  int MoveCost(const V3Int& cell) const {
    const TerritoryData* t = Find(cell);
    if (!t || !t->territoryDataSO) return 1;
    return t->territoryDataSO->terrainMoveCost;
  }
  // Both answers from one look-up (the cost only counts where the cell is passable).
  void Probe(const V3Int& cell, bool& passable, int& cost) const {
    if (pg) {
      cost = pg->Cost(cell);
      passable = cost != 0;
      return;
    }
    const TerritoryData* t = Find(cell);
    if (!t) {
      passable = true;
      cost = 1;
      return;
    }
    passable = MayPass(*t, MoverKey(unit));
    cost = t->territoryDataSO ? t->territoryDataSO->terrainMoveCost : 1;
  }
};

// A mover's grid alone, as AStarSearch asks it: the same answers as IndexedGrid over that grid.
struct GridView {
  const AIPlayerGrid* pg;
  bool Passable(const V3Int& cell) const { return pg->Passable(cell); }
  int MoveCost(const V3Int& cell) const { return pg->Cost(cell); }
  void Probe(const V3Int& cell, bool& passable, int& cost) const {
    cost = pg->Cost(cell);
    passable = cost != 0;
  }
};

AISearchSpace SpaceOf(AIMapIndex& index, const AIPlayerGrid* grid) {
  return AISearchSpace{grid,          &index.Searches(), index.StepsCostAtLeastOne(), index.MinX(),
                       index.MinY(), index.Width(),     index.Height()};
}

enum class Sealed { No, TargetOnly, Both };

// Whether the target lies in a small pocket of passable cells that the start is not in. Cells
// off the map are all passable, so a pocket that touches them is not sealed; a search from a
// start outside a sealed pocket can never arrive. The start's own area decides how the search
// would have ended: an open set run empty when that area is closed too, the expansion limit when
// it opens onto the endless outside.
Sealed SealedOff(const IndexedGrid& grid, V3Int start, V3Int target) {
  constexpr size_t kPocketLimit = 48;
  if (!grid.Find(target) || !grid.Passable(target)) return Sealed::No;
  // The target's pocket, by a small flood.
  std::vector<V3Int> seen{target}, frontier{target};
  while (!frontier.empty()) {
    V3Int c = frontier.back();
    frontier.pop_back();
    V3Int around[4];
    AStarNeighbours(c, around);
    for (const V3Int& n : around) {
      if (n == start) return Sealed::No;
      if (std::find(seen.begin(), seen.end(), n) != seen.end() || !grid.Passable(n)) continue;
      if (!grid.Find(n) || seen.size() >= kPocketLimit) return Sealed::No;
      seen.push_back(n);
      frontier.push_back(n);
    }
  }
  // The start's area: a flood over the map until it steps off the map (endless) or runs out.
  std::unordered_set<V3Int> visited{start};
  std::vector<V3Int> queue{start};
  while (!queue.empty()) {
    V3Int c = queue.back();
    queue.pop_back();
    V3Int around[4];
    AStarNeighbours(c, around);
    for (const V3Int& n : around) {
      if (visited.count(n) || !grid.Passable(n)) continue;
      if (!grid.Find(n)) return Sealed::TargetOnly;
      visited.insert(n);
      queue.push_back(n);
    }
  }
  return Sealed::Both;
}

// The line a failed search writes.
void LogFailure(AStarOutcome outcome, V3Int startPos, V3Int targetPosition) {
  if (outcome == AStarOutcome::TooManyExpansions)
    Log::Warning("A*算法超过最大迭代次数 " + std::to_string(AStarFindPath::MAX_ITERATIONS) + "，起始点：" +
                 startPos.ToString() + "，目标：" + targetPosition.ToString());
  else
    Log::Info("无法找到从 " + startPos.ToString() + " 到 " + targetPosition.ToString() + " 的路径");
}

// How many cells n have |n − s| + |n − t| ≤ c (Manhattan): every cell the search expands before
// it arrives lies in this set when no step costs less than 1.
long CellsWithinBound(V3Int s, V3Int t, long c) {
  const long dy = std::labs(long(s.y) - long(t.y));
  const long lo = std::min<long>(s.x, t.x) - c, hi = std::max<long>(s.x, t.x) + c;
  long total = 0;
  for (long x = lo; x <= hi; ++x) {
    long a = std::labs(x - s.x) + std::labs(x - t.x);
    long rem = c - a;
    if (rem < dy) continue;
    total += dy + 1 + 2 * ((rem - dy) / 2);
  }
  return total;
}

// The same count, split at a box: the cells inside it (x in [bx0, bx1], y in [by0, by1]).
long CellsWithinBoundInBox(V3Int s, V3Int t, long c, long bx0, long bx1, long by0, long by1) {
  const long dy = std::labs(long(s.y) - long(t.y));
  const long lo = std::max<long>(std::min<long>(s.x, t.x) - c, bx0);
  const long hi = std::min<long>(std::max<long>(s.x, t.x) + c, bx1);
  const long ylo = std::min<long>(s.y, t.y), yhi = std::max<long>(s.y, t.y);
  long total = 0;
  for (long x = lo; x <= hi; ++x) {
    long a = std::labs(x - s.x) + std::labs(x - t.x);
    long rem = c - a;
    if (rem < dy) continue;
    const long spread = (rem - dy) / 2;
    const long y0 = std::max(ylo - spread, by0), y1 = std::min(yhi + spread, by1);
    if (y1 >= y0) total += y1 - y0 + 1;
  }
  return total;
}

// Whether a search from start to other with a path of at most `bound` is sure to arrive within
// its steps: it can only expand cells within the bound, and inside the map's box (when the
// mover's grid is known) only the cells the unit may pass and its start.
bool ArrivesWithinSteps(V3Int start, V3Int other, long bound, const AIPlayerGrid* pg, int boxMinX, int boxMinY,
                        int boxWidth, int boxHeight) {
  long cells = CellsWithinBound(start, other, bound);
  if (cells >= AStarFindPath::MAX_ITERATIONS && pg) {
    const long inBox =
        CellsWithinBoundInBox(start, other, bound, boxMinX, boxMinX + boxWidth - 1, boxMinY, boxMinY + boxHeight - 1);
    cells = cells - inBox + std::min(inBox, pg->PassableInBox() + 1);
  }
  return cells < AStarFindPath::MAX_ITERATIONS;
}

}  // namespace

AIReachableArea::AIReachableArea(AIMapIndex& cellIndex, V3Int start, const Unit* unit) {
  AIMapIndex* index = &cellIndex;
  IndexedGrid grid{index, unit};
  // Without the index's array (cells far apart) the area is not worked out: every cell counts as
  // reachable and the full search decides.
  if (!index->Flat()) {
    unknown_ = true;
    return;
  }
  minX_ = index->MinX() - 1;
  minY_ = index->MinY() - 1;
  width_ = index->Width() + 2;
  height_ = index->Height() + 2;
  in_.assign(size_t(width_) * size_t(height_), 0);
  auto inside = [&](const V3Int& c) {
    return c.z == 0 && c.x >= minX_ && c.y >= minY_ && c.x < minX_ + width_ && c.y < minY_ + height_;
  };
  auto at = [&](const V3Int& c) -> uint8_t& { return in_[size_t(c.y - minY_) * size_t(width_) + size_t(c.x - minX_)]; };
  auto onMargin = [&](const V3Int& c) {
    return c.x == minX_ || c.y == minY_ || c.x == minX_ + width_ - 1 || c.y == minY_ + height_ - 1;
  };
  std::vector<V3Int> stack;
  auto visit = [&](const V3Int& c) {
    if (!inside(c) || at(c)) return;
    at(c) = 1;
    stack.push_back(c);
  };
  if (!inside(start)) {
    endless_ = true;  // a start far off the map stands in the endless outside
  } else {
    visit(start);
  }
  bool marginQueued = false;
  while (!stack.empty() || (endless_ && !marginQueued)) {
    if (stack.empty()) {
      // The outside is one area: every margin cell joins, and through them every passable cell
      // at the map's edge.
      marginQueued = true;
      for (int x = minX_; x < minX_ + width_; ++x) {
        visit(V3Int(x, minY_, 0));
        visit(V3Int(x, minY_ + height_ - 1, 0));
      }
      for (int y = minY_; y < minY_ + height_; ++y) {
        visit(V3Int(minX_, y, 0));
        visit(V3Int(minX_ + width_ - 1, y, 0));
      }
      continue;
    }
    V3Int c = stack.back();
    stack.pop_back();
    if (onMargin(c)) endless_ = true;
    V3Int around[4];
    AStarNeighbours(c, around);
    for (const V3Int& n : around) {
      if (!inside(n)) {
        endless_ = true;
        continue;
      }
      if (at(n) || !grid.Passable(n)) continue;
      visit(n);
    }
  }
}

bool AIReachableArea::Contains(V3Int cell) const {
  if (unknown_) return true;
  if (cell.z != 0 || cell.x < minX_ || cell.y < minY_ || cell.x >= minX_ + width_ || cell.y >= minY_ + height_)
    return endless_;  // beyond the margin: the outside
  return in_[size_t(cell.y - minY_) * size_t(width_) + size_t(cell.x - minX_)] != 0;
}

std::optional<std::vector<V3Int>> AIPathSearch::AstarCalculatePathToTarget(AIMapIndex& index, V3Int startPos,
                                                                           V3Int targetPosition, const Unit* unit,
                                                                           const AIReachableArea& area) {
  if (index.searchShortcuts && startPos != targetPosition && !area.Contains(targetPosition)) {
    LogFailure(area.Endless() ? AStarOutcome::TooManyExpansions : AStarOutcome::OpenSetEmpty, startPos, targetPosition);
    return std::nullopt;
  }
  return AstarCalculatePathToTarget(index, startPos, targetPosition, unit);
}

bool AIPathSearch::KeepSearch(AIMapIndex& index, V3Int start, V3Int target, const Unit* unit) {
  if (!index.searchShortcuts) return false;
  AISearchSpace space = SpaceOf(index, index.GridFor(unit));
  return KeepSearch(space, start, target);
}

bool AIPathSearch::KeepSearch(AISearchSpace& space, V3Int start, V3Int target) {
  if (!space.grid || !space.searches->Next().Ran(*space.grid, start, target)) return false;
  space.searches->KeepNext();
  return true;
}

AIGridSearch::Verdict AIPathSearch::JudgeFromKept(AIMapIndex& index, V3Int start, V3Int target, const Unit* unit) {
  if (!index.searchShortcuts) return AIGridSearch::Verdict::Unknown;
  AISearchSpace space = SpaceOf(index, index.GridFor(unit));
  return JudgeFromKept(space, start, target);
}

AIGridSearch::Verdict AIPathSearch::JudgeFromKept(AISearchSpace& space, V3Int start, V3Int target) {
  if (!space.stepsCostAtLeastOne || !space.grid) return AIGridSearch::Verdict::Unknown;
  AIGridSearch& kept = space.searches->Kept();
  if (!kept.Serves(*space.grid, start)) return AIGridSearch::Verdict::Unknown;
  return kept.Judge(target);
}

void AIPathSearch::WriteRanOutOfSteps(V3Int startPos, V3Int targetPosition) {
  LogFailure(AStarOutcome::TooManyExpansions, startPos, targetPosition);
}

void AIPathSearch::WriteFailure(AStarOutcome outcome, V3Int startPos, V3Int targetPosition) {
  LogFailure(outcome, startPos, targetPosition);
}

int AIPathSearch::PathCost(AIMapIndex& index, const std::vector<V3Int>& path) {
  IndexedGrid grid{&index, nullptr, false};
  int cost = 0;
  for (const V3Int& c : path) cost += grid.MoveCost(c);
  return cost;
}

// Every cell of a path the search found was entered, so the mover may pass it and the grid holds
// its terrain's cost (or 1 off the map), as the board does.
int AIPathSearch::PathCost(const AIPlayerGrid& grid, const std::vector<V3Int>& path) {
  int cost = 0;
  for (const V3Int& c : path) cost += grid.Cost(c);
  return cost;
}

AIDetours::AIDetours(const AIPlayerGrid& grid, V3Int from, int radius) : AIDetours(nullptr, from, radius, nullptr) {
  grid_ = &grid;
}

AIDetours::AIDetours(AIMapIndex& index, V3Int from, int radius, const Unit* unit)
    : AIDetours(&index, from, radius, unit) {}

AIDetours::AIDetours(AIMapIndex* index, V3Int from, int radius, const Unit* unit)
    : from_(from), index_(index), unit_(unit), radius_(std::max(0, radius)), side_(2 * radius_ + 1) {
  cost_.assign(size_t(side_) * size_t(side_), -1);
  best_.assign(cost_.size(), std::numeric_limits<int>::max());
  const int centre = radius_ * side_ + radius_;
  best_[size_t(centre)] = 0;
  open_.push_back({0, centre});
}

// A small Dijkstra over the square around `from`, with the open set in a heap of (cost, slot)
// pairs, run only as far as the questions asked of it need.
int AIDetours::CostTo(V3Int cell) {
  if (cell.z != 0) return -1;
  const long tx = long(cell.x) - from_.x + radius_, ty = long(cell.y) - from_.y + radius_;
  if (tx < 0 || ty < 0 || tx >= side_ || ty >= side_) return -1;
  const size_t wanted = size_t(ty) * size_t(side_) + size_t(tx);
  if (cost_[wanted] >= 0 || open_.empty()) return cost_[wanted];
  std::optional<IndexedGrid> live;
  if (!grid_) live.emplace(index_, unit_);
  const AIPlayerGrid* pg = grid_ ? grid_ : live->pg;
  auto later = [](const Item& a, const Item& b) { return a > b; };
  while (!open_.empty() && cost_[wanted] < 0) {
    std::pop_heap(open_.begin(), open_.end(), later);
    const auto [c, slot] = open_.back();
    open_.pop_back();
    if (cost_[size_t(slot)] >= 0) continue;
    cost_[size_t(slot)] = c;
    const V3Int here(from_.x + slot % side_ - radius_, from_.y + slot / side_ - radius_, 0);
    V3Int around[4];
    AStarNeighbours(here, around);
    for (const V3Int& n : around) {
      const long dx = long(n.x) - from_.x + radius_, dy = long(n.y) - from_.y + radius_;
      if (dx < 0 || dy < 0 || dx >= side_ || dy >= side_) continue;
      const int ns = int(dy) * side_ + int(dx);
      if (cost_[size_t(ns)] >= 0) continue;
      if (bandLo_ <= bandHi_) {
        const long d = std::labs(long(n.x) - bandCentre_.x) + std::labs(long(n.y) - bandCentre_.y);
        if (d < bandLo_ || d > bandHi_) continue;
      }
      int step;
      if (pg) {
        step = pg->Cost(n);
        if (step == 0) continue;
      } else {
        if (!live->Passable(n)) continue;
        step = live->MoveCost(n);
      }
      const int nc = c + step;
      if (nc >= best_[size_t(ns)]) continue;
      best_[size_t(ns)] = nc;
      open_.push_back({nc, ns});
      std::push_heap(open_.begin(), open_.end(), later);
    }
  }
  return cost_[wanted];
}

bool AIPathSearch::SureToArrive(AIMapIndex& cellIndex, V3Int start, int foundCost, V3Int other,
                                AIDetours& detours, const Unit* unit) {
  if (!cellIndex.searchShortcuts) return false;
  AIMapIndex* index = &cellIndex;
  if (!index->StepsCostAtLeastOne() || start == other || other.z != 0) return false;
  IndexedGrid grid{index, unit};
  if (grid.pg) {
    AISearchSpace space = SpaceOf(cellIndex, grid.pg);
    return SureToArrive(space, start, foundCost, other, detours);
  }
  if (!grid.Passable(other)) return false;
  const int detour = detours.CostTo(other);
  if (detour < 0) return false;
  return ArrivesWithinSteps(start, other, long(foundCost) + detour, nullptr, 0, 0, 0, 0);
}

bool AIPathSearch::SureToArrive(const AISearchSpace& space, V3Int start, int foundCost, V3Int other,
                                AIDetours& detours) {
  if (!space.stepsCostAtLeastOne || !space.grid || start == other || other.z != 0) return false;
  if (!space.grid->Passable(other)) return false;
  const int detour = detours.CostTo(other);
  if (detour < 0) return false;
  return ArrivesWithinSteps(start, other, long(foundCost) + detour, space.grid, space.boxMinX, space.boxMinY,
                            space.boxWidth, space.boxHeight);
}

void AIPathSearch::Remember(AIMapIndex& index, V3Int start, V3Int target, const Unit* unit,
                            std::vector<V3Int> path) {
  if (!index.searchShortcuts) return;
  AIMapIndex::Memo& m = index.memo;
  m = AIMapIndex::Memo{true, start, target, unit, std::move(path)};
}

std::optional<std::vector<V3Int>> AIPathSearch::Recall(AIMapIndex& index, V3Int start, V3Int target,
                                                       const Unit* unit) {
  AIMapIndex::Memo& m = index.memo;
  if (!m.valid || m.start != start || m.target != target || m.unit != unit) return std::nullopt;
  m.valid = false;
  return std::move(m.path);
}

void AIPathSearch::Forget(AIMapIndex& index) { index.memo.valid = false; }

std::optional<std::vector<V3Int>> AIPathSearch::AstarCalculatePathToTarget(AIMapIndex& index, V3Int startPos,
                                                                           V3Int targetPosition, const Unit* unit) {
  IndexedGrid grid{&index, unit};
  AStarOutcome outcome;
  if (grid.pg) {
    AISearchSpace space = SpaceOf(index, grid.pg);
    std::optional<std::vector<V3Int>> found = SearchOnGrid(space, startPos, targetPosition, outcome);
    if (!found) LogFailure(outcome, startPos, targetPosition);
    return found;
  }
  std::vector<V3Int> path;
  Sealed sealed = Sealed::No;
  if (index.searchShortcuts && startPos != targetPosition) sealed = SealedOff(grid, startPos, targetPosition);
  if (sealed == Sealed::TargetOnly) {
    outcome = AStarOutcome::TooManyExpansions;
  } else if (sealed == Sealed::Both) {
    outcome = AStarOutcome::OpenSetEmpty;
  } else {
    AStarResult r = AStarSearch(grid, startPos, targetPosition);
    outcome = r.outcome;
    path = std::move(r.path);
  }
  if (outcome == AStarOutcome::Found) return path;
  LogFailure(outcome, startPos, targetPosition);
  return std::nullopt;
}

std::optional<std::vector<V3Int>> AIPathSearch::SearchOnGrid(AISearchSpace& space, V3Int startPos,
                                                             V3Int targetPosition, AStarOutcome& outcome) {
  const AIPlayerGrid& grid = *space.grid;
  if (startPos != targetPosition) {
    // The mover's areas tell a target no path reaches, and how the search would have ended.
    switch (grid.Classify(startPos, targetPosition)) {
      case AIPlayerGrid::Reach::TooManyExpansions: outcome = AStarOutcome::TooManyExpansions; return std::nullopt;
      case AIPlayerGrid::Reach::OpenSetEmpty: outcome = AStarOutcome::OpenSetEmpty; return std::nullopt;
      case AIPlayerGrid::Reach::Reachable: break;
    }
  }
  std::optional<AStarResult> r = space.searches->Next().Run(grid, startPos, targetPosition);
  // Where the grid search would step onto its array's outer ring, the plain search answers.
  if (!r) r = AStarSearch(GridView{&grid}, startPos, targetPosition);
  outcome = r->outcome;
  if (outcome != AStarOutcome::Found) return std::nullopt;
  return std::move(r->path);
}

}  // namespace tx
