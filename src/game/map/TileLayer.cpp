/*
 * Stores one picture per cell and converts between cells and isometric world points. The hash
 * holds the pictures and order_ the cells by first placement, so both must change together.
 */
#include "game/map/TileLayer.h"

#include <algorithm>
#include <cmath>

namespace tx {

void TileLayer::SetTile(V3Int cell, const std::string& picture) {
  auto [it, added] = tiles_.try_emplace(cell, picture);
  if (added) order_.push_back(cell);
  else it->second = picture;
  ++version_;
}

void TileLayer::RemoveTile(V3Int cell) {
  // Removing an absent cell leaves the version alone, whereas SetTile raises it even for the same
  // picture.
  if (tiles_.erase(cell) == 0) return;
  order_.erase(std::remove(order_.begin(), order_.end(), cell), order_.end());
  ++version_;
}

const std::string& TileLayer::GetTile(V3Int cell) const {
  // Static, so the returned reference outlives the call.
  static const std::string empty;
  auto it = tiles_.find(cell);
  return it == tiles_.end() ? empty : it->second;
}

void TileLayer::ClearAllTiles() {
  tiles_.clear();
  order_.clear();
  ++version_;
}

Vec3 TileLayer::CellToWorld(V3Int cell) const {
  // +x runs to the upper right, +y to the upper left.
  return {(cell.x - cell.y) * cellSize.x * 0.5f, (cell.x + cell.y) * cellSize.y * 0.5f,
          static_cast<float>(cell.z)};
}

Vec3 TileLayer::CellToWorldCenter(V3Int cell) const {
  // With the default cell size, cell (2, 1) has its corner at (0.5, 0.75) and its middle at (0.5,
  // 1.0).
  Vec3 w = CellToWorld(cell);
  w.y += cellSize.y * 0.5f;
  return w;
}

V3Int TileLayer::WorldToCell(Vec3 world) const {
  float u = world.x / (cellSize.x * 0.5f);  // x - y
  float v = world.y / (cellSize.y * 0.5f);  // x + y
  float fx = (u + v) * 0.5f;
  float fy = (v - u) * 0.5f;
  // Floor, not a plain cast, sends −0.5 to cell −1 instead of 0. The point (0.5, 1.0) gives 2.5
  // and 1.5, hence cell (2, 1).
  return {static_cast<int32_t>(std::floor(fx)), static_cast<int32_t>(std::floor(fy)), 0};
}

V3Int TileLayer::BoundsMin() const {
  if (order_.empty()) return {0, 0, 0};
  V3Int lo = order_.front();
  for (const auto& c : order_) {
    lo.x = std::min(lo.x, c.x);
    lo.y = std::min(lo.y, c.y);
    lo.z = std::min(lo.z, c.z);
  }
  return lo;
}

V3Int TileLayer::BoundsSize() const {
  if (order_.empty()) return {0, 0, 1};
  V3Int lo = order_.front(), hi = order_.front();
  for (const auto& c : order_) {
    lo.x = std::min(lo.x, c.x);
    lo.y = std::min(lo.y, c.y);
    hi.x = std::max(hi.x, c.x);
    hi.y = std::max(hi.y, c.y);
  }
  // Both ends count: x from −1 to 3 is 5 cells.
  return {hi.x - lo.x + 1, hi.y - lo.y + 1, 1};
}

}  // namespace tx
