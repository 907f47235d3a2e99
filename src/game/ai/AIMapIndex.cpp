// Building the flat cell index of the running match.
#include "game/ai/AIMapIndex.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "game/ai/AIApproachPlanner.h"
#include "game/ai/AIPlayerGrid.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

namespace tx {

// Caches what path searches need from the map: its flat cell array, one passability grid per mover
// key and an optional planner with worker threads. Fresh compares a few remembered marks with the
// live table, and when they differ SlotFor has Rebuild drop the grids and read the map again.
// Within one map state, a grid is reused as long as the map's passability version for its mover
// stays the same.
AIMapIndex::AIMapIndex(const GridMapManager& map) : source_(map) {}
AIMapIndex::~AIMapIndex() = default;

AIApproachPlanner* AIMapIndex::Planner() {
  if (planner_ || plannerAsked_) return planner_.get();
  Refresh();
  if (!flat_ || width_ * height_ < kPlanFromCells) return nullptr;
  // Set only past the size check, so a map that is too small now does not rule out a planner
  // later; from here on the answer, even null, is final.
  plannerAsked_ = true;
  int workers = planWorkers;
  if (workers < 0) {
    workers = AIApproachPlanner::WorkersFor(std::thread::hardware_concurrency());
    // A number of workers asked for in the environment (digits only).
    const char* asked = std::getenv("TIANXIA_AI_WORKERS");
    // At most two digits pass: "99" is later capped to 64, "0" means no planner, and "100" or "-1"
    // leaves the hardware's figure.
    if (asked && *asked && std::strlen(asked) <= 2 && std::strspn(asked, "0123456789") == std::strlen(asked))
      workers = std::atoi(asked);
  }
  if (workers > 0) planner_ = std::make_unique<AIApproachPlanner>(std::min(workers, 64));
  return planner_.get();
}

// The size is compared before the first record, so begin() is not dereferenced on an empty table.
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
      // A cost of 0 clears both flags, 300 just this one. Grid entries are bytes in which the
      // search reads 0 as blocked, so SlotFor gives no grid when a cost does not fit.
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
  // Points into the map's own array rather than copying it, so it must not be used once the table
  // has changed.
  cells_ = &table.FlatCells();
}

// Returns the entry inside grids_, or null when no grid can serve; a later Rebuild clears grids_
// and leaves the pointer dangling.
std::shared_ptr<AIPlayerGrid>* AIMapIndex::SlotFor(const Unit* mover) {
  if (!Fresh()) Rebuild();
  const GridMapManager* map = map_;
  if (!flat_ || !costsFitGrid_ || !map) return nullptr;
  const int key = AIPlayerGrid::MoverKey(mover);
  const uint64_t version = map->PassabilityVersion(key == AIPlayerGrid::kNoMover ? -1 : key);
  std::shared_ptr<AIPlayerGrid>* slot = nullptr;
  for (auto& g : grids_)
    if (g->MoverKeyValue() == key) slot = &g;
  if (!slot) {
    grids_.push_back(std::make_shared<AIPlayerGrid>());
    slot = &grids_.back();
  } else if ((*slot)->Version() == version) {
    AIPlayerGrid* grid = slot->get();
    AIPlayerGrid fresh;
    if (verifyGrids && !MatchesBoard(*grid, fresh)) {
      // Reported with the board's other broken rules at the end of the turn.
      staleSeen_.push_back("电脑玩家的寻路格子与棋盘不符：玩家 " + std::to_string(key) +
                           " 的格子在回合中未随棋盘的变化更新（已重新计算）");
      // A count above 1 means someone else still holds this grid, so a new object takes the entry
      // and the holder's copy stays unchanged.
      if (slot->use_count() > 1) *slot = std::make_shared<AIPlayerGrid>();
      **slot = std::move(fresh);
    }
    return slot;
  } else if (slot->use_count() > 1) {
    *slot = std::make_shared<AIPlayerGrid>();
  }
  (*slot)->Build(*this, key, version);
  return slot;
}

std::vector<std::string> AIMapIndex::StaleGrids() {
  std::vector<std::string> stale = std::move(staleSeen_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly to keep reports
  // from appearing twice.
  staleSeen_.clear();
  if (!Fresh()) return stale;  // the next use reads the map again anyway
  const GridMapManager* map = map_;
  if (!map) return stale;
  for (auto& g : grids_) {
    const int key = g->MoverKeyValue();
    // An outdated version is no error, as SlotFor rebuilds such a grid on its next use; a mismatch
    // under the current version is.
    if (g->Version() != map->PassabilityVersion(key == AIPlayerGrid::kNoMover ? -1 : key)) continue;
    AIPlayerGrid fresh;
    if (!MatchesBoard(*g, fresh))
      stale.push_back("电脑玩家的寻路格子与棋盘不符：玩家 " + std::to_string(key) + " 的格子未随棋盘的变化更新");
  }
  return stale;
}

// Whatever the result, fresh is left holding the newly built grid, which SlotFor moves into place
// instead of building again.
bool AIMapIndex::MatchesBoard(const AIPlayerGrid& grid, AIPlayerGrid& fresh) const {
  fresh.Build(*this, grid.MoverKeyValue(), grid.Version());
  return fresh.SameAs(grid);
}

TerritoryData* AIMapIndex::FindInMap(V3Int cell) const {
  return map_ ? map_->GetTerritoryData(cell) : nullptr;
}

}  // namespace tx
