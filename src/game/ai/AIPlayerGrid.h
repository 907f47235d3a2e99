// One mover's view of the board for the computer players' path searches: what entering each
// cell costs (nothing where the mover's units cannot pass) over the map's box with a wide margin,
// and which connected area every cell belongs to. Cells off the map are passable at cost 1, and
// all of them that connect to the space beyond the map form one endless area.
#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "game/board/Passability.h"

namespace tx {

class AIMapIndex;
class Unit;

class AIPlayerGrid {
 public:
  // The cells around the map's box that the searches keep in arrays; farther cells are off the
  // map, passable at cost 1.
  static constexpr int kMargin = 128;
  // The mover key of a search with no unit: every unit on the board blocks it.
  static constexpr int kNoMover = tx::kNoMover;
  static constexpr int32_t kOutside = 0;  // the endless area off the map
  static constexpr int32_t kBlocked = -1;

  static int MoverKey(const Unit* mover);

  // Works everything out from the board as it is now, for the mover key; the index must be
  // fresh and flat.
  void Build(const AIMapIndex& index, int moverKey, uint64_t version);
  // The same answers as another grid (for the checks of the cached grids).
  bool SameAs(const AIPlayerGrid& other) const;

  int MoverKeyValue() const { return moverKey_; }
  uint64_t Version() const { return version_; }
  // Tells one working-out from every other of the match, in this grid or any other: what was
  // learnt from the grid holds while its serial is the same.
  uint64_t Serial() const { return serial_; }
  int MinX() const { return minX_; }
  int MinY() const { return minY_; }
  int Width() const { return w_; }
  int Height() const { return h_; }

  // The array entry of the cell, or −1 beyond the margin.
  long IndexOf(const V3Int& c) const {
    if (c.z != 0) return -1;
    const long long dx = (long long)c.x - minX_, dy = (long long)c.y - minY_;
    if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) return -1;
    return long(dy * w_ + dx);
  }
  // The entries on the array's outer ring hold kEdge: off the map (cost 1), and the last cells a
  // search inside the array may step on.
  static constexpr uint8_t kEdge = 255;
  // The raw entry: the cost of entering the cell, 0 where the mover cannot pass, kEdge on the
  // array's outer ring.
  uint8_t EntryAt(long k) const { return cost_[size_t(k)]; }
  const uint8_t* Entries() const { return cost_.data(); }
  // The cost of entering the cell of an array entry; 0 where the mover cannot pass.
  int CostAt(long k) const {
    const uint8_t v = cost_[size_t(k)];
    return v == kEdge ? 1 : v;
  }
  // The same for any cell.
  int Cost(const V3Int& c) const {
    const long k = IndexOf(c);
    return k < 0 ? 1 : CostAt(k);
  }
  bool Passable(const V3Int& c) const { return Cost(c) != 0; }
  // How many cells of the map's box the mover may enter.
  long PassableInBox() const { return passableInBox_; }

  // The connected area of a passable cell: kOutside for the endless area, kBlocked for a cell
  // the mover cannot enter.
  int32_t AreaOf(const V3Int& c) const;
  // The number of cells of a closed area.
  long AreaSize(int32_t area) const { return area > 0 && size_t(area) < sizes_.size() ? sizes_[size_t(area)] : 0; }

  // How a search from start to target ends without arriving, told from the areas alone: the
  // target outside everything the start reaches. A search that runs its open set empty expands
  // every cell it reaches, so a closed reach of more cells than the search's step limit ends at
  // the limit instead.
  enum class Reach { Reachable, OpenSetEmpty, TooManyExpansions };
  Reach Classify(const V3Int& start, const V3Int& target) const;

 private:
  int moverKey_ = kNoMover;
  uint64_t version_ = 0;
  uint64_t serial_ = 0;
  int minX_ = 0, minY_ = 0, w_ = 0, h_ = 0;
  std::vector<uint8_t> cost_;
  long passableInBox_ = 0;
  // Areas over the map's box with a margin of one cell (the margin is off the map).
  int aMinX_ = 0, aMinY_ = 0, aW_ = 0, aH_ = 0;
  std::vector<int32_t> area_;
  std::vector<long> sizes_;  // cells per closed area (entry 0 unused)
  std::vector<int32_t> work_;  // working memory of the floods
  std::vector<int> stack_;
};

}  // namespace tx
