// The computer players' long search over one mover's grid: step for step the search of
// AStarSearch (the same open-set order, slots and tie-breaks), with the cells as array entries.
// Once it has ended it can go on past its end: every cell it closes carries the exact cost of
// the cheapest walk from the start, and from those costs it tells how a search from the same
// start to another cell nearby would end, without running that search.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/types.h"
#include "game/tool/辅助算法/AStarSearch.h"

namespace tx {

class AIPlayerGrid;

class AIGridSearch {
 public:
  enum class Verdict { Unknown, Arrives, TooManyExpansions };

  // The search from start to target over the grid, or none when it would step onto the
  // array's outer ring or its numbers would outgrow the plain search's exact arithmetic (the
  // caller then asks AStarSearch, which answers the same afresh).
  std::optional<AStarResult> Run(const AIPlayerGrid& grid, const V3Int& start, const V3Int& target);

  // The last search ran from `start` to `target` over this grid as it is now and can go on.
  bool Ran(const AIPlayerGrid& grid, const V3Int& start, const V3Int& target) const;
  // The same start and grid, whatever the target.
  bool Serves(const AIPlayerGrid& grid, const V3Int& start) const;

  // How a search from the same start over the same grid to `cell` ends: it arrives within its
  // step limit (silently), it runs out of steps, or that is not known (then it has to run). The
  // search goes on past its end as far as the verdict needs.
  Verdict Judge(const V3Int& cell);

  // The cells closed so far, the search's own and those closed since.
  long ClosedCount() const { return long(closed_.size()); }

 private:
  enum : uint8_t { kNone = 0, kOpen = 1, kClosed = 2 };
  static constexpr size_t kBuckets = 256;
  // What the search keeps of a cell it has met: its cost so far, its slot while open, and the
  // entry it was reached from. Whether it is open or closed is kept apart, one byte a cell
  // (this search's number in the upper six bits tells its marks from older ones), so that the
  // cells the search only looks at stay in a small array.
  struct Node {
    int32_t g = 0, slot = -1, parent = -1;
  };
  struct Closed {
    int32_t x, y, g;
  };
  // Each slot's open cell (−1 while the slot is free) and that cell's f: an entry of the buckets
  // is current when its slot's holder has the bucket's f.
  struct Holder {
    int32_t cell = -1;
    int32_t f = 0;
  };
  // How the loop stopped: at the target, out of steps, with an empty open set, where a step
  // would leave the array (or the exact arithmetic), or past the end with its level complete.
  enum class Stop { Target, OutOfSteps, Empty, Leaves, Level };

  void Prepare(size_t cells);
  void Widen(size_t words);
  template <bool kPastTheEnd>
  Stop Loop(long targetK, int64_t lastLevel);
  // The levels of f below `level` are all complete once a cell of that level is taken out.
  void ReachLevel(int64_t level);
  // Past the end: closes every cell of the next incomplete level; false when it cannot.
  bool ExtendOne();
  int64_t TrustedBelow() const;
  long Below(int64_t level) const;
  long CountInLevels(int64_t from, int64_t to, int x, int y, int64_t bound, bool orEqual) const;

  // The search.
  std::vector<uint8_t> mark_;
  std::vector<Node> node_;
  uint8_t epoch_ = 0;
  std::array<uint32_t, kBuckets> bucketStamp_{};
  std::array<uint32_t, kBuckets> low_{};  // the lowest word of a bucket that may hold a bit
  std::vector<uint64_t> bits_;
  size_t wordsPerBucket_ = 0;
  std::vector<int32_t> freeSlots_;
  std::vector<Holder> holder_;  // by slot; the slots below nextSlot_ are in use or free
  uint32_t generation_ = 0;  // of the buckets
  int32_t nextSlot_ = 0, openCount_ = 0;
  int64_t fCur_ = 0;  // the f of the lowest bucket that may hold an entry
  const uint8_t* entries_ = nullptr;
  int w_ = 0, minX_ = 0, minY_ = 0;
  uint64_t divMul_ = 1;
  int divShift_ = 30;
  long long tx_ = 0, ty_ = 0;  // the target

  // What it knows once it has ended.
  const AIPlayerGrid* grid_ = nullptr;  // null when the last search cannot go on
  uint64_t serial_ = 0;
  V3Int start_, target_;
  std::vector<Closed> closed_;    // in the order closed (f never falls)
  std::vector<int32_t> levelEnd_;  // closed_.size() at the end of each level from base_
  int64_t base_ = 0;               // the start's level
  int64_t levelDone_ = 0;          // every level below this is complete
  int64_t cap_ = INT64_MAX;        // levels from here on may lean on cells beyond the array
  bool exhausted_ = false;         // the open set ran empty: every reachable cell is closed
};

}  // namespace tx
