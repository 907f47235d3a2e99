// Building the flat cell index of the running match.
#include "game/ai/AIMapIndex.h"

#include <algorithm>

#include "game/ai/AIPlayerGrid.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

namespace tx {

AIMapIndex::AIMapIndex(const GridMapManager& map) : source_(map) {}
AIMapIndex::~AIMapIndex() = default;

bool AIMapIndex::Fresh() const {
  const GridMapManager* map = &source_;
  return map && map == map_ && map->currentTerritoryDatas.Generation() == tableGeneration_ &&
         map->currentTerritoryDatas.size() == tileCount_ &&
         (tileCount_ == 0 || map->currentTerritoryDatas.begin()->second == firstRecord_);
}

void AIMapIndex::Rebuild() {
  const GridMapManager* map = &source_;
  map_ = map;
  cells_ = nullptr;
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
  if (!map) return;
  tableGeneration_ = map->currentTerritoryDatas.Generation();
  if (map->currentTerritoryDatas.empty()) return;
  tileCount_ = map->currentTerritoryDatas.size();
  firstRecord_ = map->currentTerritoryDatas.begin()->second;
  // The map's own array over its box (a map whose few cells lie far apart has none, and its
  // own look-up serves instead).
  const TerritoryTable& table = map->currentTerritoryDatas;
  if (!table.Flat()) return;
  flat_ = true;
  minX_ = int(table.FlatMinX());
  minY_ = int(table.FlatMinY());
  width_ = table.FlatWidth();
  height_ = table.FlatHeight();
  cells_ = &table.FlatCells();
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
