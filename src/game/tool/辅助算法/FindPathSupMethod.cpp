/*
 * Answers the yes-or-no questions that the movement search asks about a single cell. Passing and
 * stopping are separate tests, so a unit may cross a cell held by its own side yet not end there.
 */
#include "game/tool/辅助算法/FindPathSupMethod.h"

#include "game/board/Passability.h"
#include "game/map/GridMapManager.h"

namespace tx {

bool FindPathSupMethod::IsPositionPassable(const GridMapManager& map, V3Int position, const Unit* selectedUnit) {
  const TerritoryData* t = map.GetTerritoryData(position);
  return !t || MayPass(*t, MoverKey(selectedUnit));
}

bool FindPathSupMethod::IsPositionMovable(const GridMapManager& map, V3Int position) {
  const TerritoryData* t = map.GetTerritoryData(position);
  // A cell without data counts as free here, so the caller has to check that it exists, as
  // BFSCalculateMovableRange does first.
  if (!t) return true;
  return !t->unit && !t->IsImpassable() && !t->city;
}

// With no selected unit, any unit on the cell counts as an enemy, and IsInEnemyZOC inherits this.
bool FindPathSupMethod::HasEnemyUnit(const GridMapManager& map, V3Int gridPosition, const Unit* selectedUnit) {
  const TerritoryData* t = map.GetTerritoryData(gridPosition);
  return t && t->unit && (!selectedUnit || t->unit->playerID != selectedUnit->playerID);
}

bool FindPathSupMethod::IsInEnemyZOC(const GridMapManager& map, V3Int position, const Unit* selectedUnit) {
  const V3Int around[4] = {{position.x + 1, position.y, 0}, {position.x, position.y - 1, 0},
                           {position.x - 1, position.y, 0}, {position.x, position.y + 1, 0}};
  for (const V3Int& n : around)
    if (HasEnemyUnit(map, n, selectedUnit)) return true;
  return false;
}

}  // namespace tx
