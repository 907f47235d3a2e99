// The player's own maps: the map files the map editor writes into the user map folder
// (<streaming assets>/MapsJson). The game offers them after the shipped maps; a user map never
// takes the place of a shipped map or of another user map with the same id.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/so/MapData.h"

namespace tx {

struct TerritoryDataSO;

// One file of a map folder as it was read.
struct MapFile {
  std::string path;
  std::optional<MapData> map;  // nothing when the file is not a map
  std::string why;             // what is wrong with it, when it is not
  int duplicates = 0;          // repeated cells dropped (each cell keeps its first tile)
};

class UserMaps {
 public:
  // A map file larger than this is not read: no map the editor makes comes near it (a
  // 256 × 256 map is about 8 MB), and reading a stray huge file would stall the start.
  static constexpr long long kMaxFileBytes = 64ll << 20;

  // <streaming assets>/MapsJson.
  static std::string Folder();

  // Every "*.json" file of the folder in the order the folder lists them (by name), read and
  // parsed. Nothing when the folder does not exist.
  static std::vector<MapFile> ReadFolder(const std::string& folder);

  // Reads a map file written in the plain form the editor writes (the three keys, integers,
  // a name without escapes) several times faster than the general reader; nothing for any text
  // outside that form, which the general reader then reads (and explains when it is not a map).
  // Whatever it returns is exactly what the general reader returns for the text.
  static std::optional<MapData> ParsePlainMap(std::string_view text, int* duplicates = nullptr);

  // Appends the maps of the folder to `maps`, ordered by id, each marked as the player's own.
  // A file that is not a map is skipped with a warning naming it and the reason; a map whose
  // id is already in `maps` (a shipped map, or a user map read before it) is skipped with a
  // warning naming the file. Logs "已加载玩家地图：{0}" when the folder exists. Returns the
  // number of maps added. Each file that was skipped, and why, is added to `problems`.
  static int AppendTo(std::vector<MapData>& maps, const std::string& folder = Folder(),
                      std::vector<std::string>* problems = nullptr);

  // The tiles of the map that are certain to be passable when a match builds it: water and
  // mountains by their terrain, the drawn kinds only when every terrain they may draw is
  // passable. `terrains` is the terrain list in TerritoryType order; with fewer than seven
  // entries, every tile that is neither water nor mountains counts.
  static int SureStartCells(const MapData& map, const std::vector<const TerritoryDataSO*>& terrains);

  // The tip the match configuration shows when the map cannot give each of `players` a start
  // cell of their own; empty when it can.
  static std::string StartTip(const MapData& map, int players,
                              const std::vector<const TerritoryDataSO*>& terrains);
};

}  // namespace tx
