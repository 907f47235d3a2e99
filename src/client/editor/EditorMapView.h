// The map editor's tile map: one picture per cell by its tile kind, drawn as diamonds like the
// board. Large maps are painted a cell at a time, so the board's picture is kept in square
// pieces of the screen's pixel grid; a change repaints only the part of the pieces around the
// changed cells, and a new zoom shows the old pieces scaled until the new ones are painted.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "client/editor/MapEditor.h"
#include "core/types.h"
#include "platform/Camera.h"
#include "platform/IsoTileMap.h"
#include "platform/Renderer.h"

namespace tx::client {

class EditorMapView : public IMapEditorView {
 public:
  // The picture of a tile kind (resource path).
  std::function<std::string(int)> pictureOf;
  RGBA background{0.09f, 0.12f, 0.15f, 1};
  // Side of a piece in pixels.
  int pieceSize = 512;
  // At most this long (seconds) is spent repainting pieces under a new zoom in one frame; pieces
  // the screen must show and has no old picture of are painted whatever it costs.
  double paintBudget = 0.004;
  // Frames the zoom must stay put before pieces are painted at it.
  int zoomSettleFrames = 6;
  // Pieces kept at most (those off screen go first).
  size_t maxPieces = 64;

  void ClearAllTiles() override;
  void SetTile(V3Int cell, int tileID) override;
  void ClearTile(V3Int cell) override;

  size_t Count() const { return kinds_.size(); }
  bool HasTile(V3Int cell) const { return kinds_.count(cell) > 0; }
  std::optional<int> KindAt(V3Int cell) const;

  // The cell geometry (the same as the board's).
  const platform::IsoTileMap& Geometry() const { return geometry_; }
  V3Int WorldToCell(Vec2 world) const { return geometry_.WorldToCell({world.x, world.y, 0}); }
  Vec3 CellToWorldCenter(V3Int cell) const { return geometry_.CellToWorldCenter(cell); }
  // The world box of every cell's diamond; nothing without cells.
  std::optional<platform::WorldRect> WorldExtent() const;

  // Draws the board onto the screen, which the caller has cleared to `background`.
  void Draw(platform::Renderer& renderer, const platform::Camera& camera);
  // Forgets every piece (the next draw paints them anew).
  void DropPieces();

  // What the last Draw did: pieces shown, pieces painted whole, cells drawn into pieces.
  struct Stats {
    int piecesShown = 0;
    int piecesPainted = 0;
    int cellsPainted = 0;
    bool showedOldZoom = false;
  };
  const Stats& LastStats() const { return stats_; }

 private:
  struct Piece {
    std::unique_ptr<platform::Texture> texture;
    bool ready = false;
    uint64_t lastUsed = 0;
  };
  struct Layer {
    float ppu = 0;
    std::unordered_map<uint64_t, Piece> pieces;
  };
  struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) × [y0, y1) in the pixel grid
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
  };
  static uint64_t Key(int i, int j) { return (uint64_t(uint32_t(i)) << 32) | uint32_t(j); }
  platform::Texture* Picture(platform::Renderer& renderer, int tileID);
  // The pixel box of a cell's tallest possible picture at the scale.
  IRect CellPixels(V3Int cell, float ppu) const;
  // Paints the part `area` (pixel grid) of the piece (i, j) of the layer.
  void PaintPiece(platform::Renderer& renderer, Layer& layer, int i, int j, Piece& piece, IRect area);
  bool EnsureTexture(platform::Renderer& renderer, Piece& piece);
  void ApplyChanges(platform::Renderer& renderer);
  void Evict();

  platform::IsoTileMap geometry_;
  std::unordered_map<V3Int, int> kinds_;
  std::unordered_set<V3Int> changed_;
  bool allChanged_ = true;
  // The cells' (x + y) and (x − y) ranges, grown as cells come (a removed cell may leave them
  // wider than needed, which costs only a few empty look-ups).
  int sMin_ = 0, sMax_ = -1, dMin_ = 0, dMax_ = -1;
  std::unordered_map<int, platform::Texture*> pictures_;
  std::unordered_map<int, bool> pictureTried_;
  Layer layer_;
  std::optional<Layer> oldLayer_;
  std::unique_ptr<platform::Texture> scratch_;
  float lastPpu_ = 0;
  int framesSinceZoom_ = 1 << 20;
  uint64_t frame_ = 0;
  Stats stats_;
  // Tall pictures (mountains) reach this many world units above their cell's bottom corner.
  float tallest_ = 1.0f;
};

}  // namespace tx::client
