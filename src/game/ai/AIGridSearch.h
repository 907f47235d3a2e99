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
  static constexpr size_t kBuckets = 256;
  // What the search keeps of a cell it has met, eight bytes a cell: its cost so far, and a tag
  // of this search's number, whether the cell is open or closed, the step it was reached by
  // and, while it is open, its slot. A tag of an older search's number means not met yet.
  struct Cell {
    uint32_t tag = 0;
    int32_t g = 0;
  };
  static constexpr int kSlotBits = 18, kDirShift = kSlotBits, kKeyShift = kSlotBits + 2;
  static constexpr uint32_t kSlotMask = (uint32_t(1) << kSlotBits) - 1;
  static constexpr uint32_t kMaxSlots = uint32_t(1) << kSlotBits;
  static constexpr uint32_t kOpen = 1, kClosed = 2;
  static constexpr uint32_t kMaxStamp = (uint32_t(1) << (32 - kKeyShift - 2)) - 1;
  uint32_t Key(uint32_t state) const { return stamp_ << 2 | state; }
  bool IsClosed(long k) const { return cell_[size_t(k)].tag >> kKeyShift == Key(kClosed); }
  struct Closed {
    int32_t x, y, g;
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
  std::vector<Cell> cell_;
  uint32_t stamp_ = 0;
  std::array<uint32_t, kBuckets> bucketStamp_{};
  std::array<uint32_t, kBuckets> low_{};  // the lowest word of a bucket that may hold a bit
  // Each bucket's bit set of slots: a bit is set exactly while its slot's cell is open with the
  // bucket's f.
  std::vector<uint64_t> bits_;
  size_t wordsPerBucket_ = 0;
  std::vector<int32_t> slotCell_;  // by slot: the open cell that holds it
  std::vector<int32_t> freeSlots_;  // the vacated slots, most recent last
  int32_t freeCount_ = 0;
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
  bool full_ = false;              // past the end, the open cells outgrew the slots
};

// The two grid searches of one line of approach searches: the one that runs next, and the one
// kept for its verdicts; keeping the next one swaps them.
class AISearchPair {
 public:
  AIGridSearch& Next() { return search_[next_]; }
  AIGridSearch& Kept() { return search_[1 - next_]; }
  void KeepNext() { next_ = 1 - next_; }

 private:
  AIGridSearch search_[2];
  int next_ = 0;
};

}  // namespace tx
