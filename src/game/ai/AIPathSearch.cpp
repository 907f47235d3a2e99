// The computer players' long path search.
#include "game/ai/AIPathSearch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "core/log.h"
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

// The long search of AStarSearch, step for step (the same open-set order, slots and tie-breaks),
// over the mover's grid alone: a cell is its array entry, its
// neighbours the entries beside it, its cost a byte, and the per-cell state lives in one record
// per entry (a stamp tells this search's records from older ones). The open set is kept in
// buckets by f, each a bit set of slots: the estimate never overstates a step, so the f taken
// out never decreases and never lies more than the dearest step (255) below any f put in, so
// 256 buckets used round and round hold every f in play; the lowest slot of the lowest bucket
// is what the ordered open set would hand out next. An entry is current when its slot's holder
// is still open with that f; others are dropped as they are met. A search that would step onto
// the array's outer ring, or whose numbers outgrow what the arrays hold, is handed back to
// AStarSearch, which answers it afresh.
//
// It is the one search kept beside AStarSearch because the computer players' turns need it: on
// the late-game turn benchmark (bench_ai_turn, four computer players on the largest map) the
// turns take a median 0.60 ms and a 99th percentile of 4.9 ms with it, 1.45 ms and 22 ms with
// AStarSearch alone.
class GridSearch {
 public:
  std::optional<AStarResult> Run(const AIPlayerGrid& grid, const V3Int& start, const V3Int& target) {
    const long startK = grid.IndexOf(start);
    const long cells = long(grid.Width()) * long(grid.Height());
    if (startK < 0 || cells >= (1L << 30)) return std::nullopt;
    if (grid.EntryAt(startK) == AIPlayerGrid::kEdge) return std::nullopt;
    Prepare(size_t(cells));
    const int w = grid.Width();
    const int minX = grid.MinX(), minY = grid.MinY();
    const uint8_t* entries = grid.Entries();
    Cell* rec = cell_.data();
    // The target's entry, or −1 when it is not a ground cell of the array (never reached then).
    const long targetK = grid.IndexOf(target);
    const long long tx = target.x, ty = target.y;
    // Beyond this the float arithmetic of the plain search would no longer be exact.
    constexpr int64_t kMaxF = int64_t(1) << 23;
    const uint32_t gen = generation_;
    freeSlots_.clear();
    slotHolder_.clear();
    int32_t nextSlot = 0, openCount = 0;
    int64_t fCur = 0;  // the f of the lowest bucket that may hold an entry

    auto mark = [&](int64_t f, int32_t slot) {
      const size_t b = size_t(f) & (kBuckets - 1);
      const size_t word = size_t(slot) >> 6;
      if (word >= wordsPerBucket_) Widen(word + 1);
      if (bucketStamp_[b] != gen) {
        bucketStamp_[b] = gen;
        std::fill_n(&bits_[b * wordsPerBucket_], wordsPerBucket_, 0);
        low_[b] = uint32_t(word);
      } else if (word < low_[b]) {
        low_[b] = uint32_t(word);
      }
      bits_[b * wordsPerBucket_ + word] |= uint64_t(1) << (slot & 63);
    };
    auto addToOpen = [&](long k, int64_t f) {
      int32_t slot;
      if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
      } else {
        slot = nextSlot++;
        slotHolder_.push_back(Holder{});
      }
      rec[k].slot = slot;
      rec[k].state = kOpen;
      slotHolder_[size_t(slot)] = Holder{int32_t(k), int32_t(f)};
      ++openCount;
      mark(f, slot);
    };
    // The open entry the ordered open set would hand out next.
    auto top = [&]() -> long {
      for (;; ++fCur) {
        const size_t b = size_t(fCur) & (kBuckets - 1);
        if (bucketStamp_[b] != gen) continue;
        uint64_t* words = &bits_[b * wordsPerBucket_];
        for (size_t wd = low_[b]; wd < wordsPerBucket_; ++wd) {
          while (words[wd]) {
            const size_t slot = wd * 64 + size_t(__builtin_ctzll(words[wd]));
            if (slot < slotHolder_.size()) {
              const Holder& hd = slotHolder_[slot];
              if (hd.cell >= 0 && hd.f == fCur) {
                low_[b] = uint32_t(wd);
                return hd.cell;
              }
            }
            words[wd] &= words[wd] - 1;  // an entry left behind by a change: dropped
          }
        }
        bucketStamp_[b] = 0;  // empty now
      }
    };

    const int64_t fStart = std::llabs(start.x - tx) + std::llabs(start.y - ty);
    if (!(fStart < kMaxF)) return std::nullopt;
    rec[startK].stamp = gen;
    rec[startK].g = 0;
    rec[startK].f = int32_t(fStart);
    rec[startK].parent = -1;
    fCur = fStart;
    addToOpen(startK, fStart);
    const long step[4] = {1, -long(w), -1, long(w)};  // +x, −y, −x, +y
    int expansions = 0;
    for (;;) {
      if (expansions == kAStarMaxIterations) return AStarResult{AStarOutcome::TooManyExpansions, {}};
      const long cur = top();
      if (cur == targetK) {
        AStarResult found{AStarOutcome::Found, {}};
        for (long k = cur; rec[k].parent >= 0; k = rec[k].parent)
          found.path.emplace_back(minX + int(k % w), minY + int(k / w), 0);
        std::reverse(found.path.begin(), found.path.end());
        return found;
      }
      rec[cur].state = kClosed;
      --openCount;
      if (openCount == 0) {
        nextSlot = 0;
        freeSlots_.clear();
        slotHolder_.clear();
      } else {
        freeSlots_.push_back(rec[cur].slot);
        slotHolder_[size_t(rec[cur].slot)].cell = -1;  // the slot is free
      }
      ++expansions;
      const int64_t gCur = rec[cur].g;
      // Entries stay below 2^30, so one 32-bit division gives the column and the row.
      const uint32_t column = uint32_t(cur) % uint32_t(w), row = uint32_t(cur) / uint32_t(w);
      const long long ex = minX + (long long)column - tx, ey = minY + (long long)row - ty;
      // The estimate at each neighbour (+x, −y, −x, +y): one step more or less than here, as the
      // step leads away from the target or towards it.
      const int64_t hCur = rec[cur].f - gCur;
      const int64_t h[4] = {hCur + (ex >= 0 ? 1 : -1), hCur + (ey <= 0 ? 1 : -1), hCur + (ex <= 0 ? 1 : -1),
                            hCur + (ey >= 0 ? 1 : -1)};
      for (int i = 0; i < 4; ++i) {
        const long n = cur + step[i];
        const uint8_t entry = entries[n];
        if (entry == AIPlayerGrid::kEdge) return std::nullopt;  // the next step may leave the array
        Cell& c = rec[n];
        if (c.stamp != gen) {
          c.stamp = gen;
          c.state = kNone;
        }
        if (c.state == kClosed) continue;
        if (entry == 0) {
          c.state = kClosed;
          continue;
        }
        const int64_t tentative = gCur + entry;
        if (c.state == kOpen && !(tentative < c.g)) continue;
        const int64_t f = tentative + h[i];
        if (!(f < kMaxF)) return std::nullopt;
        c.parent = int32_t(cur);
        c.g = int32_t(tentative);
        c.f = int32_t(f);
        if (c.state == kOpen) {
          slotHolder_[size_t(c.slot)].f = int32_t(f);
          mark(f, c.slot);
        } else {
          addToOpen(n, f);
        }
      }
      if (openCount == 0) return AStarResult{AStarOutcome::OpenSetEmpty, {}};
    }
  }

 private:
  enum : uint8_t { kNone = 0, kOpen = 1, kClosed = 2 };
  static constexpr size_t kBuckets = 256;
  // Everything the search keeps of a cell, side by side.
  struct Cell {
    uint32_t stamp = 0;
    int32_t g = 0, f = 0, parent = -1, slot = -1;
    uint8_t state = kNone;
  };
  void Prepare(size_t cells) {
    if (cell_.size() != cells) {
      cell_.assign(cells, Cell{});
      std::fill(bucketStamp_.begin(), bucketStamp_.end(), 0u);
      generation_ = 0;
    }
    if (wordsPerBucket_ == 0) Widen(4);
    if (++generation_ == 0) {
      for (Cell& c : cell_) c.stamp = 0;
      std::fill(bucketStamp_.begin(), bucketStamp_.end(), 0u);
      generation_ = 1;
    }
  }
  // Room for more slots in every bucket, keeping what the buckets hold.
  void Widen(size_t words) {
    words = std::max(words, 2 * wordsPerBucket_);
    std::vector<uint64_t> wider(kBuckets * words, 0);
    for (size_t b = 0; b < kBuckets; ++b)
      std::copy_n(bits_.begin() + long(b * wordsPerBucket_), wordsPerBucket_, wider.begin() + long(b * words));
    bits_ = std::move(wider);
    wordsPerBucket_ = words;
  }
  std::vector<Cell> cell_;
  std::array<uint32_t, kBuckets> bucketStamp_{};
  std::array<uint32_t, kBuckets> low_{};  // the lowest word of a bucket that may hold a bit
  std::vector<uint64_t> bits_;
  size_t wordsPerBucket_ = 0;
  std::vector<int32_t> freeSlots_;
  // Each slot's open cell (−1 while the slot is free) and that cell's f: an entry of the buckets
  // is current when its slot's holder has the bucket's f.
  struct Holder {
    int32_t cell = -1;
    int32_t f = 0;
  };
  std::vector<Holder> slotHolder_;
  uint32_t generation_ = 0;
};

AStarResult RunSearch(const IndexedGrid& grid, const V3Int& start, const V3Int& target) {
  if (grid.pg) {
    static GridSearch fast;
    if (std::optional<AStarResult> r = fast.Run(*grid.pg, start, target)) return std::move(*r);
  }
  return AStarSearch(grid, start, target);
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

int AIPathSearch::PathCost(AIMapIndex& index, const std::vector<V3Int>& path) {
  IndexedGrid grid{&index, nullptr, false};
  int cost = 0;
  for (const V3Int& c : path) cost += grid.MoveCost(c);
  return cost;
}

AIDetours::AIDetours(AIMapIndex& index, V3Int from, int radius, const Unit* unit)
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
  IndexedGrid grid{&index_, unit_};
  const AIPlayerGrid* pg = grid.pg;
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
        if (!grid.Passable(n)) continue;
        step = grid.MoveCost(n);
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
  if (!grid.Passable(other)) return false;
  const int detour = detours.CostTo(other);
  if (detour < 0) return false;
  const long bound = long(foundCost) + detour;
  long cells = CellsWithinBound(start, other, bound);
  if (cells >= AStarFindPath::MAX_ITERATIONS && grid.pg) {
    // Inside the map's box the search can only expand the cells the unit may pass (and its start).
    const long inBox = CellsWithinBoundInBox(start, other, bound, index->MinX(), index->MinX() + index->Width() - 1,
                                             index->MinY(), index->MinY() + index->Height() - 1);
    cells = cells - inBox + std::min(inBox, grid.pg->PassableInBox() + 1);
  }
  return cells < AStarFindPath::MAX_ITERATIONS;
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
  std::vector<V3Int> path;
  Sealed sealed = Sealed::No;
  if (index.searchShortcuts && startPos != targetPosition) {
    if (grid.pg) {
      // The mover's areas tell a target no path reaches, and how the search would have ended.
      switch (grid.pg->Classify(startPos, targetPosition)) {
        case AIPlayerGrid::Reach::TooManyExpansions: sealed = Sealed::TargetOnly; break;
        case AIPlayerGrid::Reach::OpenSetEmpty: sealed = Sealed::Both; break;
        case AIPlayerGrid::Reach::Reachable: break;
      }
    } else {
      sealed = SealedOff(grid, startPos, targetPosition);
    }
  }
  if (sealed == Sealed::TargetOnly) {
    outcome = AStarOutcome::TooManyExpansions;
  } else if (sealed == Sealed::Both) {
    outcome = AStarOutcome::OpenSetEmpty;
  } else {
    AStarResult r = RunSearch(grid, startPos, targetPosition);
    outcome = r.outcome;
    path = std::move(r.path);
  }
  switch (outcome) {
    case AStarOutcome::Found:
      return path;
    case AStarOutcome::TooManyExpansions:
      Log::Warning("A*算法超过最大迭代次数 " + std::to_string(AStarFindPath::MAX_ITERATIONS) + "，起始点：" +
                   startPos.ToString() + "，目标：" + targetPosition.ToString());
      return std::nullopt;
    case AStarOutcome::OpenSetEmpty:
    default:
      Log::Info("无法找到从 " + startPos.ToString() + " 到 " + targetPosition.ToString() + " 的路径");
      return std::nullopt;
  }
}

}  // namespace tx
