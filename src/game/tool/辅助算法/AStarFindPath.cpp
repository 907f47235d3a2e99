#include "game/tool/辅助算法/AStarFindPath.h"

#include "core/log.h"
#include "game/map/GridMapManager.h"
#include "game/tool/辅助算法/FindPathSupMethod.h"

namespace tx {

bool UnitPathGrid::Passable(const V3Int& cell) const { return FindPathSupMethod::IsPositionPassable(cell, unit); }

int UnitPathGrid::MoveCost(const V3Int& cell) const {
  GridMapManager* map = GridMapManager::Existing();
  return map ? map->GetTerritoryMoveCostFromV3Int(cell) : 1;
}

std::optional<std::vector<V3Int>> AStarFindPath::AstarCalculatePathToTarget(V3Int startPos, V3Int targetPosition,
                                                                            const Unit* unit) {
  AStarResult r = AStarSearch(UnitPathGrid{unit}, startPos, targetPosition);
  switch (r.outcome) {
    case AStarOutcome::Found:
      return std::move(r.path);
    case AStarOutcome::TooManyExpansions:
      Log::Warning("A*算法超过最大迭代次数 " + std::to_string(MAX_ITERATIONS) + "，起始点：" +
                   startPos.ToString() + "，目标：" + targetPosition.ToString());
      return std::nullopt;
    case AStarOutcome::OpenSetEmpty:
    default:
      Log::Info("无法找到从 " + startPos.ToString() + " 到 " + targetPosition.ToString() + " 的路径");
      return std::nullopt;
  }
}

std::vector<V3Int> AStarFindPath::ReconstructPath(const std::unordered_map<V3Int, V3Int>& cameFrom, V3Int current) {
  std::vector<V3Int> reversed;
  for (size_t guard = 0; guard <= cameFrom.size(); ++guard) {
    auto it = cameFrom.find(current);
    if (it == cameFrom.end()) break;
    reversed.push_back(current);
    current = it->second;
  }
  return std::vector<V3Int>(reversed.rbegin(), reversed.rend());
}

V3Int AStarFindPath::FindBestMoveInPath(V3Int startPos, const std::optional<std::vector<V3Int>>& currentPath,
                                        const std::unordered_set<V3Int>& movableRange) {
  V3Int result = startPos;
  if (!currentPath) return result;
  for (const V3Int& cell : *currentPath) {
    if (!movableRange.count(cell)) break;
    result = cell;
  }
  return result;
}

V3Int AStarFindPath::FindBestMoveInPath(V3Int startPos, const std::optional<std::vector<V3Int>>& currentPath,
                                        const std::vector<V3Int>& movableRange) {
  return FindBestMoveInPath(startPos, currentPath, std::unordered_set<V3Int>(movableRange.begin(), movableRange.end()));
}

}  // namespace tx
