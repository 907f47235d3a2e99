// The map of the running match: one TerritoryData per tile of the chosen map, the territory
// tile layer, and every question about what lies on a cell.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "game/board/TerritoryData.h"
#include "game/so/MapData.h"
#include "game/map/TileLayer.h"

namespace tx {

class City;
class Match;
class Unit;

// The match's cells in map-tile order with look-up by cell; the records keep their address.
class TerritoryTable {
 public:
  using Entry = std::pair<V3Int, TerritoryData*>;
  // Ground cells of a compact map are found through an array over the map's box (made on the
  // first look-up after the cells change); everything else through the hash.
  TerritoryData* Find(V3Int cell) const {
    if (flatDirty_) BuildFlat();
    if (flat_ && cell.z == 0) {
      const long long dx = (long long)cell.x - flatMinX_, dy = (long long)cell.y - flatMinY_;
      if (dx < 0 || dy < 0 || dx >= flatW_ || dy >= flatH_) return nullptr;
      return flatCells_[size_t(dy) * size_t(flatW_) + size_t(dx)];
    }
    auto it = index_.find(cell);
    return it == index_.end() ? nullptr : it->second;
  }
  bool Contains(V3Int cell) const { return index_.count(cell) > 0; }
  // The array over the box of the ground cells, row by row (null where the box has no cell),
  // when the map is compact enough to have one.
  bool Flat() const {
    if (flatDirty_) BuildFlat();
    return flat_;
  }
  long long FlatMinX() const { return flatMinX_; }
  long long FlatMinY() const { return flatMinY_; }
  long long FlatWidth() const { return flatW_; }
  long long FlatHeight() const { return flatH_; }
  const std::vector<TerritoryData*>& FlatCells() const { return flatCells_; }
  // Grows whenever cells are added or the table is emptied.
  uint64_t Generation() const { return generation_; }
  // The box around every cell (any layer): false for an empty table. Worked out again after
  // the cells change.
  bool Box(long long& minX, long long& maxX, long long& minY, long long& maxY) const;
  // Adds the record under the cell; false (and the record dropped) when the cell is taken.
  bool Add(V3Int cell, std::unique_ptr<TerritoryData> record);
  // The cell of a record, or nothing.
  std::optional<V3Int> CellOf(const TerritoryData* record) const;
  size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return order_.begin(); }
  std::vector<Entry>::const_iterator end() const { return order_.end(); }
  void Clear();

 private:
  std::vector<std::unique_ptr<TerritoryData>> owned_;
  std::vector<Entry> order_;
  std::unordered_map<V3Int, TerritoryData*> index_;
  std::unordered_map<const TerritoryData*, V3Int> cells_;
  void BuildFlat() const;
  uint64_t generation_ = 0;
  mutable bool flatDirty_ = true;
  mutable bool flat_ = false;
  mutable long long flatMinX_ = 0, flatMinY_ = 0, flatW_ = 0, flatH_ = 0;
  mutable std::vector<TerritoryData*> flatCells_;
  mutable uint64_t boxGeneration_ = ~uint64_t(0);
  mutable bool boxEmpty_ = true;
  mutable long long boxMinX_ = 0, boxMaxX_ = 0, boxMinY_ = 0, boxMaxY_ = 0;
};

class GridMapManager {
 public:
  // A map of a match, or with no match a map on its own (a map viewer, the editor): it then
  // knows no players.
  explicit GridMapManager(Match* match = nullptr) : match_(match) {}
  GridMapManager(const GridMapManager&) = delete;
  GridMapManager& operator=(const GridMapManager&) = delete;

  // The match the map belongs to, or null.
  Match* GetMatch() const { return match_; }

  MapData currentMapData;
  TerritoryTable currentTerritoryDatas;
  TileLayer territoryTilemap;
  // When it holds one terrain index per tile, the next GenerateMap gives every tile that
  // terrain instead of drawing it (scenarios pin a layout this way).
  std::vector<int> pinnedTerrain;

  static constexpr int kWaterTileID = TileData::kWaterTileID;
  static constexpr int kMountainTileID = TileData::kMountainTileID;
  static constexpr int kPlaceSearchRadius = 9;

  // Builds the cells of the first loaded map with that id. False (with an error line) when there
  // is no such map or the terrains are missing.
  bool GenerateMap(int mapID);
  // Builds the cells of the given map.
  bool GenerateMapFrom(const MapData& map);

  TerritoryData* GetTerritoryData(V3Int cell) const { return currentTerritoryDatas.Find(cell); }
  // The cell under a world point of the pointer, with the log line of a click on the map.
  V3Int GetTerritoryVector3Int(Vec3 pointerWorldPosition) const;
  V3Int GetVector3Int(const TerritoryData* territoryData) const;
  Vec3 GetVector3(V3Int cell) const;
  Vec3 GetVector3(const TerritoryData* territoryData) const;
  City* GetCityV3Int(V3Int cell) const;
  City* GetBelongCityV3Int(V3Int cell) const;
  Unit* GetUnitFromV3Int(V3Int cell) const;
  int GetTerritoryMoveCostFromV3Int(V3Int cell) const;
  int 获得一个位置九宫格内玩家单位数量(V3Int cell, int playerID) const;

  V3Int GetCapitalVector3Int(int playerID) const;
  V3Int GetCapitalFirstPlaceableTerritoryVector3Int(int playerID) const;
  V3Int GetCityFirstPlaceableTerritoryVector3Int(V3Int cityVector3Int) const;

  // The F key: the cell under the pointer in detail.
  void LogTerritoryUnderPointer(Vec3 pointerWorldPosition) const;
  void LogTerritoryAt(V3Int cell) const;

  // The changes that open or close cells to movement are counted: a unit entering or leaving a
  // cell (counted under its owner, since a player's own units never block that player) and a
  // cell gaining a city or changing its terrain, or the cells being built anew. Whoever works
  // something out from the board's passability for a player may keep it while that player's
  // count stays the same. Everything that sets a cell's unit, city or terrain calls one of these.
  void NoteUnitEnteredOrLeft(int ownerID) {
    ++unitChanges_;
    if (ownerID < 0) return;
    if (size_t(ownerID) >= unitChangesByOwner_.size()) unitChangesByOwner_.resize(size_t(ownerID) + 1, 0);
    ++unitChangesByOwner_[size_t(ownerID)];
  }
  void NoteCellChanged() { ++cellChanges_; }
  // Grows with every change that may alter which cells the player's units can enter, or what
  // entering them costs; a player id of −1 stands for a mover whom every unit blocks.
  uint64_t PassabilityVersion(int playerID) const {
    const uint64_t own = playerID >= 0 && size_t(playerID) < unitChangesByOwner_.size()
                             ? unitChangesByOwner_[size_t(playerID)]
                             : 0;
    return cellChanges_ + unitChanges_ - own;
  }

 private:
  bool Build(const MapData& map, const std::vector<int>* terrainIndices);
  Match* match_ = nullptr;
  uint64_t cellChanges_ = 0, unitChanges_ = 0;
  std::vector<uint64_t> unitChangesByOwner_;
};

}  // namespace tx
