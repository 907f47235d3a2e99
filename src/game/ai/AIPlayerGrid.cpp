// Working out one mover's costs and areas of the board.
#include "game/ai/AIPlayerGrid.h"

#include <algorithm>

#include "game/ai/AIMapIndex.h"
#include "game/board/Passability.h"
#include "game/board/unit/Unit.h"
#include "game/tool/辅助算法/AStarSearch.h"

namespace tx {

int AIPlayerGrid::MoverKey(const Unit* mover) { return tx::MoverKey(mover); }

void AIPlayerGrid::Build(const AIMapIndex& index, int moverKey, uint64_t version) {
  serial_ = index.NextGridSerial();
  moverKey_ = moverKey;
  version_ = version;
  const int minX = index.MinX() - kMargin, minY = index.MinY() - kMargin;
  const int w = index.Width() + 2 * kMargin, h = index.Height() + 2 * kMargin;
  if (minX != minX_ || minY != minY_ || w != w_ || h != h_ || cost_.empty()) {
    minX_ = minX, minY_ = minY, w_ = w, h_ = h;
    cost_.assign(size_t(w) * size_t(h), 1);  // off the map: passable at cost 1
    for (int x = 0; x < w; ++x) cost_[size_t(x)] = cost_[size_t(h - 1) * size_t(w) + size_t(x)] = kEdge;
    for (int y = 0; y < h; ++y) cost_[size_t(y) * size_t(w)] = cost_[size_t(y) * size_t(w) + size_t(w - 1)] = kEdge;
  }
  // The map's box: each cell as the board holds it now (a hole in the map is off the map).
  const int bw = index.Width(), bh = index.Height();
  const std::vector<TerritoryData*>& cells = index.Cells();
  long passable = 0;
  // The cells lie scattered in memory: each is fetched a little ahead of its turn.
  constexpr size_t kAhead = 32;
  TerritoryData* const* const all = cells.data();
  const size_t total = cells.size();
  for (int y = 0; y < bh; ++y) {
    const size_t first = size_t(y) * size_t(bw);
    TerritoryData* const* row = all + first;
    uint8_t* out = cost_.data() + size_t(y + kMargin) * size_t(w_) + kMargin;
    for (int x = 0; x < bw; ++x) {
      if (first + size_t(x) + kAhead < total)
        if (const TerritoryData* ahead = all[first + size_t(x) + kAhead]) {
          // (What the rule of passage reads: the terrain, the city and the unit.)
          __builtin_prefetch(&ahead->territoryDataSO);
          __builtin_prefetch(&ahead->unit);
        }
      const TerritoryData* t = row[x];
      uint8_t c = 1;
      if (t) {
        if (!MayPass(*t, moverKey)) c = 0;
        else c = t->territoryDataSO ? uint8_t(t->territoryDataSO->terrainMoveCost) : 1;
      }
      out[x] = c;
      passable += c != 0;
    }
  }
  passableInBox_ = passable;

  // The areas, over the box with a margin of one (all off the map), inside a guard ring that no
  // flood crosses: the margin and everything it reaches is the endless outside, then each
  // remaining passable cell starts a closed area of its own.
  aMinX_ = index.MinX() - 1, aMinY_ = index.MinY() - 1;
  aW_ = bw + 2, aH_ = bh + 2;
  const int gw = aW_ + 2, gh = aH_ + 2;  // with the guard ring
  constexpr int32_t kUnseen = -2, kGuard = -3;
  work_.assign(size_t(gw) * size_t(gh), kGuard);
  for (int y = 0; y < aH_; ++y) {
    const uint8_t* in = cost_.data() + size_t(y + kMargin - 1) * size_t(w_) + size_t(kMargin - 1);
    int32_t* out = work_.data() + size_t(y + 1) * size_t(gw) + 1;
    for (int x = 0; x < aW_; ++x) out[x] = in[x] ? kUnseen : kBlocked;
  }
  sizes_.assign(1, 0);
  // Every cell is pushed at most once, so the stack never outgrows the grid.
  if (stack_.size() < work_.size()) stack_.resize(work_.size());
  int* const stack = stack_.data();
  int32_t* const work = work_.data();
  size_t top = 0;
  auto flood = [&](int32_t label) {
    long count = 0;
    while (top > 0) {
      const int k = stack[--top];
      ++count;
      int32_t* const p = work + k;
      if (p[1] == kUnseen) p[1] = label, stack[top++] = k + 1;
      if (p[-gw] == kUnseen) p[-gw] = label, stack[top++] = k - gw;
      if (p[-1] == kUnseen) p[-1] = label, stack[top++] = k - 1;
      if (p[gw] == kUnseen) p[gw] = label, stack[top++] = k + gw;
    }
    return count;
  };
  auto seed = [&](int k, int32_t label) {
    if (work[k] != kUnseen) return false;
    work[k] = label;
    stack[top++] = k;
    return true;
  };
  for (int x = 1; x <= aW_; ++x) {
    seed(gw + x, kOutside);
    seed(aH_ * gw + x, kOutside);
  }
  for (int y = 1; y <= aH_; ++y) {
    seed(y * gw + 1, kOutside);
    seed(y * gw + aW_, kOutside);
  }
  flood(kOutside);
  for (int y = 2; y < aH_; ++y) {
    for (int x = 2; x < aW_; ++x) {
      const int32_t label = int32_t(sizes_.size());
      if (!seed(y * gw + x, label)) continue;
      sizes_.push_back(flood(label));
    }
  }
  area_.resize(size_t(aW_) * size_t(aH_));
  for (int y = 0; y < aH_; ++y)
    std::copy_n(work_.data() + size_t(y + 1) * size_t(gw) + 1, aW_, area_.data() + size_t(y) * size_t(aW_));
}

bool AIPlayerGrid::SameAs(const AIPlayerGrid& o) const {
  return moverKey_ == o.moverKey_ && minX_ == o.minX_ && minY_ == o.minY_ && w_ == o.w_ && h_ == o.h_ &&
         cost_ == o.cost_ && area_ == o.area_ && sizes_ == o.sizes_;
}

int32_t AIPlayerGrid::AreaOf(const V3Int& c) const {
  if (c.z != 0) return kOutside;
  const long long dx = (long long)c.x - aMinX_, dy = (long long)c.y - aMinY_;
  if (dx < 0 || dy < 0 || dx >= aW_ || dy >= aH_) return kOutside;
  return area_[size_t(dy) * size_t(aW_) + size_t(dx)];
}

AIPlayerGrid::Reach AIPlayerGrid::Classify(const V3Int& start, const V3Int& target) const {
  // The areas are of the ground layer; a search from another layer is left to itself. A search
  // from the ground never steps off it, so a target on another layer (the unset cell, say) lies
  // outside every area the start reaches.
  if (start == target || start.z != 0) return Reach::Reachable;
  // The areas the search can spread into: the start's own, or, from a start it could not enter,
  // those of the neighbours it can.
  int32_t areas[4];
  int count = 0;
  const int32_t own = AreaOf(start);
  if (own != kBlocked) {
    areas[count++] = own;
  } else {
    V3Int around[4];
    AStarNeighbours(start, around);
    for (const V3Int& n : around) {
      const int32_t a = AreaOf(n);
      if (a != kBlocked && std::find(areas, areas + count, a) == areas + count) areas[count++] = a;
    }
  }
  const int32_t goal = target.z != 0 ? kBlocked : AreaOf(target);
  if (goal != kBlocked && std::find(areas, areas + count, goal) != areas + count) return Reach::Reachable;
  long expanded = own == kBlocked ? 1 : 0;  // an impassable start is still expanded once
  for (int i = 0; i < count; ++i) {
    if (areas[i] == kOutside) return Reach::TooManyExpansions;
    expanded += AreaSize(areas[i]);
  }
  return expanded > kAStarMaxIterations ? Reach::TooManyExpansions : Reach::OpenSetEmpty;
}

}  // namespace tx
