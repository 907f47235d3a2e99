// A terrain: its pictures, the cost of entering it (255 = impassable) and its outputs per worker.
#pragma once
#include <string>

#include "game/so/Enums.h"

namespace tx {

inline constexpr int kImpassableMoveCost = 255;

struct TerritoryDataSO {
  std::string name;  // the asset's own name (the debug read-out shows it)
  TerritoryType territoryType = TerritoryType::平原;
  std::string territoryBackground;
  std::string territoryTile;
  int terrainMoveCost = 1;
  int foodProduce = 0;
  int productionProduce = 0;
  int moneyProduce = 0;

  bool IsImpassable() const { return terrainMoveCost == kImpassableMoveCost; }
};

}  // namespace tx
