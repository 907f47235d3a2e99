/*
 * Builds the cells of a map and answers what lies on them. Build fills TerritoryTable, which owns
 * one record per cell, and the tile layer side by side; the queries then look records up through
 * GetTerritoryData. The table derives a flat array and a bounding box from its entries on demand,
 * and Add and Clear make both stale. Queries that find nothing return a neutral value such as null
 * or cell (0, 0, 0) rather than failing.
 */
#include "game/map/GridMapManager.h"

#include <algorithm>

#include "core/log.h"
#include "core/random.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/DataManager.h"
#include "game/match/Match.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

namespace {
// Generations count across every table of the process, so that a table made anew (at the
// address of an old one, say) never repeats a generation that a cache still holds.
uint64_t NextTableGeneration() {
  // The first value handed out is 1, so generation 0 belongs to a table that has never been
  // changed.
  static uint64_t generation = 0;
  return ++generation;
}
}  // namespace

bool TerritoryTable::Add(V3Int cell, std::unique_ptr<TerritoryData> record) {
  if (index_.count(cell)) return false;
  // Taken before the move, which leaves record null. The pointer stays valid as owned_ grows,
  // since only the unique_ptrs move and not the records. A refused record is destroyed with the
  // parameter.
  TerritoryData* raw = record.get();
  owned_.push_back(std::move(record));
  order_.emplace_back(cell, raw);
  index_[cell] = raw;
  cells_[raw] = cell;
  flatDirty_ = true;
  generation_ = NextTableGeneration();
  return true;
}

void TerritoryTable::BuildFlat() const {
  // Cleared before the early returns, so the finding that a map gets no array is also kept until
  // the cells change, and look-ups do not scan the entries again.
  flatDirty_ = false;
  flat_ = false;
  flatCells_.clear();
  long long minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (const Entry& e : order_) {
    if (e.first.z != 0) continue;
    if (!any) {
      minX = maxX = e.first.x;
      minY = maxY = e.first.y;
      any = true;
    }
    minX = std::min<long long>(minX, e.first.x);
    maxX = std::max<long long>(maxX, e.first.x);
    minY = std::min<long long>(minY, e.first.y);
    maxY = std::max<long long>(maxY, e.first.y);
  }
  if (!any) return;
  const long long w = maxX - minX + 1, h = maxY - minY + 1;
  // A map whose few cells lie far apart keeps to the hash.
  const long long cap = std::max<long long>(1 << 20, 8 * (long long)order_.size());
  // Each side is tested before the product, so w * h cannot overflow. Two cells at (0, 0) and
  // (2000, 2000) give 2001 × 2001 = 4004001, above the cap of 1048576, and stay with the hash.
  if (w > cap || h > cap || w * h > cap) return;
  flatMinX_ = minX, flatMinY_ = minY, flatW_ = w, flatH_ = h;
  flatCells_.assign(size_t(w * h), nullptr);
  // Must match the index worked out in Find. With the box starting at (−2, 3) and a width of 5,
  // cell (1, 4) lands at 1 * 5 + 3 = 8.
  for (const Entry& e : order_)
    if (e.first.z == 0) flatCells_[size_t(e.first.y - minY) * size_t(w) + size_t(e.first.x - minX)] = e.second;
  flat_ = true;
}

bool TerritoryTable::Box(long long& minX, long long& maxX, long long& minY, long long& maxY) const {
  // boxGeneration_ starts at the largest value, so the first call works the box out even at
  // generation 0. For an empty table the outputs hold zeros or an earlier box, so the result must
  // be checked before they are used.
  if (boxGeneration_ != generation_) {
    boxGeneration_ = generation_;
    boxEmpty_ = true;
    for (const Entry& e : order_) {
      const V3Int& c = e.first;
      if (boxEmpty_) {
        boxMinX_ = boxMaxX_ = c.x;
        boxMinY_ = boxMaxY_ = c.y;
        boxEmpty_ = false;
      }
      boxMinX_ = std::min<long long>(boxMinX_, c.x);
      boxMaxX_ = std::max<long long>(boxMaxX_, c.x);
      boxMinY_ = std::min<long long>(boxMinY_, c.y);
      boxMaxY_ = std::max<long long>(boxMaxY_, c.y);
    }
  }
  minX = boxMinX_, maxX = boxMaxX_, minY = boxMinY_, maxY = boxMaxY_;
  return !boxEmpty_;
}

std::optional<V3Int> TerritoryTable::CellOf(const TerritoryData* record) const {
  auto it = cells_.find(record);
  if (it == cells_.end()) return std::nullopt;
  return it->second;
}

void TerritoryTable::Clear() {
  // flatCells_ still holds pointers to the records destroyed below. This flag makes Find and Flat
  // rebuild it, but FlatCells does not, so call Flat first.
  flatDirty_ = true;
  generation_ = NextTableGeneration();
  order_.clear();
  index_.clear();
  cells_.clear();
  owned_.clear();
}

bool GridMapManager::GenerateMap(int mapID) {
  const MapData* map = DataManager::Instance()->FindMapById(mapID);
  if (!map) {
    Log::Error("未找到地图：" + std::to_string(mapID));
    return false;
  }
  return GenerateMapFrom(*map);
}

bool GridMapManager::GenerateMapFrom(const MapData& map) {
  // A list of any other length is ignored and the terrain is drawn. The list is left in place
  // after the build.
  if (!pinnedTerrain.empty() && pinnedTerrain.size() == map.tiles.size())
    return Build(map, &pinnedTerrain);
  return Build(map, nullptr);
}

bool GridMapManager::Build(const MapData& map, const std::vector<int>* terrainIndices) {
  const auto& terrains = DataManager::Instance()->territoryDataSOs;
  // Kinds 1 and 2 are entries 6 and 5; the others are drawn from entries 0 … count − 3.
  if (terrains.size() < 7) {
    Log::Error("地形数据不足：需要至少 7 种地形（第 5 项山脉、第 6 项水），实际 " +
               std::to_string(terrains.size()));
    return false;
  }
  // Changes begin only after the terrain check, so a failed build leaves the previous map whole.
  // From here on, pointers to the old records must not be used.
  currentMapData = map;
  NoteCellChanged();
  currentTerritoryDatas.Clear();
  territoryTilemap.ClearAllTiles();
  const int count = static_cast<int>(terrains.size());
  for (size_t i = 0; i < map.tiles.size(); ++i) {
    const TileData& tile = map.tiles[i];
    const TerritoryDataSO* so = nullptr;
    // A pinned index wins over the tile's own kind, water and mountains included. One outside 0 …
    // count − 1, such as −1, leaves the tile to the rules below.
    if (terrainIndices && i < terrainIndices->size() && (*terrainIndices)[i] >= 0 &&
        (*terrainIndices)[i] < count) {
      so = terrains[(*terrainIndices)[i]];
    } else if (tile.tileID == kWaterTileID) {
      so = terrains[6];
    } else if (tile.tileID == kMountainTileID) {
      so = terrains[5];
    } else {
      // The draw comes before Add, so a repeated cell uses up a random number too, although its
      // record is dropped.
      so = terrains[Random::Range(0, count - 2)];
    }
    auto record = std::make_unique<TerritoryData>(-1, so);
    record->map = this;
    if (!currentTerritoryDatas.Add(tile.position, std::move(record)))
      continue;  // a repeated cell keeps its first tile
    territoryTilemap.SetTile(tile.position, so->territoryTile);
  }
  return true;
}

V3Int GridMapManager::GetTerritoryVector3Int(Vec3 pointerWorldPosition) const {
  Vec3 world = pointerWorldPosition;
  world.z = 0;
  V3Int cell = territoryTilemap.WorldToCell(world);
  Log::Info("点击的格子坐标：" + cell.ToString());
  return cell;
}

V3Int GridMapManager::GetVector3Int(const TerritoryData* territoryData) const {
  // An unknown record gives the same answer as the record at (0, 0, 0); ask CellOf where the
  // difference matters.
  if (auto c = currentTerritoryDatas.CellOf(territoryData)) return *c;
  return {0, 0, 0};
}

Vec3 GridMapManager::GetVector3(V3Int cell) const {
  return territoryTilemap.CellToWorldCenter(cell);
}

Vec3 GridMapManager::GetVector3(const TerritoryData* territoryData) const {
  return GetVector3(GetVector3Int(territoryData));
}

City* GridMapManager::GetCityV3Int(V3Int cell) const {
  const TerritoryData* t = GetTerritoryData(cell);
  if (!t || !t->city) {
    Log::Info("格子：" + cell.ToString() + " 处没有城市！");
    return nullptr;
  }
  return t->city;
}

City* GridMapManager::GetBelongCityV3Int(V3Int cell) const {
  const TerritoryData* t = GetTerritoryData(cell);
  return t ? t->belongCity : nullptr;
}

Unit* GridMapManager::GetUnitFromV3Int(V3Int cell) const {
  const TerritoryData* t = GetTerritoryData(cell);
  return t ? t->unit : nullptr;
}

int GridMapManager::GetTerritoryMoveCostFromV3Int(V3Int cell) const {
  const TerritoryData* t = GetTerritoryData(cell);
  // A cell off the map costs 1 as well, so the cost cannot tell whether a cell exists.
  if (!t || !t->territoryDataSO) return 1;
  return t->territoryDataSO->terrainMoveCost;
}

int GridMapManager::获得一个位置九宫格内玩家单位数量(V3Int cell, int playerID) const {
  int n = 0;
  for (const V3Int& c : SquareGridMethod::GetSquareNeighborsWithDiagonals(cell, true)) {
    const TerritoryData* t = GetTerritoryData(c);
    if (t && t->unit && t->unit->playerID == playerID) ++n;
  }
  return n;
}

V3Int GridMapManager::GetCapitalVector3Int(int playerID) const {
  PlayerBoard* board = match_ ? match_->Player(playerID) : nullptr;
  if (board) {
    for (City* c : board->cities)
      if (c->isCapital) return c->currentV3Int;
    if (!board->units.empty()) {
      Log::Info("玩家" + std::to_string(playerID) + "没有首都，返回玩家第一个单位的V3Int信息");
      return board->units.front()->currentGridPos;
    }
  }
  Log::Info("玩家既无首都，也无单位");
  return {0, 0, 0};
}

V3Int GridMapManager::GetCapitalFirstPlaceableTerritoryVector3Int(int playerID) const {
  return GetCityFirstPlaceableTerritoryVector3Int(GetCapitalVector3Int(playerID));
}

V3Int GridMapManager::GetCityFirstPlaceableTerritoryVector3Int(V3Int centre) const {
  // Rings are tried outwards, so the cell returned comes from the smallest ring that has a free
  // one. The fallback of (0, 0, 0) may itself be a cell of the map.
  for (int radius = 0; radius <= kPlaceSearchRadius; ++radius)
    for (const V3Int& cell : SquareGridMethod::GetSquareRingNeighbors(radius, centre)) {
      const TerritoryData* t = GetTerritoryData(cell);
      if (t && t->CheckCanSummonUnit()) return cell;
    }
  Log::Info("没有可放置单位格子！");
  return {0, 0, 0};
}

void GridMapManager::LogTerritoryUnderPointer(Vec3 pointerWorldPosition) const {
  Vec3 world = pointerWorldPosition;
  world.z = 0;
  LogTerritoryAt(territoryTilemap.WorldToCell(world));
}

void GridMapManager::LogTerritoryAt(V3Int cell) const {
  if (!territoryTilemap.HasTile(cell)) {
    Log::Warning("未找到该坐标" + cell.ToString() + "!");
    return;
  }
  const TerritoryData* t = GetTerritoryData(cell);
  if (!t) {
    Log::Warning("在坐标 " + cell.ToString() + " 处未找到领土数据！");
    return;
  }
  Log::Info("=== 领土详细信息 ===");
  Log::Info("坐标：" + cell.ToString());
  Log::Info("所属玩家ID：" + std::to_string(t->playerID));
  Log::Info("领土类型：" + (t->territoryDataSO ? t->territoryDataSO->name : std::string()));
  Log::Info(std::string("可建造状态检查：") + (t->CheckCanBuilding() ? "True" : "False"));
  if (t->buildingSlot && t->buildingSlot->buildingDataSO)
    Log::Info("建筑：" + t->buildingSlot->buildingDataSO->buildingName);
  else
    Log::Info("建筑：无");
  Log::Info("===================");
}

}  // namespace tx
