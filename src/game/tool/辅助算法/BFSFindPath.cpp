#include "game/tool/辅助算法/BFSFindPath.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/辅助算法/FindPathSupMethod.h"

namespace tx {

std::vector<V3Int> BFSFindPath::BFSCalculateMovableRange(const GridMapManager& grid, const Unit* unit,
                                                         ParentMap& parentNodes) {
  std::vector<V3Int> result;
  parentNodes.clear();
  const GridMapManager* map = &grid;
  if (!unit) return result;

  const V3Int start = unit->currentGridPos;
  const PlayerBoard* board = map->GetMatch() ? map->GetMatch()->Player(unit->playerID) : nullptr;
  const bool grasslandIsFree = board && board->CSTBuff;
  const int moveDist = unit->unitAttr.moveDist;

  // A cell is visited once it has a parent; the queue carries each cell's cost with it.
  parentNodes.reserve(64);
  parentNodes[start] = start;
  std::vector<std::pair<V3Int, int>> queue{{start, 0}};

  for (size_t head = 0; head < queue.size(); ++head) {
    const V3Int cur = queue[head].first;
    const int c = queue[head].second;
    // A unit that enters an enemy's zone of control stops there (such cells are never queued);
    // the start cell is exempt so a unit may always walk away from an enemy.
    const V3Int around[4] = {{cur.x + 1, cur.y, 0}, {cur.x, cur.y - 1, 0},
                             {cur.x - 1, cur.y, 0}, {cur.x, cur.y + 1, 0}};
    for (const V3Int& n : around) {
      if (parentNodes.count(n)) continue;
      if (!FindPathSupMethod::IsPositionPassable(*map, n, unit)) continue;
      const TerritoryData* t = map->GetTerritoryData(n);
      if (!t || !t->territoryDataSO) continue;
      int k = t->territoryDataSO->terrainMoveCost;
      if (grasslandIsFree && t->territoryDataSO->territoryType == TerritoryType::草原) k = 0;
      // Too dear by this route; left unvisited so that another route may still reach it.
      if (int64_t(c) + k > moveDist) continue;
      parentNodes[n] = cur;
      if (FindPathSupMethod::IsPositionMovable(*map, n)) result.push_back(n);
      if (!FindPathSupMethod::IsInEnemyZOC(*map, n, unit)) queue.push_back({n, c + k});
    }
  }
  return result;
}

std::vector<V3Int> BFSFindPath::PathFinder::CalculatePathToTarget(V3Int targetPos, const ParentMap& parentNodes,
                                                                  V3Int startGridPos) {
  std::vector<V3Int> path;
  if (!parentNodes.count(targetPos)) return path;
  V3Int cur = targetPos;
  // The chain is bounded by the map size; the guard keeps a malformed map from looping.
  for (size_t guard = 0; !(cur == startGridPos) && guard <= parentNodes.size(); ++guard) {
    auto it = parentNodes.find(cur);
    if (it == parentNodes.end() || it->second == cur) break;  // the search's own start
    path.push_back(cur);
    cur = it->second;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<V3Int> BFSFindPath::PathFinder::GetPathTo(V3Int target, const ParentMap& parentNodes) {
  std::vector<V3Int> path;
  V3Int cur = target;
  for (size_t guard = 0; guard <= parentNodes.size(); ++guard) {
    path.push_back(cur);
    auto it = parentNodes.find(cur);
    if (it == parentNodes.end() || it->second == cur) break;
    cur = it->second;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace tx
