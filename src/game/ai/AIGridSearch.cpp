// The computer players' long search over a mover's grid, and its verdicts past its end.
//
// The search. A cell is its array entry, its neighbours the entries beside it, its cost a byte,
// and the per-cell state lives in one record per entry (a stamp tells this search's records from
// older ones). The open set is kept in buckets by f, each a bit set of slots: the estimate never
// overstates a step, so the f taken out never decreases and never lies more than the dearest
// step (255) below any f put in, so 256 buckets used round and round hold every f in play; the
// lowest slot of the lowest bucket is what the ordered open set would hand out next. An entry is
// current when its slot's holder is still open with that f; others are dropped as they are met.
//
// The verdicts. Every step costs at least 1 and the estimate (the distance to the target) changes
// by at most one per step, so the search closes each cell with its exact cost g*, and takes its
// cells out in levels of f = g + (distance to its target) that never fall. For a search from the
// same start to another cell c, with C the cost of its cheapest path:
// - every reachable cell with g* + |n − c| < C is taken out before c (while it is not, some open
//   cell on its cheapest path has an f below C, and c's f is never below C);
// - no cell with g* + |n − c| > C is taken out before c.
// That search takes cells out until it meets c or has closed 10,000: at least 10,000 cells below
// C mean it runs out of steps, at most 10,000 cells up to C (c among them) mean it arrives. Both
// counts come from the cells closed here: c lies d = |c − target| from this search's target, so
// the two f of a cell differ by at most d; the levels below C − d count for certain, those from
// C + d on never, and the 2d levels in between are counted cell by cell. Where neither count
// decides, the order among the cells of the level C decides, and the search has to run.
#include "game/ai/AIGridSearch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "game/ai/AIPlayerGrid.h"

namespace tx {

namespace {

// Beyond this the float arithmetic of the plain search would no longer be exact.
constexpr int64_t kMaxF = int64_t(1) << 23;
// Past its end the search closes at most this many cells; beyond it the verdict is left open.
constexpr long kMaxClosed = 6 * long(kAStarMaxIterations);

}  // namespace

void AIGridSearch::Prepare(size_t cells) {
  if (mark_.size() != cells) {
    mark_.assign(cells, 0);
    node_.assign(cells, Node{});
    epoch_ = 0;
  }
  if (++epoch_ == 64) {
    std::fill(mark_.begin(), mark_.end(), uint8_t(0));
    epoch_ = 1;
  }
  if (wordsPerBucket_ == 0) Widen(4);
  if (++generation_ == 0) {
    std::fill(bucketStamp_.begin(), bucketStamp_.end(), 0u);
    generation_ = 1;
  }
}

// Room for more slots in every bucket, keeping what the buckets hold.
void AIGridSearch::Widen(size_t words) {
  words = std::max(words, 2 * wordsPerBucket_);
  std::vector<uint64_t> wider(kBuckets * words, 0);
  for (size_t b = 0; b < kBuckets; ++b)
    std::copy_n(bits_.begin() + long(b * wordsPerBucket_), wordsPerBucket_, wider.begin() + long(b * words));
  bits_ = std::move(wider);
  wordsPerBucket_ = words;
}

void AIGridSearch::ReachLevel(int64_t level) {
  while (levelDone_ < level) {
    levelEnd_.push_back(int32_t(closed_.size()));
    ++levelDone_;
  }
}

// The search's loop: take the next cell out, close it, open or improve its neighbours. The
// search proper stops at its target, after its last step, on an empty open set, or where a step
// would leave the array; past the end it stops once the level `lastLevel` is complete (and a
// step beyond the array only caps the levels that can be trusted). The state of the open set
// is held in locals while the loop runs.
template <bool kPastTheEnd>
AIGridSearch::Stop AIGridSearch::Loop(long targetK, int64_t lastLevel) {
  Node* const node = node_.data();
  uint8_t* const mark = mark_.data();
  const uint8_t* const entries = entries_;
  const uint8_t openMark = uint8_t(epoch_ << 2 | kOpen), closedMark = uint8_t(epoch_ << 2 | kClosed);
  const long w = w_;
  const uint32_t gen = generation_;
  int64_t fCur = fCur_;
  int32_t openCount = openCount_, nextSlot = nextSlot_;
  Stop stop = Stop::Level;

  // Marks (f, slot) in the bucket of f.
  auto markIn = [&](int64_t f, int32_t slot) {
    const size_t b = size_t(f) & (kBuckets - 1);
    const size_t word = size_t(slot) >> 6;
    if (word >= wordsPerBucket_) [[unlikely]]
      Widen(word + 1);
    uint64_t* bits = bits_.data() + b * wordsPerBucket_;
    if (bucketStamp_[b] != gen) {
      bucketStamp_[b] = gen;
      std::fill_n(bits, wordsPerBucket_, 0);
      low_[b] = uint32_t(word);
    } else if (word < low_[b]) {
      low_[b] = uint32_t(word);
    }
    bits[word] |= uint64_t(1) << (slot & 63);
  };
  for (;;) {
    if constexpr (!kPastTheEnd) {
      if (long(closed_.size()) == kAStarMaxIterations) {
        stop = Stop::OutOfSteps;
        break;
      }
    } else {
      if (openCount == 0) break;
    }
    // The open cell the ordered open set hands out next: the lowest slot of the lowest bucket
    // whose holder is still open with that f.
    long cur = -1;
    for (;; ++fCur) {
      const size_t b = size_t(fCur) & (kBuckets - 1);
      if (bucketStamp_[b] != gen) continue;
      uint64_t* words = bits_.data() + b * wordsPerBucket_;
      for (size_t wd = low_[b]; wd < wordsPerBucket_; ++wd) {
        while (uint64_t bitsHere = words[wd]) {
          const size_t slot = wd * 64 + size_t(__builtin_ctzll(bitsHere));
          if (slot < size_t(nextSlot)) {
            const Holder& hd = holder_[slot];
            if (hd.cell >= 0 && hd.f == fCur) {
              low_[b] = uint32_t(wd);
              cur = hd.cell;
              goto found;
            }
          }
          words[wd] = bitsHere & (bitsHere - 1);  // an entry left behind by a change: dropped
        }
      }
      bucketStamp_[b] = 0;  // empty now
    }
  found:
    if constexpr (kPastTheEnd) {
      if (fCur > lastLevel) break;
    }
    if (levelDone_ < fCur) ReachLevel(fCur);
    if constexpr (!kPastTheEnd) {
      if (cur == targetK) {
        stop = Stop::Target;
        break;
      }
    }
    // Close the cell and free its slot.
    mark[cur] = closedMark;
    const int32_t freed = node[cur].slot;
    if (--openCount == 0) {
      nextSlot = 0;
      freeSlots_.clear();
    } else {
      freeSlots_.push_back(freed);
      holder_[size_t(freed)].cell = -1;
    }
    const int32_t gCur = node[cur].g;
    // The row and the column (entries stay below 2^30, and the multiplier divides them exactly).
    const uint32_t row = uint32_t((uint64_t(cur) * divMul_) >> divShift_);
    const uint32_t column = uint32_t(cur) - row * uint32_t(w);
    closed_.push_back(Closed{minX_ + int32_t(column), minY_ + int32_t(row), gCur});
    const long long ex = minX_ + (long long)column - tx_, ey = minY_ + (long long)row - ty_;
    // The estimate at each neighbour (+x, −y, −x, +y): one step more or less than here, as the
    // step leads away from the target or towards it.
    const int64_t hCur = fCur - gCur;
    const int64_t h[4] = {hCur + 1 - 2 * (ex < 0), hCur + 1 - 2 * (ey > 0), hCur + 1 - 2 * (ex > 0),
                          hCur + 1 - 2 * (ey < 0)};
    const long step[4] = {1, -w, -1, w};
    bool leaves = false;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
      const long n = cur + step[i];
      const uint8_t m = mark[n];
      if (m == closedMark) continue;
      const uint8_t entry = entries[n];
      if (entry == 0) {
        mark[n] = closedMark;
        continue;
      }
      if (entry == AIPlayerGrid::kEdge) [[unlikely]] {
        if constexpr (!kPastTheEnd) {
          leaves = true;  // the next step may leave the array
          break;
        } else {
          // A walk through the cells beyond reaches no level below this one's.
          cap_ = std::min<int64_t>(cap_, gCur + 1 + h[i]);
          continue;
        }
      }
      Node& c = node[n];
      const int32_t tentative = gCur + entry;
      const bool open = m == openMark;
      if (open && !(tentative < c.g)) continue;
      const int64_t fn = tentative + h[i];
      if (!(fn < kMaxF)) [[unlikely]] {
        if constexpr (!kPastTheEnd) {
          leaves = true;
          break;
        } else {
          cap_ = std::min(cap_, fn);
          continue;
        }
      }
      c.parent = int32_t(cur);
      c.g = tentative;
      int32_t slot;
      if (open) {
        slot = c.slot;
      } else {
        // A new member takes the most recently vacated slot, else the next unused one.
        if (!freeSlots_.empty()) {
          slot = freeSlots_.back();
          freeSlots_.pop_back();
        } else {
          slot = nextSlot++;
          if (size_t(slot) >= holder_.size()) [[unlikely]]
            holder_.resize(2 * holder_.size() + 64);
        }
        c.slot = slot;
        mark[n] = openMark;
        ++openCount;
      }
      holder_[size_t(slot)] = Holder{int32_t(n), int32_t(fn)};
      markIn(fn, slot);
    }
    if (leaves) {
      stop = Stop::Leaves;
      break;
    }
    if constexpr (!kPastTheEnd) {
      if (openCount == 0) {
        stop = Stop::Empty;
        break;
      }
    }
  }
  fCur_ = fCur;
  openCount_ = openCount;
  nextSlot_ = nextSlot;
  return stop;
}

std::optional<AStarResult> AIGridSearch::Run(const AIPlayerGrid& grid, const V3Int& start, const V3Int& target) {
  grid_ = nullptr;
  const long startK = grid.IndexOf(start);
  const long cells = long(grid.Width()) * long(grid.Height());
  if (startK < 0 || cells >= (1L << 30)) return std::nullopt;
  if (grid.EntryAt(startK) == AIPlayerGrid::kEdge) return std::nullopt;
  Prepare(size_t(cells));
  w_ = grid.Width();
  minX_ = grid.MinX(), minY_ = grid.MinY();
  entries_ = grid.Entries();
  // k / w as (k · divMul_) >> divShift_, exact for every k below 2^30.
  divShift_ = 30;
  while ((1L << (divShift_ - 30)) < w_) ++divShift_;
  divMul_ = ((uint64_t(1) << divShift_) + uint64_t(w_) - 1) / uint64_t(w_);
  // The target's entry, or −1 when it is not a ground cell of the array (never reached then).
  const long targetK = grid.IndexOf(target);
  tx_ = target.x, ty_ = target.y;
  freeSlots_.clear();
  if (holder_.empty()) holder_.resize(1024);
  closed_.clear();
  levelEnd_.clear();
  cap_ = INT64_MAX;
  exhausted_ = false;

  const int64_t fStart = std::llabs(start.x - tx_) + std::llabs(start.y - ty_);
  if (!(fStart < kMaxF)) return std::nullopt;
  base_ = levelDone_ = fStart;
  // The start joins the empty open set in slot 0.
  Node& first = node_[size_t(startK)];
  first.g = 0;
  first.parent = -1;
  first.slot = 0;
  mark_[size_t(startK)] = uint8_t(epoch_ << 2 | kOpen);
  holder_[0] = Holder{int32_t(startK), int32_t(fStart)};
  nextSlot_ = 1, openCount_ = 1;
  fCur_ = fStart;
  {
    const size_t b = size_t(fStart) & (kBuckets - 1);
    bucketStamp_[b] = generation_;
    std::fill_n(bits_.data() + b * wordsPerBucket_, wordsPerBucket_, 0);
    low_[b] = 0;
    bits_[b * wordsPerBucket_] |= 1;
  }
  const Stop stop = Loop<false>(targetK, 0);
  if (stop == Stop::Leaves) return std::nullopt;
  // What the search knows stays usable past its end.
  grid_ = &grid;
  serial_ = grid.Serial();
  start_ = start;
  target_ = target;
  switch (stop) {
    case Stop::OutOfSteps:
      return AStarResult{AStarOutcome::TooManyExpansions, {}};
    case Stop::Empty:
      exhausted_ = true;
      return AStarResult{AStarOutcome::OpenSetEmpty, {}};
    default: {
      AStarResult found{AStarOutcome::Found, {}};
      const Node* node = node_.data();
      for (long k = targetK; node[k].parent >= 0; k = node[k].parent)
        found.path.emplace_back(minX_ + int(k % w_), minY_ + int(k / w_), 0);
      std::reverse(found.path.begin(), found.path.end());
      return found;
    }
  }
}

bool AIGridSearch::Ran(const AIPlayerGrid& grid, const V3Int& start, const V3Int& target) const {
  return Serves(grid, start) && target_ == target;
}

bool AIGridSearch::Serves(const AIPlayerGrid& grid, const V3Int& start) const {
  return grid_ == &grid && serial_ == grid.Serial() && start_ == start;
}

bool AIGridSearch::ExtendOne() {
  if (!grid_ || levelDone_ >= cap_ || levelDone_ >= kMaxF) return false;
  if (!exhausted_) {
    if (long(closed_.size()) >= kMaxClosed) return false;
    Loop<true>(-1, levelDone_);
    if (openCount_ == 0) exhausted_ = true;
  }
  // (Once every reachable cell is closed, the levels beyond are complete and empty.)
  levelEnd_.push_back(int32_t(closed_.size()));
  ++levelDone_;
  return true;
}

int64_t AIGridSearch::TrustedBelow() const { return std::min(levelDone_, cap_); }

long AIGridSearch::Below(int64_t level) const {
  const int64_t i = level - base_;
  if (i <= 0) return 0;
  return levelEnd_[size_t(i - 1)];
}

long AIGridSearch::CountInLevels(int64_t from, int64_t to, int x, int y, int64_t bound, bool orEqual) const {
  from = std::max(from, base_);
  if (to <= from) return 0;
  const long a = Below(from), b = Below(to);
  long n = 0;
  for (long i = a; i < b; ++i) {
    const Closed& s = closed_[size_t(i)];
    const int64_t f = int64_t(s.g) + std::llabs(int64_t(s.x) - x) + std::llabs(int64_t(s.y) - y);
    n += orEqual ? f <= bound : f < bound;
  }
  return n;
}

AIGridSearch::Verdict AIGridSearch::Judge(const V3Int& cell) {
  if (!grid_ || cell.z != 0 || cell == start_) return Verdict::Unknown;
  const long kc = grid_->IndexOf(cell);
  if (kc < 0 || entries_[kc] == 0 || entries_[kc] == AIPlayerGrid::kEdge) return Verdict::Unknown;
  const int64_t d = std::llabs(int64_t(cell.x) - tx_) + std::llabs(int64_t(cell.y) - ty_);
  constexpr long kLimit = kAStarMaxIterations;
  for (;;) {
    const int64_t trusted = TrustedBelow();
    if (mark_[size_t(kc)] == uint8_t(epoch_ << 2 | kClosed) && node_[size_t(kc)].g + d < trusted) {
      // The cell's cheapest path costs exactly C, and every level below C + d is complete.
      const int64_t c = node_[size_t(kc)].g;
      const long below = Below(c - d) + CountInLevels(c - d, c + d, cell.x, cell.y, c, false);
      if (below >= kLimit) return Verdict::TooManyExpansions;
      // The cells up to C need the level C + d as well.
      while (TrustedBelow() <= c + d)
        if (!ExtendOne()) return Verdict::Unknown;
      const long upTo = Below(c - d + 1) + CountInLevels(c - d + 1, c + d + 1, cell.x, cell.y, c, true);
      return upTo <= kLimit ? Verdict::Arrives : Verdict::Unknown;
    }
    // Not closed on a trusted level: its path costs at least trusted − d, so every cell of the
    // levels below trusted − 2d lies below that.
    if (Below(std::max(base_, trusted - 2 * d)) >= kLimit) return Verdict::TooManyExpansions;
    if (exhausted_ || !ExtendOne()) return Verdict::Unknown;
  }
}

}  // namespace tx
