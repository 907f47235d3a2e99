// The border of a city's territory in its owner's colour: one line along every outer side of
// the territory's cells; sides between two cells of the same city get none. The lines are drawn
// with the ground (TerrainChunkCache).
#pragma once
#include <utility>
#include <vector>

#include "core/types.h"

namespace tx {
class BoardReader;
}

namespace tx::client {

class ProvinceBorderRenderer {
 public:
  float lineWidth = 0.05f;
  RGBA color{1, 1, 1, 1};
  std::vector<std::pair<Vec2, Vec2>> borderLines;  // world points
  std::vector<V3Int> territoryCells;

  // Redraws the border of the city standing on the cell ("没有找到城市" when none does).
  void UpdateCityTerritoryBoard(const BoardReader& board, V3Int cityPosition);
  // The border of a set of cells in a colour, each cell's diamond drawn around its centre.
  void BuildBorder(const std::vector<V3Int>& cells, RGBA color, const BoardReader* board = nullptr);
  void Clear();
};

}  // namespace tx::client
