// The one rule of passage: may a mover pass a cell? Enemy units, impassable terrain and every
// city block it; one's own units do not. A mover is named by its key: its owner's id, or
// kNoMover for a mover whom every unit blocks. Every search of the board asks here.
#pragma once
#include <climits>

#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"

namespace tx {

inline constexpr int kNoMover = INT_MIN;

inline int MoverKey(const Unit* mover) { return mover ? mover->playerID : kNoMover; }

inline bool MayPass(const TerritoryData& cell, int moverKey) {
  if (cell.unit && (moverKey == kNoMover || cell.unit->playerID != moverKey)) return false;
  return !cell.IsImpassable() && cell.city == nullptr;
}

}  // namespace tx
