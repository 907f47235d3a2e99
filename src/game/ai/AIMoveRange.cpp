// The computer players' movement range.
#include "game/ai/AIMoveRange.h"

#include <algorithm>

#include "game/ai/AIMapIndex.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/Passability.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

// Finds the cells a unit can end its move on by a breadth-first search over the map's flat array,
// and keeps each visited cell's parent so that a path can be read back. Compute must succeed
// before the queries mean anything. Cells are shared between the methods as row-by-row slots in
// the map's box, with -1 for a cell outside it.
long AIMoveRange::IndexOf(const V3Int& c) const {
  if (c.z != 0) return -1;
  const long long dx = (long long)c.x - minX_, dy = (long long)c.y - minY_;
  if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) return -1;
  // In a box 10 wide with its corner at (5, 2), cell (8, 4) gives 2 * 10 + 3 = 23.
  return long(dy * w_ + dx);
}

bool AIMoveRange::Compute(AIMapIndex& cellIndex, const Unit* unit) {
  cells_.clear();
  startK_ = -1;
  AIMapIndex* index = &cellIndex;
  index->Refresh();
  if (!index->Flat() || !unit) return false;
  const V3Int start = unit->currentGridPos;
  minX_ = index->MinX(), minY_ = index->MinY(), w_ = index->Width(), h_ = index->Height();
  const size_t box = size_t(w_) * size_t(h_);
  // A start off the ground cells of the box is left to the shared search.
  startK_ = IndexOf(start);
  if (startK_ < 0) return false;
  if (seen_.size() != box) {
    seen_.assign(box, 0);
    parent_.assign(box, -1);
    accepted_.assign(box, 0);
    generation_ = 0;
  }
  // A stamp counts only when it equals the current generation, so raising the number empties both
  // arrays without touching them. When it wraps to 0, old stamps could match again, hence the full
  // clear.
  if (++generation_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    std::fill(accepted_.begin(), accepted_.end(), 0u);
    generation_ = 1;
  }
  const uint32_t gen = generation_;
  TerritoryData* const* cells = index->Cells().data();
  const PlayerBoard* board = unit->match ? unit->match->Player(unit->playerID) : nullptr;
  const bool grasslandIsFree = board && board->CSTBuff;
  const int moveDist = unit->unitAttr.moveDist;
  const int owner = unit->playerID;
  // A cell off the box is off the map: nothing stands there, and the search never enters it.
  auto at = [&](long x, long y) -> TerritoryData* {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return nullptr;
    return cells[size_t(y) * size_t(w_) + size_t(x)];
  };
  auto enemyAt = [&](long x, long y) {
    const TerritoryData* t = at(x, y);
    return t && t->unit && t->unit->playerID != owner;
  };
  auto inEnemyZOC = [&](long x, long y) {
    return enemyAt(x + 1, y) || enemyAt(x, y - 1) || enemyAt(x - 1, y) || enemyAt(x, y + 1);
  };
  seen_[size_t(startK_)] = gen;
  parent_[size_t(startK_)] = int32_t(startK_);
  queue_.clear();
  queue_.push_back({int32_t(startK_), 0});
  // The queue grows inside this loop, so entries are read by index and copied out before any push
  // can move them.
  for (size_t head = 0; head < queue_.size(); ++head) {
    const long cur = queue_[head].first;
    const int c = queue_[head].second;
    const long cx = cur % w_, cy = cur / w_;
    const long around[4][2] = {{cx + 1, cy}, {cx, cy - 1}, {cx - 1, cy}, {cx, cy + 1}};
    for (const auto& n : around) {
      TerritoryData* t = at(n[0], n[1]);
      // Off the map: passable, but there is no cell to stand on.
      if (!t) continue;
      const long k = n[1] * w_ + n[0];
      if (seen_[size_t(k)] == gen) continue;
      if (!MayPass(*t, owner)) continue;
      if (!t->territoryDataSO) continue;
      int step = t->territoryDataSO->terrainMoveCost;
      if (grasslandIsFree && t->territoryDataSO->territoryType == TerritoryType::草原) step = 0;
      // Too dear by this route; left unvisited so that another route may still reach it.
      if (int64_t(c) + step > moveDist) continue;
      // The first affordable route settles the cell; a cheaper one found later changes neither its
      // cost nor its parent.
      seen_[size_t(k)] = gen;
      parent_[size_t(k)] = int32_t(cur);
      // An occupied cell can be crossed but is not a place to stop.
      if (!t->unit) {
        accepted_[size_t(k)] = gen;
        cells_.push_back(CellAt(k));
      }
      // A cell beside another player's unit may be entered, but the search goes no further from
      // it. The start is queued without this test, so a unit already beside an enemy can still
      // leave.
      if (!inEnemyZOC(n[0], n[1])) queue_.push_back({int32_t(k), c + step});
    }
  }
  return true;
}

bool AIMoveRange::Contains(V3Int cell) const {
  const long k = IndexOf(cell);
  // The start is never stamped as accepted, so it is not contained.
  return k >= 0 && accepted_[size_t(k)] == generation_;
}

std::vector<V3Int> AIMoveRange::PathTo(V3Int target) const {
  std::vector<V3Int> path;
  const long k = IndexOf(target);
  // This tests visited, not accepted, so a crossed occupied cell also yields a path.
  if (k < 0 || seen_[size_t(k)] != generation_) return path;
  for (long cur = k; cur != startK_ && parent_[size_t(cur)] != cur; cur = parent_[size_t(cur)]) path.push_back(CellAt(cur));
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace tx
