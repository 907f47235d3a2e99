// The match's cells in a flat array over the map's bounding box, for the computer players'
// searches: a cell look-up is an index instead of a hash. The territories themselves are read
// live, so units, cities and terrain are always as the board holds them now.
#pragma once
#include <vector>

#include "core/scene.h"
#include "core/types.h"

namespace tx {

class TerritoryData;
class GridMapManager;

class AIMapIndex : public MonoSingleton<AIMapIndex> {
 public:
  // Reads the map's cells again (the turn root does it at the start of every computer turn).
  void Rebuild();
  // True when every terrain that can be entered costs at least 1 (what the search's bound
  // needs).
  bool StepsCostAtLeastOne() const { return stepsCostAtLeastOne_; }
  // The map's bounding box.
  int MinX() const { return minX_; }
  int MinY() const { return minY_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The approach path remembered for the unit's move that follows (see AIPathSearch).
  struct Memo {
    bool valid = false;
    V3Int start, target;
    const void* unit = nullptr;
    std::vector<V3Int> path;
  } memo;

  // The territory of the cell, or null off the map (exactly GridMapManager::GetTerritoryData).
  TerritoryData* Find(V3Int cell) {
    if (!Fresh()) Rebuild();
    if (cell.z != 0 || cell.x < minX_ || cell.y < minY_ || cell.x >= minX_ + width_ || cell.y >= minY_ + height_)
      return nullptr;
    return cells_[size_t(cell.y - minY_) * size_t(width_) + size_t(cell.x - minX_)];
  }

 private:
  bool Fresh() const;

  const GridMapManager* map_ = nullptr;
  size_t tileCount_ = 0;
  const TerritoryData* firstRecord_ = nullptr;
  bool stepsCostAtLeastOne_ = false;
  int minX_ = 0, minY_ = 0, width_ = 0, height_ = 0;
  std::vector<TerritoryData*> cells_;
};

}  // namespace tx
