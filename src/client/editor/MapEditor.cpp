/*
 * Edits a working copy of one map and keeps its tiles, the cell index and the view in step.
 * Painting runs from StrokeTo through PaintCell to SetKind, while the stroke records what each
 * cell held before; EndStroke turns that record into one history step, which Undo and Redo play
 * back. Saving, undoing and redoing close an open stroke first, so that its changes have a place
 * in the history. Unsaved changes are found by comparing the history position with the one last
 * saved.
 */
#include "client/editor/MapEditor.h"

#include <algorithm>
#include <cstdlib>

#include "core/files.h"
#include "game/manager/global/UserMaps.h"
#include "platform/Utf8.h"

namespace tx::client {

const std::vector<EditorTileKind>& MapEditor::TileKinds() {
  static const std::vector<EditorTileKind> kinds{
      {0, "随机地形", "images/editor/随机地形", "开局时随机成为平原、草原、荒地、树林或丘陵"},
      {1, "水", "images/terrain/水", "水域，不可通行"},
      {2, "山脉", "images/terrain/山脉", "山脉，不可通行"},
  };
  return kinds;
}

MapEditor::MapEditor() : folder(UserMaps::Folder()) {
  for (const EditorTileKind& k : TileKinds()) terrainTiles.push_back(k.picture);
}

void MapEditor::Say(LogLevel level, const std::string& text) {
  Log::Write(level, text);
  if (onNotice) onNotice(level, text);
}

std::string MapEditor::FilePath(int mapId) const {
  return Files::Join(folder, "Map" + std::to_string(mapId) + ".json");
}

std::string MapEditor::PictureOf(int tileID) const {
  if (terrainTiles.empty()) return "";
  if (tileID < 0 || tileID >= int(terrainTiles.size())) return terrainTiles[0];
  return terrainTiles[tileID];
}

void MapEditor::LoadAllMaps() {
  if (!Files::IsDirectory(folder)) {
    if (Files::CreateDirectories(folder))
      Say(LogLevel::Info, "创建文件夹：" + folder);
    else
      Say(LogLevel::Error, "无法创建地图文件夹：" + folder);
    return;
  }
  allMaps.clear();
  std::unordered_map<int, std::string> firstFile;
  for (MapFile& f : UserMaps::ReadFolder(folder)) {
    if (!f.map) {
      Say(LogLevel::Warning, "地图文件 " + f.path + " 解析失败：" + f.why);
      continue;
    }
    // Maps with a repeated id all stay in the list, but GetMap stops at the first match, so only
    // the first file's map can be opened by that id.
    if (auto [it, fresh] = firstFile.emplace(f.map->mapId, f.path); !fresh)
      Say(LogLevel::Warning, "地图文件 " + f.path + " 与 " + it->second + " 的编号相同（" +
                                 std::to_string(f.map->mapId) + "），读取这个编号时用的是后者");
    f.map->isUserMap = true;
    f.map->sourcePath = f.path;
    allMaps.push_back(std::move(*f.map));
  }
  Say(LogLevel::Info, "已加载地图：" + std::to_string(allMaps.size()));
}

const MapData* MapEditor::GetMap(int mapId) const {
  for (const MapData& m : allMaps)
    if (m.mapId == mapId) return &m;
  return nullptr;
}

void MapEditor::Reindex() {
  index_.clear();
  if (!currentMap) return;
  index_.reserve(currentMap->tiles.size());
  // If two tiles share a position, emplace keeps the first, and that is the tile TileAt and
  // SetKind then reach.
  for (size_t i = 0; i < currentMap->tiles.size(); ++i) index_.emplace(currentMap->tiles[i].position, i);
}

// The map comes by value, so edits never reach the entry in allMaps it was copied from. The
// history must go with the old map, as its steps name that map's cells. Position 0 counts as
// saved; CreateNewMap overrides this.
void MapEditor::SetCurrent(MapData map) {
  stroke_.reset();
  currentMap = std::move(map);
  Reindex();
  history_.clear();
  historyPos_ = 0;
  savedPos_ = 0;
  otherChanges_ = false;
}

void MapEditor::ShowMap() {
  if (!view_) return;
  view_->ClearAllTiles();
  if (!currentMap) return;
  for (const TileData& t : currentMap->tiles) view_->SetTile(t.position, t.tileID);
}

bool MapEditor::SelectMap() {
  // The working copy is kept with its unsaved changes, not replaced by the list's version.
  if (currentMap && currentMap->mapId == selectMapID) {
    EndStroke();
    ShowMap();
    Say(LogLevel::Info, "已打开地图：" + currentMap->mapName);
    return true;
  }
  const MapData* map = GetMap(selectMapID);
  if (!map) {
    Say(LogLevel::Warning, "没有编号为 " + std::to_string(selectMapID) + " 的地图");
    return false;
  }
  SetCurrent(*map);
  ShowMap();
  Say(LogLevel::Info, "已打开地图：" + currentMap->mapName);
  return true;
}

bool MapEditor::CreateNewMap() {
  // The current map is checked as well, because reading the folder again can drop its id from the
  // list while it is still being edited.
  if (GetMap(createMapID) || (currentMap && currentMap->mapId == createMapID)) {
    Say(LogLevel::Warning, "地图已存在");
    return false;
  }
  if (mapSize.x < kMinMapSide || mapSize.y < kMinMapSide) {
    Say(LogLevel::Warning, "地图大小至少5*5");
    return false;
  }
  if (mapSize.x > kMaxMapSide || mapSize.y > kMaxMapSide) {
    Say(LogLevel::Warning, "地图边长最多 " + std::to_string(kMaxMapSide));
    return false;
  }
  MapData map(createMapID, "Map" + std::to_string(createMapID));
  map.isUserMap = true;
  // Truncating division: a 10 × 10 map covers −5 … 4, an 11 × 11 map −5 … 5.
  const int x0 = -(mapSize.x / 2), y0 = -(mapSize.y / 2);
  map.tiles.reserve(size_t(mapSize.x) * size_t(mapSize.y));
  for (int i = 0; i < mapSize.x; ++i)
    for (int j = 0; j < mapSize.y; ++j) map.tiles.push_back(TileData({x0 + i, y0 + j, 0}, 0));
  // The list must get its copy before the map is moved away in the next line.
  allMaps.push_back(map);
  SetCurrent(std::move(map));
  // Not saved until the file is written.
  savedPos_.reset();
  // If the write fails, savedPos_ stays empty and the new map, still open, counts as unsaved.
  SaveCurrentMap();
  ShowMap();
  Say(LogLevel::Info, "已创建地图 " + currentMap->mapName + "，大小：(" + std::to_string(mapSize.x) +
                          ", " + std::to_string(mapSize.y) + ")");
  return true;
}

bool MapEditor::SaveMapData(const MapData& map) {
  const std::string path = FilePath(map.mapId);
  if (!Files::IsDirectory(folder) && !Files::CreateDirectories(folder)) {
    Say(LogLevel::Error, "地图保存失败：无法创建文件夹 " + folder);
    return false;
  }
  std::string why;
  if (!Files::WriteTextAtomic(path, map.ToJson().dump(4) + "\n", &why)) {
    Say(LogLevel::Error, "地图保存失败：无法写入 " + path + (why.empty() ? "" : "（" + why + "）"));
    return false;
  }
  Say(LogLevel::Info, "已保存地图：" + path);
  return true;
}

// Call this only after the file is written and the stroke closed: it declares the present history
// position to be the file's content. The list entry with the same id is replaced, or a new one is
// added.
void MapEditor::RememberSaved(const MapData& map) {
  savedPos_ = historyPos_;
  otherChanges_ = false;
  MapData copy = map;
  copy.isUserMap = true;
  copy.sourcePath = FilePath(map.mapId);
  for (MapData& m : allMaps)
    if (m.mapId == map.mapId) {
      m = std::move(copy);
      return;
    }
  allMaps.push_back(std::move(copy));
}

bool MapEditor::SaveCurrentMap() {
  if (!currentMap) {
    Say(LogLevel::Warning, "没有正在编辑的地图：请先创建（C）或读取（V）一张地图");
    return false;
  }
  EndStroke();
  if (!SaveMapData(*currentMap)) return false;
  RememberSaved(*currentMap);
  return true;
}

bool MapEditor::SaveCurrentMapAs(int newId) {
  if (!currentMap) {
    Say(LogLevel::Warning, "没有正在编辑的地图：请先创建（C）或读取（V）一张地图");
    return false;
  }
  if (newId == currentMap->mapId) return SaveCurrentMap();
  if (GetMap(newId)) {
    Say(LogLevel::Warning, "地图已存在");
    return false;
  }
  EndStroke();
  const int oldId = currentMap->mapId;
  const std::string oldName = currentMap->mapName;
  currentMap->mapId = newId;
  // A map still carrying its default name takes the new number in it too.
  if (oldName == "Map" + std::to_string(oldId)) currentMap->mapName = "Map" + std::to_string(newId);
  // The new id has to be set before writing, since both the file name and the content come from
  // the map. A failed write puts the old id and name back.
  if (!SaveMapData(*currentMap)) {
    currentMap->mapId = oldId;
    currentMap->mapName = oldName;
    return false;
  }
  RememberSaved(*currentMap);
  return true;
}

bool MapEditor::RenameCurrentMap(const std::string& raw) {
  if (!currentMap) return false;
  std::string name = raw;
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  size_t start = name.find_first_not_of(" \t");
  name = start == std::string::npos ? "" : name.substr(start);
  if (name.empty()) {
    Say(LogLevel::Warning, "地图名称不能为空");
    return false;
  }
  // Counts characters, not bytes: 24 Chinese characters take 72 bytes in UTF-8 and are still
  // accepted.
  if (platform::CodePointCount(name) > 24) {
    Say(LogLevel::Warning, "地图名称最多 24 个字");
    return false;
  }
  if (name == currentMap->mapName) return true;
  currentMap->mapName = name;
  otherChanges_ = true;
  return true;
}

void MapEditor::ToggleBrush() {
  brushOpen = !brushOpen;
  if (!brushOpen) EndStroke();
  Log::Info("打开笔刷");
}

std::vector<V3Int> MapEditor::BrushCells(V3Int centre) const {
  // Sizes 1, 3 and 5 give r = 0, 1 and 2, so 1, 9 or 25 cells. An even size acts as the next odd
  // one: 4 gives r = 2, like 5.
  const int r = std::clamp(brushSize, 1, 5) / 2;
  std::vector<V3Int> cells;
  cells.reserve(size_t(2 * r + 1) * size_t(2 * r + 1));
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) cells.push_back({centre.x + dx, centre.y + dy, 0});
  return cells;
}

// The pointer leads into the tiles vector, so it must not be used after a tile has been added or
// removed.
const TileData* MapEditor::TileAt(V3Int cell) const {
  if (!currentMap) return nullptr;
  auto it = index_.find(cell);
  return it == index_.end() ? nullptr : &currentMap->tiles[it->second];
}

void MapEditor::SetKind(V3Int cell, int tileID) {
  auto it = index_.find(cell);
  if (it == index_.end()) {
    // The size before the push is the index the new tile will get, so this must come first.
    index_.emplace(cell, currentMap->tiles.size());
    currentMap->tiles.push_back(TileData(cell, tileID));
  } else {
    currentMap->tiles[it->second].tileID = tileID;
  }
  if (view_) view_->SetTile(cell, tileID);
}

void MapEditor::RemoveTile(V3Int cell) {
  auto it = index_.find(cell);
  if (it == index_.end()) return;
  const size_t i = it->second;
  index_.erase(it);
  auto& tiles = currentMap->tiles;
  if (i + 1 == tiles.size()) {
    tiles.pop_back();
  } else {
    // Erasing keeps the order of the tiles, but every later one moves down by one and needs its
    // index rewritten. Removing the last tile avoids that work.
    tiles.erase(tiles.begin() + std::ptrdiff_t(i));
    for (size_t k = i; k < tiles.size(); ++k) index_[tiles[k].position] = k;
  }
  if (view_) view_->ClearTile(cell);
}

bool MapEditor::PaintCell(V3Int cell, Stroke& stroke) {
  // (no abs: −2³¹ has none)
  if (cell.x > kMaxCoordinate || cell.x < -kMaxCoordinate || cell.y > kMaxCoordinate || cell.y < -kMaxCoordinate)
    return false;
  cell.z = 0;
  const TileData* t = TileAt(cell);
  // A cell already of this kind is not recorded, so a stroke that changes nothing leaves no
  // history step.
  if (t && t->tileID == brushID) return false;
  // The first visit in a stroke records what the cell held before; later visits change only the
  // result. A cell of kind 0 painted 1 and then 2 in one stroke is a single change from 0 to 2,
  // and undo brings back 0.
  auto [it, fresh] = stroke.byCell.emplace(cell, stroke.changes.size());
  if (fresh)
    stroke.changes.push_back({cell, t != nullptr, t ? t->tileID : 0, brushID});
  else
    stroke.changes[it->second].after = brushID;
  // Comes after the record is made, because adding a tile may move the vector that t points into.
  SetKind(cell, brushID);
  return true;
}

int MapEditor::StrokeTo(V3Int cell) {
  if (!currentMap) return 0;
  if (!stroke_) stroke_.emplace();
  Stroke& s = *stroke_;
  int changed = 0;
  auto paintAt = [&](V3Int c) {
    // Neighbouring brush positions overlap, but a cell counts once, as PaintCell returns false
    // when it already has the kind.
    for (const V3Int& b : BrushCells(c)) changed += PaintCell(b, s);
  };
  if (!s.last) {
    paintAt(cell);
  } else {
    // Every cell on the line from the last cell (Bresenham), the last one itself excluded.
    int x0 = s.last->x, y0 = s.last->y;
    const int x1 = cell.x, y1 = cell.y;
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // From (0, 0) to (3, 1), dx = 3, dy = −1 and err starts at 2; the loop paints (1, 0), (2, 1)
    // and (3, 1). When the pointer has not left its cell, it paints nothing.
    while (x0 != x1 || y0 != y1) {
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
      paintAt({x0, y0, 0});
    }
  }
  s.last = V3Int{cell.x, cell.y, 0};
  return changed;
}

void MapEditor::EndStroke() {
  if (!stroke_) return;
  Stroke s = std::move(*stroke_);
  stroke_.reset();
  if (s.changes.empty()) return;
  // Drop the steps that could be redone: the new stroke replaces them.
  if (savedPos_ && *savedPos_ > historyPos_) savedPos_.reset();
  // With five steps, saved at 5 and undone to 3, a new stroke cuts the history to 3 and becomes
  // step 4. The saved state can no longer be reached, and without the reset above a later,
  // different step 5 would pass for it.
  history_.resize(historyPos_);
  history_.push_back(std::move(s.changes));
  ++historyPos_;
}

int MapEditor::PaintTile(V3Int cell) {
  // Closes a stroke in progress, so that this one is undone separately.
  EndStroke();
  int n = StrokeTo(cell);
  EndStroke();
  return n;
}

bool MapEditor::Undo() {
  EndStroke();
  if (!currentMap || historyPos_ == 0) return false;
  const auto& changes = history_[--historyPos_];
  // Going backwards takes added tiles off the end of the vector, the cheap case in RemoveTile.
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    if (it->existed)
      SetKind(it->cell, it->before);
    else
      RemoveTile(it->cell);
  }
  return true;
}

bool MapEditor::Redo() {
  EndStroke();
  if (!currentMap || historyPos_ >= history_.size()) return false;
  // SetKind adds tiles that Undo removed, so new and changed cells need no separate handling.
  for (const Change& c : history_[historyPos_++]) SetKind(c.cell, c.after);
  return true;
}

bool MapEditor::HasUnsavedChanges() const {
  if (!currentMap) return false;
  if (otherChanges_ || (stroke_ && !stroke_->changes.empty())) return true;
  // Undoing or redoing back to the saved position makes the map count as saved again; a new name
  // is not part of the history and stays unsaved until written.
  return !savedPos_ || *savedPos_ != historyPos_;
}

std::optional<std::pair<V3Int, V3Int>> MapEditor::Bounds() const {
  if (!currentMap || currentMap->tiles.empty()) return std::nullopt;
  V3Int lo = currentMap->tiles.front().position, hi = lo;
  for (const TileData& t : currentMap->tiles) {
    lo = {std::min(lo.x, t.position.x), std::min(lo.y, t.position.y), 0};
    hi = {std::max(hi.x, t.position.x), std::max(hi.y, t.position.y), 0};
  }
  return std::make_pair(lo, hi);
}

std::string MapEditor::StatusText() const {
  if (!currentMap) return "没有正在编辑的地图";
  std::string size = "0 × 0";
  // Both corners belong to the map, hence the + 1: cells −5 … 4 give 4 + 5 + 1 = 10.
  if (auto b = Bounds())
    size = std::to_string(b->second.x - b->first.x + 1) + " × " + std::to_string(b->second.y - b->first.y + 1);
  return currentMap->mapName + "（编号 " + std::to_string(currentMap->mapId) + "）　大小 " + size +
         "　共 " + std::to_string(currentMap->tiles.size()) + " 格";
}

}  // namespace tx::client
