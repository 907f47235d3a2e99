/*
 * Works out which cells a unit can strike and which of them hold a target. GetAttackRangeSimple
 * has BoundedRange trim the range to the map's extent, then lists the diamond around the centre.
 * DetectEnemiesInAttackRange takes such a list and filters it through HasEnemyUnit. Nothing is
 * kept between calls.
 */
#include "game/tool/辅助算法/AttackRangeMethod.h"

#include <algorithm>
#include <cstdlib>

#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/map/GridMapManager.h"

namespace tx {

int AttackRangeMethod::BoundedRange(const GridMapManager& map, V3Int center, int range) {
  if (range <= 0) return range;
  long long minX, maxX, minY, maxY;
  // A map of no cells bounds nothing (a board still being built).
  if (!map.currentTerritoryDatas.Box(minX, maxX, minY, maxY)) return range;
  // Farthest column plus farthest row, since distance is |dx| + |dy|. With a box of x 0 to 9 and y
  // 0 to 4, centre (2, 1) and range 100, this is 7 + 3 = 10, so 10 is returned.
  const long long reach = std::max(std::llabs(center.x - minX), std::llabs(center.x - maxX)) +
                          std::max(std::llabs(center.y - minY), std::llabs(center.y - maxY));
  return static_cast<int>(std::min<long long>(range, reach));
}

std::vector<V3Int> AttackRangeMethod::GetAttackRangeSimple(const GridMapManager& map, V3Int center, int range) {
  std::vector<V3Int> cells;
  range = BoundedRange(map, center, range);
  if (range <= 0) return cells;
  for (int i = -range; i <= range; ++i) {
    // For range 2 the spans run 0, 1, 2, 1, 0, which gives 12 cells once the centre is skipped.
    const int span = range - std::abs(i);
    for (int j = -span; j <= span; ++j) {
      if (i == 0 && j == 0) continue;
      cells.emplace_back(center.x + i, center.y + j, center.z);
    }
  }
  return cells;
}

bool AttackRangeMethod::HasEnemyUnit(const GridMapManager& map, V3Int position, const Unit* unit) {
  const TerritoryData* t = map.GetTerritoryData(position);
  if (!t || !unit) return false;
  return (t->unit && t->unit->playerID != unit->playerID) ||
         (t->city && t->city->playerID != unit->playerID);
}

std::vector<V3Int> AttackRangeMethod::DetectEnemiesInAttackRange(const GridMapManager& map,
                                                                 const std::vector<V3Int>& attackRange,
                                                                 const Unit* unit) {
  std::vector<V3Int> found;
  for (const V3Int& c : attackRange)
    if (HasEnemyUnit(map, c, unit)) found.push_back(c);
  return found;
}

}  // namespace tx
