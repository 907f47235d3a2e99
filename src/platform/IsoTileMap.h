// The board's tile map: cells laid out as diamonds (+x to the upper right, +y to the upper left),
// several layers of tiles drawn in order (territory, overlay for ranges and markers, fog), the
// cell <-> world conversions, cell corners and sides, bounds, and drawing of the visible cells.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/types.h"
#include "platform/Camera.h"
#include "platform/Texture.h"

namespace tx::platform {

class Renderer;
class Texture;

// One tile: a picture tinted by `color`, or, without a picture, a flat diamond of `color`.
struct Tile {
  Texture* texture = nullptr;
  RGBA color{1, 1, 1, 1};
};

// The smallest box of cells holding every tile of a layer: its min corner and its size.
struct CellBounds {
  V3Int min{0, 0, 0};
  V3Int size{0, 0, 1};
  bool operator==(const CellBounds&) const = default;
};

class TileMapLayer {
 public:
  explicit TileMapLayer(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool visible = true;
  RGBA tint{1, 1, 1, 1};  // multiplies every tile of the layer (a fog that fades, a dim overlay)
  // A layer that rarely changes is drawn once into a picture of the whole board and then only
  // that picture is drawn while the zoom stays the same (panning costs one copy).
  bool cached = false;

  void SetTile(V3Int cell, Tile tile);
  const Tile* GetTile(V3Int cell) const;
  bool HasTile(V3Int cell) const { return tiles_.count(cell) > 0; }
  void ClearTile(V3Int cell);
  void ClearAllTiles();
  size_t Count() const { return tiles_.size(); }
  CellBounds Bounds() const;
  // Every cell with a tile, back to front (far cells first, so tall pictures overlap correctly).
  const std::vector<V3Int>& DrawOrder() const;
  // Grows with every change, so a view can tell that it must redraw.
  uint64_t Version() const { return version_; }

 private:
  std::string name_;
  std::unordered_map<V3Int, Tile> tiles_;
  mutable std::vector<V3Int> order_;
  mutable bool orderDirty_ = false;
  uint64_t version_ = 0;
};

class IsoTileMap {
 public:
  IsoTileMap();
  ~IsoTileMap();
  IsoTileMap(const IsoTileMap&) = delete;
  IsoTileMap& operator=(const IsoTileMap&) = delete;

  // World size of one cell: a diamond twice as wide as it is high.
  Vec2 cellSize{1.0f, 0.5f};
  // Picture pixels per world unit: a 128-pixel-wide tile covers exactly one cell.
  float picturePixelsPerUnit = 128.0f;

  static constexpr const char* kTerritory = "territory";
  static constexpr const char* kOverlay = "overlay";
  static constexpr const char* kFog = "fog";

  // Layers are drawn in the order they were added; the three standard ones exist from the start.
  TileMapLayer& AddLayer(const std::string& name);
  TileMapLayer* Layer(const std::string& name);
  TileMapLayer& Territory() { return *Layer(kTerritory); }
  TileMapLayer& Overlay() { return *Layer(kOverlay); }
  TileMapLayer& Fog() { return *Layer(kFog); }
  size_t LayerCount() const { return layers_.size(); }

  // The bottom corner of the cell's diamond.
  Vec3 CellToWorld(V3Int cell) const;
  // The middle of the cell's diamond: its bottom corner raised by half a cell height.
  Vec3 CellToWorldCenter(V3Int cell) const;
  // The cell whose diamond holds the world point (z ignored; the result has z = 0).
  V3Int WorldToCell(Vec3 world) const;
  // The four corners of the cell's diamond: top, right, bottom, left.
  std::array<Vec2, 4> CellCorners(V3Int cell) const;
  // The side of the cell facing its neighbour in direction 0 (+x), 1 (−y), 2 (−x) or 3 (+y):
  // top→right, right→bottom, bottom→left, left→top.
  std::pair<Vec2, Vec2> CellSide(V3Int cell, int direction) const;

  // Draws every visible layer's tiles that the camera sees.
  void Draw(Renderer& renderer, const Camera& camera);
  // Tiles drawn by the last Draw (for tests and the frame statistics); tiles coming from a
  // cached picture count as drawn.
  int LastDrawnTiles() const { return lastDrawn_; }
  // Tiles actually rendered one by one by the last Draw (a cached layer at an unchanged zoom
  // renders none).
  int LastRenderedTiles() const { return lastRendered_; }

  // Cached layers are kept at most this many pixels on a side; beyond it (close zoom, where few
  // cells are visible anyway) they are drawn cell by cell.
  int maxCacheSide = 4096;
  // When set, the first cached layer is drawn onto this opaque colour and copied without
  // blending (the screen behind the board must be cleared to the same colour).
  bool opaqueBackground = false;
  RGBA backgroundColor{0, 0, 0, 1};
  void DropCaches();

 private:
  struct LayerCache;
  void DrawLayer(Renderer& renderer, const Camera& camera, const TileMapLayer& layer);
  bool DrawCached(Renderer& renderer, const Camera& camera, const TileMapLayer& layer, bool opaque);
  WorldRect LayerExtent(const TileMapLayer& layer) const;
  std::vector<std::unique_ptr<TileMapLayer>> layers_;
  std::vector<std::unique_ptr<LayerCache>> caches_;
  int lastDrawn_ = 0;
  int lastRendered_ = 0;
};

}  // namespace tx::platform
