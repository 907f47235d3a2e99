#include "game/tool/辅助算法/FindPathSupMethod.h"

#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/map/GridMapManager.h"

namespace tx {

namespace {
TerritoryData* Cell(V3Int position) {
  GridMapManager* map = GridMapManager::Existing();
  return map ? map->GetTerritoryData(position) : nullptr;
}
}  // namespace

bool FindPathSupMethod::IsPositionPassable(V3Int position, const Unit* selectedUnit) {
  TerritoryData* t = Cell(position);
  if (!t) return true;
  if (t->unit && (!selectedUnit || t->unit->playerID != selectedUnit->playerID)) return false;
  if (t->IsImpassable()) return false;
  return t->city == nullptr;
}

bool FindPathSupMethod::IsPositionMovable(V3Int position) {
  TerritoryData* t = Cell(position);
  if (!t) return true;
  return !t->unit && !t->IsImpassable() && !t->city;
}

bool FindPathSupMethod::HasEnemyUnit(V3Int gridPosition, const Unit* selectedUnit) {
  TerritoryData* t = Cell(gridPosition);
  return t && t->unit && (!selectedUnit || t->unit->playerID != selectedUnit->playerID);
}

bool FindPathSupMethod::IsInEnemyZOC(V3Int position, const Unit* selectedUnit) {
  const V3Int around[4] = {{position.x + 1, position.y, 0}, {position.x, position.y - 1, 0},
                           {position.x - 1, position.y, 0}, {position.x, position.y + 1, 0}};
  for (const V3Int& n : around)
    if (HasEnemyUnit(n, selectedUnit)) return true;
  return false;
}

}  // namespace tx
