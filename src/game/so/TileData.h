// One tile of a map file: its cell and its tile kind (1 water, 2 mountains, anything else drawn).
#pragma once
#include "core/types.h"

namespace tx {

struct TileData {
  static constexpr int kWaterTileID = 1;
  static constexpr int kMountainTileID = 2;

  V3Int position;
  int tileID = 0;

  TileData() = default;
  TileData(V3Int p, int id) : position(p), tileID(id) {}
  bool operator==(const TileData&) const = default;
};

}  // namespace tx
