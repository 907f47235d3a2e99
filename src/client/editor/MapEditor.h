// The map editor's workings, apart from its screen: the maps of the user map folder, the map
// being edited, creating maps of a chosen size, painting tile kinds with a brush of 1, 3 or 5
// cells (strokes that can be undone and redone), saving as indented map files named
// "Map{id}.json", and whether the map on screen has changes that are not saved yet.
//
// The map being edited is a working copy: painting changes only it, and saving writes it and
// puts it into the list of maps. The list holds the maps as their files hold them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/log.h"
#include "core/types.h"
#include "game/so/MapData.h"

namespace tx::client {

// What the editor draws on: a tile map of its own, one picture per tile kind.
class IMapEditorView {
 public:
  virtual ~IMapEditorView() = default;
  virtual void ClearAllTiles() = 0;
  // The cell shows the picture of the tile kind (kinds without a picture show kind 0's).
  virtual void SetTile(V3Int cell, int tileID) = 0;
  // The cell shows nothing (an undone stroke takes back the tiles it added).
  virtual void ClearTile(V3Int cell) = 0;
};

// A tile kind the brush can paint.
struct EditorTileKind {
  int tileID;
  const char* name;
  const char* picture;
  const char* description;
};

class MapEditor {
 public:
  // The kinds in the order of their ids: the picture of kind n is entry n.
  static const std::vector<EditorTileKind>& TileKinds();
  static constexpr int kMinMapSide = 5;
  static constexpr int kMaxMapSide = 256;
  static constexpr int kDefaultMapSide = 10;
  // Cells stay within what the map reader accepts.
  static constexpr int kMaxCoordinate = 1000000;

  MapEditor();

  // One picture per tile kind (resource paths).
  std::vector<std::string> terrainTiles;
  std::optional<MapData> currentMap;  // the working copy; nothing until one is created or selected
  std::vector<MapData> allMaps;       // the maps as the folder holds them, and those made since
  int createMapID = 0;
  int selectMapID = 0;
  int brushID = 0;
  bool brushOpen = false;
  V2Int mapSize{kDefaultMapSide, kDefaultMapSide};
  int brushSize = 1;  // 1, 3 or 5 cells across
  // The folder read and written (the user map folder unless a test says otherwise).
  std::string folder;

  void SetView(IMapEditorView* view) { view_ = view; }
  // Each line the editor logs is also passed here (the screen shows it as a tip).
  std::function<void(LogLevel, const std::string&)> onNotice;

  // When the tool starts: reads the folder.
  void Start() { LoadAllMaps(); }

  // X: the list becomes the maps of every "*.json" file of the folder (a file that is not a map
  // is skipped with a warning); creates the folder when it is missing. The map being edited
  // stays as it is.
  void LoadAllMaps();
  // The first map of the list with the id, or null.
  const MapData* GetMap(int mapId) const;
  // Shows the map being edited: the tile map is cleared and every tile set.
  void ShowMap();
  // V: the map with `selectMapID` becomes the one edited and is shown. The map being edited,
  // when it has that id, is shown as it is. False (with a warning) when there is none.
  bool SelectMap();
  // C: a new map of `mapSize` with id `createMapID`, named "Map{id}", saved and shown.
  bool CreateNewMap();
  // Z: saves the map being edited. False when there is none or the file cannot be written.
  bool SaveCurrentMap();
  // Writes the map as indented JSON to "Map{id}.json" in the folder (created when missing),
  // replacing a file of that name.
  bool SaveMapData(const MapData& map);
  // The map being edited takes the id `createMapID` and is saved under it; the file of its old
  // id stays. Refused when a map with that id exists already.
  bool SaveCurrentMapAs(int newId);
  // Renames the map being edited (a change to save).
  bool RenameCurrentMap(const std::string& name);
  // B: painting with the pointer on or off; logs "打开笔刷" at every switch.
  void ToggleBrush();

  // Painting, one stroke from the press to the release of the button: each call paints the
  // brush at the cell and along the line from the cell of the call before, so a quick pointer
  // leaves no gaps. Returns the number of cells that changed.
  int StrokeTo(V3Int cell);
  void EndStroke();
  bool InStroke() const { return stroke_.has_value(); }
  // The stroke goes on, but its next cell is not joined to the last one (the pointer went
  // over a panel and came back elsewhere).
  void BreakStrokeLine() {
    if (stroke_) stroke_->last.reset();
  }
  // Paints the brush once at the cell (a stroke of its own).
  int PaintTile(V3Int cell);
  // Undo and redo of whole strokes of the map being edited.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return historyPos_ > 0; }
  bool CanRedo() const { return historyPos_ < history_.size(); }
  size_t UndoDepth() const { return historyPos_; }
  size_t RedoDepth() const { return history_.size() - historyPos_; }

  bool HasUnsavedChanges() const;
  // The cells the brush covers around a cell, row by row.
  std::vector<V3Int> BrushCells(V3Int centre) const;
  const TileData* TileAt(V3Int cell) const;
  // The box of the map's cells (min and max corners); nothing for a map without tiles.
  std::optional<std::pair<V3Int, V3Int>> Bounds() const;
  // The status line: the map's name, the size of its box and its number of cells.
  std::string StatusText() const;
  // The picture of a tile kind.
  std::string PictureOf(int tileID) const;
  // "Map{id}.json" in the folder.
  std::string FilePath(int mapId) const;

 private:
  struct Change {
    V3Int cell;
    bool existed;
    int before;
    int after;
  };
  struct Stroke {
    std::vector<Change> changes;
    std::unordered_map<V3Int, size_t> byCell;
    std::optional<V3Int> last;
  };
  void Say(LogLevel level, const std::string& text);
  void SetCurrent(MapData map);
  void Reindex();
  // Paints one cell in the map being edited; records it in the stroke. True when it changed.
  bool PaintCell(V3Int cell, Stroke& stroke);
  void SetKind(V3Int cell, int tileID);
  void RemoveTile(V3Int cell);
  void RememberSaved(const MapData& map);

  IMapEditorView* view_ = nullptr;
  std::unordered_map<V3Int, size_t> index_;  // cell -> position in currentMap->tiles
  std::optional<Stroke> stroke_;
  std::vector<std::vector<Change>> history_;
  size_t historyPos_ = 0;
  // The history position at which the working copy equals its file; none when no longer
  // reachable (or never saved).
  std::optional<size_t> savedPos_;
  bool otherChanges_ = false;  // a change outside the history (a new name)
};

}  // namespace tx::client
