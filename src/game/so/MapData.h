// A map: its number, its name and its tiles, and the map file form (JSON) both ways.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/json.h"
#include "game/so/TileData.h"

namespace tx {

struct MapData {
  int mapId = 0;
  std::string mapName;
  std::vector<TileData> tiles;
  // Where the map came from (not part of the file): the player's own maps, made in the map
  // editor, are read from the user map folder after the shipped ones.
  bool isUserMap = false;
  std::string sourcePath;

  MapData() = default;
  MapData(int id, std::string name) : mapId(id), mapName(std::move(name)) {}

  // Reads a map file's JSON. Nothing when the value is not a map (missing or mistyped keys,
  // non-integer coordinates); *why tells what is wrong. A tile repeating an earlier position is
  // dropped and counted in *duplicates.
  static std::optional<MapData> FromJson(const Json& json, std::string* why = nullptr,
                                         int* duplicates = nullptr);
  static std::optional<MapData> FromText(const std::string& text, std::string* why = nullptr,
                                         int* duplicates = nullptr);
  // The file form, keys in the order mapId, mapName, tiles (position {x, y, z}, tileID).
  OrderedJson ToJson() const;
};

}  // namespace tx
