// The long path search over orthogonal steps, written once for any grid that can tell whether a
// cell may be passed and what entering it costs. The open set is ordered by (f, slot): a node
// keeps the slot it was given when it joined the open set, the most recently vacated slot is
// handed out first, and the numbering starts afresh whenever the open set runs empty. Among
// nodes of equal f the one in the earliest slot is expanded first.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "core/types.h"

namespace tx {

enum class AStarOutcome { Found, OpenSetEmpty, TooManyExpansions };

struct AStarResult {
  AStarOutcome outcome = AStarOutcome::OpenSetEmpty;
  std::vector<V3Int> path;  // the steps after the start, target last (only when Found)
};

inline constexpr int kAStarMaxIterations = 10000;

inline float AStarHeuristic(const V3Int& a, const V3Int& b) {
  return static_cast<float>((a.x > b.x ? a.x - b.x : b.x - a.x) + (a.y > b.y ? a.y - b.y : b.y - a.y));
}

// The four edge neighbours in the grid's fixed order: +x, -y, -x, +y (z = 0).
inline void AStarNeighbours(const V3Int& c, V3Int out[4]) {
  out[0] = V3Int(c.x + 1, c.y, 0);
  out[1] = V3Int(c.x, c.y - 1, 0);
  out[2] = V3Int(c.x - 1, c.y, 0);
  out[3] = V3Int(c.x, c.y + 1, 0);
}

namespace astar_detail {

// Cell → node index, kept in 16 × 16 blocks of cells found through a small open-addressing
// table; neighbouring cells almost always share a block, so most look-ups are one array read.
class CellIndex {
 public:
  static constexpr int kShift = 4;
  static constexpr int kSide = 1 << kShift;
  CellIndex() { ResetTable(256); }
  // The node index of the cell, or -1.
  int32_t Find(const V3Int& c) {
    int32_t* block = Block(c, false);
    return block ? block[Offset(c)] : -1;
  }
  void Insert(const V3Int& c, int32_t index) { Block(c, true)[Offset(c)] = index; }

 private:
  struct Slot {
    V3Int key;
    int32_t block = -1;
  };
  static int Offset(const V3Int& c) { return ((c.y & (kSide - 1)) << kShift) | (c.x & (kSide - 1)); }
  static V3Int KeyOf(const V3Int& c) { return V3Int(c.x >> kShift, c.y >> kShift, c.z); }
  static uint32_t Hash(const V3Int& k) {
    uint64_t h = uint64_t(uint32_t(k.x)) * 0x9E3779B97F4A7C15ULL;
    h ^= (uint64_t(uint32_t(k.y)) + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
    h ^= uint64_t(uint32_t(k.z)) * 0x165667B19E3779F9ULL;
    h ^= h >> 29;
    return uint32_t(h ^ (h >> 32));
  }
  int32_t* Block(const V3Int& c, bool create) {
    const V3Int key = KeyOf(c);
    if (lastBlock_ >= 0 && key == lastKey_) return &cells_[size_t(lastBlock_) * kSide * kSide];
    uint32_t i = Hash(key) & mask_;
    for (;; i = (i + 1) & mask_) {
      if (table_[i].block < 0) break;
      if (table_[i].key == key) {
        lastKey_ = key;
        lastBlock_ = table_[i].block;
        return &cells_[size_t(lastBlock_) * kSide * kSide];
      }
    }
    if (!create) return nullptr;
    const int32_t b = blocks_++;
    cells_.resize(size_t(blocks_) * kSide * kSide, -1);
    table_[i] = Slot{key, b};
    if (size_t(blocks_) * 2 > table_.size()) Grow();
    lastKey_ = key;
    lastBlock_ = b;
    return &cells_[size_t(b) * kSide * kSide];
  }
  void ResetTable(size_t capacity) {
    table_.assign(capacity, Slot{});
    mask_ = uint32_t(capacity - 1);
  }
  void Grow() {
    std::vector<Slot> old = std::move(table_);
    ResetTable(old.size() * 2);
    for (const Slot& s : old)
      if (s.block >= 0) {
        uint32_t i = Hash(s.key) & mask_;
        while (table_[i].block >= 0) i = (i + 1) & mask_;
        table_[i] = s;
      }
  }
  std::vector<Slot> table_;
  std::vector<int32_t> cells_;
  uint32_t mask_ = 0;
  int32_t blocks_ = 0;
  V3Int lastKey_;
  int32_t lastBlock_ = -1;
};

}  // namespace astar_detail

// Grid needs `bool Passable(const V3Int&) const` and `int MoveCost(const V3Int&) const`; a grid
// that can answer both with one look-up offers `void Probe(const V3Int&, bool& passable,
// int& cost) const` as well. Each cell is asked once per search.
template <class Grid>
AStarResult AStarSearch(const Grid& grid, const V3Int& start, const V3Int& target) {
  enum : uint8_t { kNone = 0, kOpen = 1, kClosed = 2 };
  struct Node {
    V3Int cell;
    float g;
    float f;
    int32_t parent;  // -1 for none
    int32_t slot;
    int32_t cost;    // entering the cell
    uint8_t state;
    bool passable;
  };
  struct Entry {
    float f;
    int32_t slot;
    int32_t node;
  };
  // Min-heap order: lower f first, then the earlier slot.
  auto after = [](const Entry& a, const Entry& b) {
    return a.f != b.f ? a.f > b.f : a.slot > b.slot;
  };

  std::vector<Node> nodes;
  nodes.reserve(1024);
  astar_detail::CellIndex index;
  std::vector<Entry> heap;
  std::vector<int32_t> freeSlots;
  int32_t nextSlot = 0;
  int32_t openCount = 0;

  auto push = [&](const Entry& e) {
    heap.push_back(e);
    size_t i = heap.size() - 1;
    while (i > 0) {
      size_t p = (i - 1) / 2;
      if (!after(heap[p], heap[i])) break;
      std::swap(heap[p], heap[i]);
      i = p;
    }
  };
  auto pop = [&]() {
    heap[0] = heap.back();
    heap.pop_back();
    size_t i = 0, n = heap.size();
    for (;;) {
      size_t l = 2 * i + 1, r = l + 1, m = i;
      if (l < n && after(heap[m], heap[l])) m = l;
      if (r < n && after(heap[m], heap[r])) m = r;
      if (m == i) break;
      std::swap(heap[m], heap[i]);
      i = m;
    }
  };
  auto addToOpen = [&](int32_t ni) {
    int32_t slot;
    if (!freeSlots.empty()) {
      slot = freeSlots.back();
      freeSlots.pop_back();
    } else {
      slot = nextSlot++;
    }
    nodes[ni].slot = slot;
    nodes[ni].state = kOpen;
    ++openCount;
    push(Entry{nodes[ni].f, slot, ni});
  };
  auto nodeOf = [&](const V3Int& c) -> int32_t {
    int32_t i = index.Find(c);
    if (i >= 0) return i;
    i = int32_t(nodes.size());
    Node n{c, std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), -1, -1, 1, kNone, true};
    if constexpr (requires(bool& p, int& k) { grid.Probe(c, p, k); }) {
      grid.Probe(c, n.passable, n.cost);
    } else {
      n.passable = grid.Passable(c);
      n.cost = n.passable ? grid.MoveCost(c) : 1;
    }
    nodes.push_back(n);
    index.Insert(c, i);
    return i;
  };

  int32_t startNode = nodeOf(start);
  nodes[startNode].g = 0;
  nodes[startNode].f = AStarHeuristic(start, target);
  addToOpen(startNode);

  int expansions = 0;
  V3Int around[4];
  for (;;) {
    if (expansions == kAStarMaxIterations) return {AStarOutcome::TooManyExpansions, {}};
    // Drop entries left behind by nodes that were closed or given a lower f since.
    while (true) {
      const Entry& top = heap.front();
      const Node& n = nodes[top.node];
      if (n.state == kOpen && n.slot == top.slot && n.f == top.f) break;
      pop();
    }
    const int32_t cur = heap.front().node;
    if (nodes[cur].cell == target) {
      AStarResult found{AStarOutcome::Found, {}};
      for (int32_t i = cur; nodes[i].parent >= 0; i = nodes[i].parent) found.path.push_back(nodes[i].cell);
      std::vector<V3Int> reversed(found.path.rbegin(), found.path.rend());
      found.path = std::move(reversed);
      return found;
    }
    pop();
    nodes[cur].state = kClosed;
    --openCount;
    if (openCount == 0) {
      // An empty open set forgets its slots; everything left in the heap is stale.
      nextSlot = 0;
      freeSlots.clear();
      heap.clear();
    } else {
      freeSlots.push_back(nodes[cur].slot);
    }
    ++expansions;

    AStarNeighbours(nodes[cur].cell, around);
    for (const V3Int& n : around) {
      const int32_t ni = nodeOf(n);
      if (nodes[ni].state == kClosed) continue;
      if (!nodes[ni].passable) {
        // Open nodes were passable when they joined, so only new cells get here.
        nodes[ni].state = kClosed;
        continue;
      }
      const float tentative = nodes[cur].g + static_cast<float>(nodes[ni].cost);
      if (nodes[ni].state == kOpen && !(tentative < nodes[ni].g)) continue;
      nodes[ni].parent = cur;
      nodes[ni].g = tentative;
      nodes[ni].f = tentative + AStarHeuristic(n, target);
      if (nodes[ni].state == kOpen) push(Entry{nodes[ni].f, nodes[ni].slot, ni});
      else addToOpen(ni);
    }
    if (openCount == 0) return {AStarOutcome::OpenSetEmpty, {}};
  }
}

}  // namespace tx
