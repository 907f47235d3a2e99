/*
 * Reads the JSON map files of a folder and adds them to a list of maps the caller already holds.
 * ReadFolder turns each file into a MapFile, trying the strict PlainReader first and
 * MapData::FromText when that refuses the text. AppendTo sorts the parsed maps by id and adds
 * those whose id is still free. SureStartCells and StartTip take one map and a terrain list and
 * tell whether its players will find room.
 */
#include "game/manager/global/UserMaps.h"

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "core/files.h"
#include "core/log.h"
#include "game/so/TerritoryDataSO.h"

namespace tx {

namespace fs = std::filesystem;

std::string UserMaps::Folder() { return Files::Join(Files::StreamingAssetsPath(), "MapsJson"); }

std::vector<MapFile> UserMaps::ReadFolder(const std::string& folder) {
  std::vector<MapFile> out;
  for (const std::string& path : Files::List(folder, "*.json")) {
    MapFile f;
    f.path = path;
    // The error_code form of file_size reports a failure instead of throwing, so one unreadable
    // file becomes an entry with a reason and the rest are still read.
    std::error_code ec;
    const auto bytes = fs::file_size(path, ec);
    if (ec) {
      f.why = "无法读取";
    } else if (static_cast<long long>(bytes) > kMaxFileBytes) {
      f.why = "文件过大（" + std::to_string(bytes / (1 << 20)) + " MB，地图文件最大 " +
              std::to_string(kMaxFileBytes >> 20) + " MB）";
    } else if (auto text = Files::ReadText(path); !text) {
      f.why = "无法读取";
    } else if (auto plain = ParsePlainMap(*text, &f.duplicates)) {
      f.map = std::move(plain);
    } else {
      // ParsePlainMap writes the duplicate count only when it succeeds, so a refused text reaches
      // the general reader with the count still at 0.
      f.map = MapData::FromText(*text, &f.why, &f.duplicates);
    }
    out.push_back(std::move(f));
  }
  return out;
}

namespace {

// A reader of the plain form. Every step that meets something else gives up, and the general
// reader takes over: this one never has to say what is wrong.
class PlainReader {
 public:
  explicit PlainReader(std::string_view t) : t_(t) {}

  // Takes the keys in any order, each at most once. mapId and tiles must be present, while a
  // missing mapName is let through. A comma before the closing brace refuses the text, because Key
  // then finds no quote.
  std::optional<MapData> Map(int* duplicates) {
    MapData map;
    bool haveId = false, haveName = false, haveTiles = false;
    std::unordered_set<V3Int> seen;
    int repeated = 0;
    if (!Char('{')) return std::nullopt;
    if (!Peek('}')) {
      do {
        std::string_view key;
        if (!Key(key)) return std::nullopt;
        if (key == "mapId") {
          if (haveId || !Int(map.mapId)) return std::nullopt;
          haveId = true;
        } else if (key == "mapName") {
          if (haveName || !String(map.mapName)) return std::nullopt;
          haveName = true;
        } else if (key == "tiles") {
          if (haveTiles || !Tiles(map, seen, repeated)) return std::nullopt;
          haveTiles = true;
        } else {
          return std::nullopt;
        }
      } while (Char(','));
    }
    if (!Char('}') || !haveId || !haveTiles) return std::nullopt;
    Space();
    if (p_ != t_.size()) return std::nullopt;
    if (duplicates) *duplicates = repeated;
    return map;
  }

 private:
  void Space() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\n' || t_[p_] == '\r' || t_[p_] == '\t')) ++p_;
  }
  bool Peek(char c) {
    Space();
    return p_ < t_.size() && t_[p_] == c;
  }
  // Consumes the character only on a match, which lets the loops test for a comma and then for the
  // closing bracket at the same place.
  bool Char(char c) {
    if (!Peek(c)) return false;
    ++p_;
    return true;
  }
  // A string without escapes, control characters or broken UTF-8.
  bool Raw(std::string_view& out) {
    if (!Char('"')) return false;
    const size_t start = p_;
    while (p_ < t_.size()) {
      const auto c = static_cast<unsigned char>(t_[p_]);
      if (c == '"') {
        out = t_.substr(start, p_ - start);
        ++p_;
        return true;
      }
      if (c == '\\' || c < 0x20) return false;
      if (c < 0x80) {
        ++p_;
        continue;
      }
      // One well-formed UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF).
      int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
      // n is the number of bytes after the lead byte, or −1 for a byte that cannot lead. For "地"
      // (E5 9C B0) n is 2 and the position advances by 3. The length test must come before those
      // bytes are read.
      if (n < 0 || c > 0xF4 || p_ + size_t(n) >= t_.size()) return false;
      const auto c1 = static_cast<unsigned char>(t_[p_ + 1]);
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) ||
          (c == 0xF4 && c1 > 0x8F))
        return false;
      for (int k = 1; k <= n; ++k)
        if ((static_cast<unsigned char>(t_[p_ + size_t(k)]) & 0xC0) != 0x80) return false;
      p_ += size_t(n) + 1;
    }
    return false;
  }
  bool Key(std::string_view& key) { return Raw(key) && Char(':'); }
  bool String(std::string& out) {
    std::string_view v;
    if (!Raw(v)) return false;
    out.assign(v);
    return true;
  }
  // An integer as JSON writes one (no leading zeros, no fraction or exponent) within 32 bits.
  bool Int(int& out) {
    Space();
    size_t q = p_;
    const bool negative = q < t_.size() && t_[q] == '-';
    if (negative) ++q;
    const size_t digits = q;
    long long v = 0;
    while (q < t_.size() && t_[q] >= '0' && t_[q] <= '9') {
      v = v * 10 + (t_[q] - '0');
      // Checked at each digit, so v is at most 2147483648 before the next multiplication and
      // cannot overflow. The bound is one above the largest int to let −2147483648 through; the
      // check after the sign is applied refuses +2147483648.
      if (v > 2147483648ll) return false;
      ++q;
    }
    // "0" passes, while "-" alone and "007" are refused.
    if (q == digits || (t_[digits] == '0' && q - digits > 1)) return false;
    if (q < t_.size() && (t_[q] == '.' || t_[q] == 'e' || t_[q] == 'E')) return false;
    if (negative) v = -v;
    if (v > 2147483647ll) return false;
    out = static_cast<int>(v);
    p_ = q;
    return true;
  }
  // z may be left out and then keeps the value pos came with; x and y are required.
  bool Position(V3Int& pos) {
    bool x = false, y = false, z = false;
    if (!Char('{')) return false;
    if (Peek('}')) return false;
    do {
      std::string_view key;
      if (!Key(key)) return false;
      bool* have = key == "x" ? &x : key == "y" ? &y : key == "z" ? &z : nullptr;
      int* value = key == "x" ? &pos.x : key == "y" ? &pos.y : key == "z" ? &pos.z : nullptr;
      // An unknown key leaves have null and a repeated key finds its flag already set; either
      // refuses the whole text.
      if (!have || *have || !Int(*value)) return false;
      *have = true;
    } while (Char(','));
    return Char('}') && x && y;
  }
  bool Tiles(MapData& map, std::unordered_set<V3Int>& seen, int& repeated) {
    if (!Char('[')) return false;
    if (Char(']')) return true;
    // Beyond this the searches past the map's edge could overflow; the general reader says so.
    constexpr int kMaxCoordinate = 1000000;
    do {
      TileData tile;
      bool havePos = false, haveKind = false;
      if (!Char('{') || Peek('}')) return false;
      do {
        std::string_view key;
        if (!Key(key)) return false;
        if (key == "position") {
          if (havePos || !Position(tile.position)) return false;
          havePos = true;
        } else if (key == "tileID") {
          if (haveKind || !Int(tile.tileID)) return false;
          haveKind = true;
        } else {
          return false;
        }
      } while (Char(','));
      if (!Char('}') || !havePos) return false;
      auto far = [](int c) { return c > kMaxCoordinate || c < -kMaxCoordinate; };  // no abs: −2³¹ has none
      if (far(tile.position.x) || far(tile.position.y) || far(tile.position.z)) return false;
      // A repeated cell is read in full before it is dropped, so a malformed one still refuses the
      // text. The continue goes to the loop's condition, which consumes the comma.
      if (!seen.insert(tile.position).second) {
        ++repeated;
        continue;
      }
      map.tiles.push_back(tile);
    } while (Char(','));
    return Char(']');
  }

  std::string_view t_;
  size_t p_ = 0;
};

}  // namespace

std::optional<MapData> UserMaps::ParsePlainMap(std::string_view text, int* duplicates) {
  return PlainReader(text).Map(duplicates);
}

int UserMaps::AppendTo(std::vector<MapData>& maps, const std::string& folder,
                       std::vector<std::string>* problems) {
  if (!Files::IsDirectory(folder)) return 0;
  auto problem = [problems](const std::string& text) {
    Log::Warning(text);
    if (problems) problems->push_back(text);
  };
  std::vector<MapData> found;
  for (MapFile& f : ReadFolder(folder)) {
    if (!f.map) {
      problem("地图文件 " + f.path + " 解析失败：" + f.why);
      continue;
    }
    // The map is still loaded, so this warning goes to the log only and not into problems.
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
  // Holds indexes into maps rather than pointers, because push_back may move the elements. With
  // ids 1 and 2 in maps and files with ids 2, 5 and 5, the first file is skipped, the second gets
  // index 2 and the third is skipped against it. The stable sort lets the file listed first win.
  std::unordered_map<int, size_t> taken;
  for (size_t i = 0; i < maps.size(); ++i) taken.emplace(maps[i].mapId, i);
  int added = 0;
  for (MapData& m : found) {
    if (auto it = taken.find(m.mapId); it != taken.end()) {
      const MapData& owner = maps[it->second];
      if (owner.isUserMap)
        problem("玩家地图 " + m.sourcePath + " 的编号 " + std::to_string(m.mapId) + " 与 " +
                owner.sourcePath + " 相同，已跳过");
      else
        problem("玩家地图 " + m.sourcePath + " 的编号 " + std::to_string(m.mapId) +
                " 与游戏自带的地图「" + owner.mapName + "」相同，已跳过");
      continue;
    }
    // Must come before the push_back: maps.size() is then the index m will get, and m has not been
    // moved from yet.
    taken.emplace(m.mapId, maps.size());
    maps.push_back(std::move(m));
    ++added;
  }
  Log::Info("已加载玩家地图：" + std::to_string(added));
  return added;
}

int UserMaps::SureStartCells(const MapData& map, const std::vector<const TerritoryDataSO*>& terrains) {
  auto passable = [](const TerritoryDataSO* t) { return t && !t->IsImpassable(); };
  const bool known = terrains.size() >= 7;
  bool drawnPassable = true;
  // These are the entries GridMapManager::Build draws from, 0 to 4 with seven terrains. The draw
  // is not known yet, so one impassable or null entry among them makes every drawn tile count as
  // 0.
  if (known)
    for (size_t i = 0; i + 2 < terrains.size(); ++i) drawnPassable = drawnPassable && passable(terrains[i]);
  int n = 0;
  // known is tested before entries 5 and 6 are indexed, so a short list is not read past its end.
  for (const TileData& t : map.tiles) {
    if (t.tileID == TileData::kWaterTileID)
      n += known && passable(terrains[6]);
    else if (t.tileID == TileData::kMountainTileID)
      n += known && passable(terrains[5]);
    else
      n += drawnPassable;
  }
  return n;
}

std::string UserMaps::StartTip(const MapData& map, int players,
                               const std::vector<const TerritoryDataSO*>& terrains) {
  const int cells = SureStartCells(map, terrains);
  if (cells >= players) return "";
  return "这张地图只有 " + std::to_string(cells) + " 格可出生，不够 " + std::to_string(players) + " 名玩家";
}

}  // namespace tx
