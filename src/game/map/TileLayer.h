// A tile layer of the map laid out as diamonds: one picture (a resource path) per cell, the
// isometric cell-to-world conversion and the bounds. The rules set pictures; the screen draws
// whatever the layer holds (its version grows with every change).
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "core/types.h"

namespace tx {

class TileLayer {
 public:
  // World size of a cell: a diamond twice as wide as it is high.
  Vec2 cellSize{1.0f, 0.5f};

  void SetTile(V3Int cell, const std::string& picture);
  // Removes the cell's picture.
  void RemoveTile(V3Int cell);
  bool HasTile(V3Int cell) const { return tiles_.count(cell) > 0; }
  // The cell's picture, or empty.
  const std::string& GetTile(V3Int cell) const;
  void ClearAllTiles();
  size_t TileCount() const { return tiles_.size(); }
  // Every cell holding a picture, in the order they first got one.
  const std::vector<V3Int>& Cells() const { return order_; }

  // The bottom corner of the cell's diamond.
  Vec3 CellToWorld(V3Int cell) const;
  // The middle of the cell's diamond: its bottom corner raised by half a cell height.
  Vec3 CellToWorldCenter(V3Int cell) const;
  // The cell whose diamond holds the world point (z ignored).
  V3Int WorldToCell(Vec3 world) const;

  // The smallest box of cells holding every picture: min corner and size (z size 1).
  V3Int BoundsMin() const;
  V3Int BoundsSize() const;

  uint64_t Version() const { return version_; }

 private:
  std::unordered_map<V3Int, std::string> tiles_;
  std::vector<V3Int> order_;
  uint64_t version_ = 0;
};

}  // namespace tx
