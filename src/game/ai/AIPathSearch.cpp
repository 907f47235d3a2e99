// The computer players' long path search.
#include "game/ai/AIPathSearch.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/log.h"
#include "game/ai/AIMapIndex.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/tool/辅助算法/AStarFindPath.h"
#include "game/tool/辅助算法/AStarSearch.h"

namespace tx {

namespace {

// The board as the search sees it for one unit: passable and cost exactly as
// FindPathSupMethod::IsPositionPassable and GridMapManager::GetTerritoryMoveCostFromV3Int say.
struct IndexedGrid {
  AIMapIndex* index;
  const Unit* unit;
  bool Passable(const V3Int& cell) const {
    TerritoryData* t = index->Find(cell);
    if (!t) return true;
    if (t->unit && (!unit || t->unit->playerID != unit->playerID)) return false;
    if (t->IsImpassable()) return false;
    return t->city == nullptr;
  }
  int MoveCost(const V3Int& cell) const {
    const TerritoryData* t = index->Find(cell);
    if (!t || !t->territoryDataSO) return 1;
    return t->territoryDataSO->terrainMoveCost;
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
  if (!grid.index->Find(target) || !grid.Passable(target)) return Sealed::No;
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
      if (!grid.index->Find(n) || seen.size() >= kPocketLimit) return Sealed::No;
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
      if (!grid.index->Find(n)) return Sealed::TargetOnly;
      visited.insert(n);
      queue.push_back(n);
    }
  }
  return Sealed::Both;
}

}  // namespace

std::optional<std::vector<V3Int>> AIPathSearch::AstarCalculatePathToTarget(V3Int startPos, V3Int targetPosition,
                                                                           const Unit* unit) {
  IndexedGrid grid{AIMapIndex::Instance(), unit};
  AStarOutcome outcome;
  std::vector<V3Int> path;
  Sealed sealed = useSealedTargetShortcut && startPos != targetPosition ? SealedOff(grid, startPos, targetPosition)
                                                                        : Sealed::No;
  if (sealed == Sealed::TargetOnly) {
    outcome = AStarOutcome::TooManyExpansions;
  } else if (sealed == Sealed::Both) {
    outcome = AStarOutcome::OpenSetEmpty;
  } else {
    AStarResult r = AStarSearch(grid, startPos, targetPosition);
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
