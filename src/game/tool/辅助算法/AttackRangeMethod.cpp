#include "game/tool/辅助算法/AttackRangeMethod.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/UnitActionManager.h"
#include "game/map/GridMapManager.h"

namespace tx {

int AttackRangeMethod::BoundedRange(V3Int center, int range) {
  GridMapManager* map = GridMapManager::Existing();
  if (!map || range <= 0) return range;
  // The box around the map's cells, worked out again only when the cells change.
  static const GridMapManager* boxMap = nullptr;
  static uint64_t boxGeneration = 0;
  static bool boxEmpty = true;
  static long long minX = 0, maxX = 0, minY = 0, maxY = 0;
  const TerritoryTable& table = map->currentTerritoryDatas;
  if (boxMap != map || boxGeneration != table.Generation()) {
    boxMap = map;
    boxGeneration = table.Generation();
    boxEmpty = true;
    for (const auto& [cell, t] : table) {
      if (boxEmpty) {
        minX = maxX = cell.x;
        minY = maxY = cell.y;
        boxEmpty = false;
      }
      minX = std::min<long long>(minX, cell.x);
      maxX = std::max<long long>(maxX, cell.x);
      minY = std::min<long long>(minY, cell.y);
      maxY = std::max<long long>(maxY, cell.y);
    }
  }
  if (boxEmpty) return 0;
  const long long reach = std::max(std::llabs(center.x - minX), std::llabs(center.x - maxX)) +
                          std::max(std::llabs(center.y - minY), std::llabs(center.y - maxY));
  return static_cast<int>(std::min<long long>(range, reach));
}

std::vector<V3Int> AttackRangeMethod::GetAttackRangeSimple(V3Int center, int range) {
  std::vector<V3Int> cells;
  range = BoundedRange(center, range);
  if (range <= 0) return cells;
  for (int i = -range; i <= range; ++i) {
    const int span = range - std::abs(i);
    for (int j = -span; j <= span; ++j) {
      if (i == 0 && j == 0) continue;
      cells.emplace_back(center.x + i, center.y + j, center.z);
    }
  }
  return cells;
}

bool AttackRangeMethod::HasEnemyUnit(V3Int position, const Unit* unit) {
  GridMapManager* map = GridMapManager::Existing();
  TerritoryData* t = map ? map->GetTerritoryData(position) : nullptr;
  if (!t || !unit) return false;
  return (t->unit && t->unit->playerID != unit->playerID) ||
         (t->city && t->city->playerID != unit->playerID);
}

std::vector<V3Int> AttackRangeMethod::DetectEnemiesInAttackRange(const std::vector<V3Int>& attackRange) {
  UnitActionManager* actions = UnitActionManager::Existing();
  return DetectEnemiesInAttackRange(attackRange, actions ? actions->selectedUnit : nullptr);
}

std::vector<V3Int> AttackRangeMethod::DetectEnemiesInAttackRange(const std::vector<V3Int>& attackRange,
                                                                 const Unit* unit) {
  std::vector<V3Int> found;
  for (const V3Int& c : attackRange)
    if (HasEnemyUnit(c, unit)) found.push_back(c);
  return found;
}

}  // namespace tx
