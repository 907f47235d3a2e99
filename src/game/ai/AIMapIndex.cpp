// Building the flat cell index of the running match.
#include "game/ai/AIMapIndex.h"

#include <algorithm>

#include "game/ai/AIPlayerGrid.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

namespace tx {

AIMapIndex::AIMapIndex() = default;
AIMapIndex::~AIMapIndex() = default;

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
  grids_.clear();
  stepsCostAtLeastOne_ = true;
  costsFitGrid_ = true;
  if (DataManager* dm = DataManager::Existing())
    for (const TerritoryDataSO* t : dm->territoryDataSOs) {
      if (!t || t->IsImpassable()) continue;
      if (t->terrainMoveCost < 1) stepsCostAtLeastOne_ = false;
      if (t->terrainMoveCost < 1 || t->terrainMoveCost > 254) costsFitGrid_ = false;
    }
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

const AIPlayerGrid* AIMapIndex::GridFor(const Unit* mover) {
  if (!Fresh()) Rebuild();
  const GridMapManager* map = map_;
  if (!flat_ || !costsFitGrid_ || !map) return nullptr;
  const int key = AIPlayerGrid::MoverKey(mover);
  const uint64_t version = map->PassabilityVersion(key == AIPlayerGrid::kNoMover ? -1 : key);
  AIPlayerGrid* grid = nullptr;
  for (auto& g : grids_)
    if (g->MoverKeyValue() == key) grid = g.get();
  if (!grid) {
    grids_.push_back(std::make_unique<AIPlayerGrid>());
    grid = grids_.back().get();
  } else if (grid->Version() == version) {
    AIPlayerGrid fresh;
    if (verifyGrids && !MatchesBoard(*grid, fresh)) {
      // Reported with the board's other broken rules at the end of the turn.
      staleSeen_.push_back("电脑玩家的寻路格子与棋盘不符：玩家 " + std::to_string(key) +
                           " 的格子在回合中未随棋盘的变化更新（已重新计算）");
      *grid = std::move(fresh);
    }
    return grid;
  }
  grid->Build(*this, key, version);
  return grid;
}

std::vector<std::string> AIMapIndex::StaleGrids() {
  std::vector<std::string> stale = std::move(staleSeen_);
  staleSeen_.clear();
  if (!Fresh()) return stale;  // the next use reads the map again anyway
  const GridMapManager* map = map_;
  if (!map) return stale;
  for (auto& g : grids_) {
    const int key = g->MoverKeyValue();
    if (g->Version() != map->PassabilityVersion(key == AIPlayerGrid::kNoMover ? -1 : key)) continue;
    AIPlayerGrid fresh;
    if (!MatchesBoard(*g, fresh))
      stale.push_back("电脑玩家的寻路格子与棋盘不符：玩家 " + std::to_string(key) + " 的格子未随棋盘的变化更新");
  }
  return stale;
}

bool AIMapIndex::MatchesBoard(const AIPlayerGrid& grid, AIPlayerGrid& fresh) const {
  fresh.Build(*this, grid.MoverKeyValue(), grid.Version());
  return fresh.SameAs(grid);
}

TerritoryData* AIMapIndex::FindInMap(V3Int cell) const {
  return map_ ? map_->GetTerritoryData(cell) : nullptr;
}

}  // namespace tx
