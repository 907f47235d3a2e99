/*
 * Keeps a fog tile layer in step with a territory layer: Init covers the territory's cells, later
 * calls lift fog by cell or all at once, and a cell is fogged exactly while it holds a tile.
 */
#include "game/map/WarFogManager.h"

#include "core/log.h"

namespace tx {

void WarFogManager::Init(const TileLayer& territory) {
  V3Int size = territory.BoundsSize();
  Log::Info("生成战争迷雾层，地图大小: " + size.ToString());
  V3Int lo = territory.BoundsMin();
  fogTilemap.cellSize = territory.cellSize;
  // The upper bound is exclusive: a minimum of -3 and a size of 6 visit -3 to 2.
  for (int x = lo.x; x < lo.x + size.x; ++x)
    for (int y = lo.y; y < lo.y + size.y; ++y) {
      V3Int cell{x, y, 0};
      if (territory.HasTile(cell)) fogTilemap.SetTile(cell, fogTile);
    }
}

void WarFogManager::ClearFog() { fogTilemap.ClearAllTiles(); }

void WarFogManager::UpdateWarFog(const std::vector<V3Int>& visiblePositions) {
  for (const V3Int& c : visiblePositions) fogTilemap.RemoveTile(c);
}

bool WarFogManager::IsWarFog(V3Int position) const { return fogTilemap.HasTile(position); }

}  // namespace tx
