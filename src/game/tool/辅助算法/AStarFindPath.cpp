/*
 * Runs the generic AStarSearch on the game's map for one unit and cuts the resulting path to the
 * movable range. AstarCalculatePathToTarget wraps map and unit in a UnitPathGrid, whose Probe
 * answers the search for each new cell; FindBestMoveInPath takes such a path, or its absence, and
 * picks the cell to walk to. The grid keeps bare pointers and a box measured at construction, so
 * the map must not change during the search.
 */
#include "game/tool/辅助算法/AStarFindPath.h"

#include <algorithm>

#include "core/log.h"
#include "game/board/Passability.h"
#include "game/board/unit/Unit.h"
#include "game/map/GridMapManager.h"
#include "game/tool/辅助算法/FindPathSupMethod.h"

namespace tx {

UnitPathGrid::UnitPathGrid(const GridMapManager& m, const Unit* u) : unit(u), map(&m) {
  bool first = true;
  if (map)
    for (const auto& entry : map->currentTerritoryDatas) {
      const V3Int& c = entry.first;
      if (first) {
        low = high = c;
        first = false;
      }
      low = V3Int(std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z));
      high = V3Int(std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z));
    }
  if (first) {
    low = V3Int(1, 1, 1);  // an empty box: every cell is off the map
    high = V3Int(0, 0, 0);
  }
}

bool UnitPathGrid::Passable(const V3Int& cell) const { return FindPathSupMethod::IsPositionPassable(*map, cell, unit); }

int UnitPathGrid::MoveCost(const V3Int& cell) const { return map ? map->GetTerritoryMoveCostFromV3Int(cell) : 1; }

void UnitPathGrid::Probe(const V3Int& cell, bool& passable, int& cost) const {
  const bool inBox = cell.x >= low.x && cell.x <= high.x && cell.y >= low.y && cell.y <= high.y &&
                     cell.z >= low.z && cell.z <= high.z;
  // The box spares a look-up for cells outside it; a gap inside the box still needs one and also
  // comes back null.
  const TerritoryData* t = map && inBox ? map->GetTerritoryData(cell) : nullptr;
  if (!t) {
    // Off the map: passable at the cost of one step.
    passable = true;
    cost = 1;
    return;
  }
  cost = t->territoryDataSO ? t->territoryDataSO->terrainMoveCost : 1;
  passable = MayPass(*t, MoverKey(unit));
}

std::optional<std::vector<V3Int>> AStarFindPath::AstarCalculatePathToTarget(const GridMapManager& map, V3Int startPos,
                                                                            V3Int targetPosition, const Unit* unit) {
  AStarResult r = AStarSearch(UnitPathGrid{map, unit}, startPos, targetPosition);
  switch (r.outcome) {
    case AStarOutcome::Found:
      // When start equals target this is a present but empty path, not nullopt.
      return std::move(r.path);
    // Cells off the map are passable, so the search doesn't run dry at the edge: a walled-in
    // target ends here, while an empty open set means the start itself is enclosed.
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
  // The bound ends the walk even if the links form a loop. The cell without a predecessor is left
  // out: links C to B and B to A, followed from C, give B, C.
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
    // A later cell back in range doesn't count: path a, b, c with only a and c in range gives a.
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
