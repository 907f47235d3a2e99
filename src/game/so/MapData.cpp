/*
 * Converts maps between their JSON text and MapData. FromText parses and hands over to FromJson,
 * which checks the keys and then the tiles one by one, giving up at the first fault with a message
 * that names the tile. A repeated position is the exception: it is skipped and counted, and the
 * first tile there wins. ToJson writes a form that FromJson can read back.
 */
#include "game/so/MapData.h"

#include <cstdlib>
#include <unordered_set>

namespace tx {

namespace {

// An absent optional key is a success that leaves out at its default. A key that is present must
// hold an integer even when it is optional, so null is refused.
bool ReadInt(const Json& obj, const char* key, int& out, bool required, std::string* why,
             const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required && why) *why = where + "缺少整数 \"" + key + "\"";
    return !required;
  }
  if (!it->is_number_integer()) {
    if (why) *why = where + "\"" + key + "\" 不是整数";
    return false;
  }
  // Read wide and then narrowed, so that 3000000000 is refused instead of wrapping to a negative
  // int.
  long long v = it->get<long long>();
  if (v < INT32_MIN || v > INT32_MAX) {
    if (why) *why = where + "\"" + key + "\" 超出范围";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::optional<MapData> MapData::FromJson(const Json& json, std::string* why, int* duplicates) {
  // Reset before the first check, so an early failure reports 0 rather than a count left from an
  // earlier call.
  if (duplicates) *duplicates = 0;
  if (!json.is_object()) {
    if (why) *why = "不是一个对象";
    return std::nullopt;
  }
  MapData map;
  if (!ReadInt(json, "mapId", map.mapId, true, why, "")) return std::nullopt;
  if (auto it = json.find("mapName"); it != json.end()) {
    if (!it->is_string()) {
      if (why) *why = "\"mapName\" 不是字符串";
      return std::nullopt;
    }
    map.mapName = it->get<std::string>();
  }
  auto tiles = json.find("tiles");
  if (tiles == json.end() || !tiles->is_array()) {
    if (why) *why = "缺少数组 \"tiles\"";
    return std::nullopt;
  }
  std::unordered_set<V3Int> seen;
  for (size_t i = 0; i < tiles->size(); ++i) {
    const Json& t = (*tiles)[i];
    const std::string where = "tiles[" + std::to_string(i) + "]";
    if (!t.is_object()) {
      if (why) *why = where + " 不是对象";
      return std::nullopt;
    }
    auto pos = t.find("position");
    if (pos == t.end() || !pos->is_object()) {
      if (why) *why = where + " 缺少对象 \"position\"";
      return std::nullopt;
    }
    TileData tile;
    if (!ReadInt(*pos, "x", tile.position.x, true, why, where + ".position ")) return std::nullopt;
    if (!ReadInt(*pos, "y", tile.position.y, true, why, where + ".position ")) return std::nullopt;
    if (!ReadInt(*pos, "z", tile.position.z, false, why, where + ".position ")) return std::nullopt;
    // Searches walk a long way past the edge of the map; coordinates near the ends of the integer
    // range would overflow on the way.
    constexpr int kMaxCoordinate = 1000000;
    auto far = [](int c) { return c > kMaxCoordinate || c < -kMaxCoordinate; };  // no abs: −2³¹ has none
    if (far(tile.position.x) || far(tile.position.y) || far(tile.position.z)) {
      if (why) *why = where + ".position 超出范围（坐标绝对值不能超过 " + std::to_string(kMaxCoordinate) + "）";
      return std::nullopt;
    }
    // Read before the duplicate test, so a mistyped tileID fails the whole map even on a tile that
    // would have been dropped.
    if (!ReadInt(t, "tileID", tile.tileID, false, why, where + " ")) return std::nullopt;
    if (!seen.insert(tile.position).second) {
      if (duplicates) ++*duplicates;
      continue;
    }
    map.tiles.push_back(tile);
  }
  return map;
}

// When the text does not parse, FromJson is not reached and *duplicates keeps the value the caller
// gave it.
std::optional<MapData> MapData::FromText(const std::string& text, std::string* why,
                                         int* duplicates) {
  std::string err;
  auto json = ParseJson(text, &err);
  if (!json) {
    if (why) *why = "JSON 无法解析: " + err;
    return std::nullopt;
  }
  return FromJson(*json, why, duplicates);
}

OrderedJson MapData::ToJson() const {
  OrderedJson j;
  j["mapId"] = mapId;
  j["mapName"] = mapName;
  // Made an array explicitly, so a map without tiles is written as [] and FromJson, which insists
  // on an array, accepts it.
  OrderedJson arr = OrderedJson::array();
  for (const auto& t : tiles) {
    OrderedJson tile;
    OrderedJson pos;
    pos["x"] = t.position.x;
    pos["y"] = t.position.y;
    pos["z"] = t.position.z;
    tile["position"] = pos;
    tile["tileID"] = t.tileID;
    arr.push_back(tile);
  }
  j["tiles"] = arr;
  return j;
}

}  // namespace tx
