// The fog layer over the territory tile layer. No rule of the match uses it.
#pragma once
#include <string>
#include <vector>

#include "core/types.h"
#include "game/map/TileLayer.h"

namespace tx {

class WarFogManager {
 public:
  TileLayer fogTilemap;
  std::string fogTile = "images/terrain/fog";

  // Fog on every cell of the territory layer's bounds that holds a territory tile.
  void Init(const TileLayer& territory);
  void ClearFog();
  void UpdateWarFog(const std::vector<V3Int>& visiblePositions);
  bool IsWarFog(V3Int position) const;
};

}  // namespace tx
