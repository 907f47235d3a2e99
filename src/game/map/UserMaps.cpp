/*
 * Reads a folder of JSON map files into map records and merges the usable ones into an existing
 * map list, and estimates whether a map has enough passable cells for its players. ReadFolder
 * yields one record per file, holding either a parsed map or the reason there is none; AppendTo
 * turns the failures into log warnings and adds maps whose ids are still free. StartTip builds its
 * warning text on the count from SureStartCells.
 */
#include "game/map/UserMaps.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "core/files.h"
#include "core/log.h"
#include "game/map/GridMapManager.h"
#include "game/so/TerritoryDataSO.h"

namespace tx {

namespace fs = std::filesystem;

std::string UserMaps::Folder() { return Files::Join(Files::StreamingAssetsPath(), "MapsJson"); }

// A file that fails still gets its entry, with map left empty and why filled in, so one bad file
// doesn't stop the rest and the caller can report it.
std::vector<MapFile> UserMaps::ReadFolder(const std::string& folder) {
  std::vector<MapFile> out;
  for (const std::string& path : Files::List(folder, "*.json")) {
    MapFile f;
    f.path = path;
    // With an error code passed in, file_size reports a failure through ec instead of throwing out
    // of the loop.
    std::error_code ec;
    const auto bytes = fs::file_size(path, ec);
    if (ec) {
      f.why = "无法读取";
    } else if (static_cast<long long>(bytes) > kMaxFileBytes) {
      f.why = "文件过大（" + std::to_string(bytes / (1 << 20)) + " MB，地图文件最大 " +
              std::to_string(kMaxFileBytes >> 20) + " MB）";
    } else if (auto text = Files::ReadText(path); !text) {
      f.why = "无法读取";
    } else {
      f.map = MapData::FromText(*text, &f.why, &f.duplicates);
    }
    out.push_back(std::move(f));
  }
  return out;
}

int UserMaps::AppendTo(std::vector<MapData>& maps, const std::string& folder) {
  // A missing folder counts as no player maps: nothing is logged and the list stays as it was.
  if (!Files::IsDirectory(folder)) return 0;
  std::vector<MapData> found;
  for (MapFile& f : ReadFolder(folder)) {
    const std::string name = Files::FileName(f.path);
    if (!f.map) {
      Log::Warning("地图文件 " + f.path + " 解析失败：" + f.why);
      continue;
    }
    if (f.duplicates > 0)
      Log::Warning("地图文件 " + f.path + " 有 " + std::to_string(f.duplicates) +
                   " 个重复格子，只保留每格第一次出现的地块");
    f.map->isUserMap = true;
    f.map->sourcePath = f.path;
    found.push_back(std::move(*f.map));
  }
  // The player's maps come in the order of their ids (the folder's name order puts Map10
  // before Map2).
  std::stable_sort(found.begin(), found.end(),
                   [](const MapData& a, const MapData& b) { return a.mapId < b.mapId; });
  // Maps each id to its index in maps. emplace keeps the first entry for an id. With ids 1 and 2
  // already in maps and files holding 10, 2 and 3, the sorted order is 2, 3, 10: 2 is skipped, 3
  // and 10 are appended, and the result is 2.
  std::unordered_map<int, size_t> taken;
  for (size_t i = 0; i < maps.size(); ++i) taken.emplace(maps[i].mapId, i);
  int added = 0;
  for (MapData& m : found) {
    if (auto it = taken.find(m.mapId); it != taken.end()) {
      const MapData& owner = maps[it->second];
      if (owner.isUserMap)
        Log::Warning("玩家地图 " + m.sourcePath + " 的编号 " + std::to_string(m.mapId) + " 与 " +
                     owner.sourcePath + " 相同，已跳过");
      else
        Log::Warning("玩家地图 " + m.sourcePath + " 的编号 " + std::to_string(m.mapId) +
                     " 与游戏自带的地图「" + owner.mapName + "」相同，已跳过");
      continue;
    }
    // maps.size() is the index m is about to get, so this must come before the push_back.
    // Recording it also makes a later file with the same id a duplicate; the stable sort lets the
    // earlier file in folder order win.
    taken.emplace(m.mapId, maps.size());
    maps.push_back(std::move(m));
    ++added;
  }
  Log::Info("已加载玩家地图：" + std::to_string(added));
  return added;
}

// Counts only cells sure to be passable. With fewer than 7 terrains, water and mountain cells
// count as 0 and each other cell as 1. With 7, entries 0 to 4 must all be passable for the other
// cells to count, since one impassable entry among them makes those cells uncertain.
int UserMaps::SureStartCells(const MapData& map, const std::vector<const TerritoryDataSO*>& terrains) {
  auto passable = [](const TerritoryDataSO* t) { return t && !t->IsImpassable(); };
  const bool known = terrains.size() >= 7;
  bool drawnPassable = true;
  if (known)
    for (size_t i = 0; i + 2 < terrains.size(); ++i) drawnPassable = drawnPassable && passable(terrains[i]);
  int n = 0;
  for (const TileData& t : map.tiles) {
    if (t.tileID == GridMapManager::kWaterTileID)
      n += known && passable(terrains[6]);
    else if (t.tileID == GridMapManager::kMountainTileID)
      n += known && passable(terrains[5]);
    else
      n += drawnPassable;
  }
  return n;
}

std::string UserMaps::StartTip(const MapData& map, int players,
                               const std::vector<const TerritoryDataSO*>& terrains) {
  const int cells = SureStartCells(map, terrains);
  // An empty string means there is nothing to warn about; exactly one cell per player is enough.
  if (cells >= players) return "";
  return "地图「" + map.mapName + "」只有 " + std::to_string(cells) + " 个可通行的格子，不够 " +
         std::to_string(players) + " 名玩家各放一个开拓者：开局时将没有人得到开拓者";
}

}  // namespace tx
