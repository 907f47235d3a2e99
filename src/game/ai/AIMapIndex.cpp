// Building the flat cell index of the running match.
#include "game/ai/AIMapIndex.h"

#include <algorithm>

#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

namespace tx {

bool AIMapIndex::Fresh() const {
  const GridMapManager* map = GridMapManager::Existing();
  return map && map == map_ && map->currentTerritoryDatas.size() == tileCount_ &&
         (tileCount_ == 0 || map->currentTerritoryDatas.begin()->second == firstRecord_);
}

void AIMapIndex::Rebuild() {
  const GridMapManager* map = GridMapManager::Existing();
  map_ = map;
  cells_.clear();
  flat_ = false;
  width_ = height_ = 0;
  tileCount_ = 0;
  firstRecord_ = nullptr;
  memo = Memo{};
  stepsCostAtLeastOne_ = true;
  if (DataManager* dm = DataManager::Existing())
    for (const TerritoryDataSO* t : dm->territoryDataSOs)
      if (t && !t->IsImpassable() && t->terrainMoveCost < 1) stepsCostAtLeastOne_ = false;
  if (!map || map->currentTerritoryDatas.empty()) return;
  tileCount_ = map->currentTerritoryDatas.size();
  firstRecord_ = map->currentTerritoryDatas.begin()->second;
  int maxX = 0, maxY = 0;
  bool first = true;
  for (const auto& [cell, t] : map->currentTerritoryDatas) {
    if (cell.z != 0) continue;
    if (first) {
      minX_ = maxX = cell.x;
      minY_ = maxY = cell.y;
      first = false;
    }
    minX_ = std::min(minX_, cell.x);
    maxX = std::max(maxX, cell.x);
    minY_ = std::min(minY_, cell.y);
    maxY = std::max(maxY, cell.y);
  }
  if (first) return;
  width_ = (long long)maxX - minX_ + 1;
  height_ = (long long)maxY - minY_ + 1;
  // A map file may place a few cells far apart: then the box would be mostly empty (or too big to
  // hold), and the map's own look-up serves instead.
  const long long cap = std::max<long long>(1 << 20, 8 * (long long)tileCount_);
  if (width_ > cap || height_ > cap || width_ * height_ > cap) return;
  const long long box = width_ * height_;
  flat_ = true;
  cells_.assign(size_t(box), nullptr);
  for (const auto& [cell, t] : map->currentTerritoryDatas)
    if (cell.z == 0) cells_[size_t(cell.y - (long long)minY_) * size_t(width_) + size_t(cell.x - (long long)minX_)] = t;
}

TerritoryData* AIMapIndex::FindInMap(V3Int cell) const {
  return map_ ? map_->GetTerritoryData(cell) : nullptr;
}

}  // namespace tx
