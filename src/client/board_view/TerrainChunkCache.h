// The board's ground (terrain, cities and buildings of the rules' tile layer, and the borders
// drawn on it) kept as square pictures of a few hundred pixels, drawn once and then only copied,
// without blending, onto the background colour.
//
// While the zoom rests, the pieces are drawn at the camera's own scale and copied pixel for
// pixel. While it moves, pieces kept at a few fixed scales (a quarter of an octave apart)
// stand in, the nearest scale stretched a little; once the zoom rests for a few frames the
// pieces of its own scale are drawn, a few a frame. Where a scale lacks a piece, the nearest
// scale that has it stands in, and at the last a coarse picture of the whole board, so the
// ground never shows a hole. A changed cell redraws only the pieces it touches; a piece on
// the screen is drawn again at once. Pieces long out of use are dropped, so the memory stays
// small at any zoom.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "platform/Camera.h"

struct SDL_Surface;

namespace tx {
class TileLayer;
}
namespace tx::platform {
class Renderer;
class Texture;
}  // namespace tx::platform

namespace tx::client {

class TerrainChunkCache {
 public:
  TerrainChunkCache();
  ~TerrainChunkCache();
  TerrainChunkCache(const TerrainChunkCache&) = delete;
  TerrainChunkCache& operator=(const TerrainChunkCache&) = delete;

  // Pixels on a side of one piece.
  static constexpr int kChunk = 512;
  // Fixed scales per doubling of the zoom: the nearest is never stretched by more than 9 %.
  static constexpr int kLevelsPerOctave = 4;
  // The coarse picture of the whole board is at most this many pixels on a side.
  static constexpr int kOverviewSide = 2048;
  // Frames the zoom must rest before pieces are drawn at its own scale.
  int settleFrames = 6;
  // Pieces drawn a frame at most once the zoom rests, and while it moves (a changed piece on
  // the screen is always drawn).
  int refreshPerFrame = 3;
  int refreshWhileMoving = 1;
  // Pieces kept at most over every scale (at least a few screens' worth are always kept); the
  // ones unused for longest go first.
  size_t maxChunks = 64;
  static constexpr size_t kSparePieces = 8;
  RGBA background{0, 0, 0, 1};
  // On the software renderer the pieces are kept as pixels and copied (or stretched) straight
  // onto the screen's pixels, twice as fast as the renderer stretches them; off, they are
  // pictures drawn by the renderer, as on any other renderer.
  bool useScreenPixels = true;
  // World units of a cell and picture pixels per world unit (the rules' layout).
  Vec2 cellSize{1.0f, 0.5f};
  float picturePixelsPerUnit = 128.0f;

  // Takes the rules' layer as it is now: changed cells mark their pieces for redrawing.
  void Sync(const TileLayer& layer, platform::Renderer& renderer);
  // Lines drawn on the ground over the tiles (a city's border), kept under an owner: each line
  // with a dark edge, `width` world units wide. Setting them again redraws only the pieces the
  // old and new lines touch; an empty list removes them.
  void SetLines(const void* owner, const std::vector<std::pair<Vec2, Vec2>>& lines, RGBA color,
                float width);
  // Draws the ground the camera sees, and the background colour over the rest of the screen
  // (the screen needs no clearing first).
  void Draw(platform::Renderer& renderer, const platform::Camera& camera);
  // Drops every piece (the renderer is going away, or the pictures changed).
  void Clear();

  // The fixed scale nearest to a camera's pixels per world unit: a multiple of four, so that
  // every cell lands on whole pixels.
  float LevelScale(float pixelsPerUnit) const;

  // For tests and the frame statistics.
  size_t ChunkCount() const;
  int LastRendered() const { return lastRendered_; }
  int LastStretched() const { return lastStretched_; }
  int LastDrawn() const { return lastDrawn_; }
  // Whether the last frame's pieces went straight onto the screen's pixels.
  bool DrewOntoScreenPixels() const { return direct_; }
  // Pieces of the last frame that came from another scale than the one it asked for.
  int LastStoodIn() const { return lastStoodIn_; }

 private:
  struct Tile {
    V3Int cell;
    platform::Texture* texture = nullptr;
    RGBA color;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;  // world box of its picture
  };
  struct FreeSurface {
    void operator()(SDL_Surface* s) const;
  };
  struct Chunk {
    std::unique_ptr<platform::Texture> texture;
    std::unique_ptr<SDL_Surface, FreeSurface> pixels;  // on the software renderer
    bool dirty = true;
    long lastUse = -1;
    bool Has() const { return texture || pixels; }
  };
  // The pieces of one scale: piece (i, j) covers kChunk / ppu world units from the board's
  // top-left corner, i to the right and j downwards.
  struct Level {
    float ppu = 0;
    std::unordered_map<int64_t, Chunk> chunks;
  };
  struct PieceRange {
    int i0 = 0, i1 = -1, j0 = 0, j1 = -1;
  };
  // Where the camera puts the pieces of one scale this frame.
  struct Placement {
    float k = 1;         // screen pixels per piece pixel
    Vec2 origin;         // the board's top-left corner on the screen, in whole pixels
    int screenW = 0, screenH = 0;
  };
  static int64_t Key(int i, int j) { return (int64_t(i) << 32) ^ int64_t(uint32_t(j)); }
  Level& LevelFor(float ppu);
  // The level the zoom resting at ppu draws from: a fixed scale when it is one, else its own.
  Level& RestLevel(float ppu);
  // The pieces of a level over a world box (clamped to the board).
  PieceRange Range(const Level& level, float minX, float minY, float maxX, float maxY) const;
  Placement Place(const Level& level, const platform::Camera& camera) const;
  // The screen rectangle (whole pixels: x0, y0, x1, y1) of piece (i, j).
  void PieceRect(const Placement& p, int i, int j, int out[4]) const;
  bool Ready(const Chunk* chunk) const { return chunk && chunk->Has() && !chunk->dirty; }
  Chunk* Find(Level& level, int i, int j);
  void RenderChunk(platform::Renderer& renderer, const Level& level, Chunk& chunk, int i, int j);
  // Copies piece (i, j) of a level onto the part `clip` (x0, y0, x1, y1) of the screen.
  void DrawPiece(platform::Renderer& renderer, const Placement& p, Chunk& chunk, int i, int j,
                 const int clip[4]);
  // Fills the screen rectangle `area` (a missing piece) from the nearest other scale that has
  // all of it, or from the whole board's coarse picture.
  void StandIn(platform::Renderer& renderer, const platform::Camera& camera, const Level& wanted,
               const std::array<int, 4>& area);
  // Gives the whole board's coarse picture its scale.
  void EnsureOverview();
  void MarkBox(float minX, float minY, float maxX, float maxY);
  void Trim();
  struct Lines {
    std::vector<std::pair<Vec2, Vec2>> lines;
    RGBA color;
    float width = 0;
  };
  void DrawLines(platform::Renderer& renderer, float x0, float y1, float ppu);
  std::vector<std::pair<const void*, Lines>> lines_;

  std::unordered_map<V3Int, std::string> pictures_;
  std::vector<Tile> tiles_;  // back to front
  uint64_t version_ = UINT64_MAX;
  const TileLayer* layer_ = nullptr;
  float originX_ = 0, originY_ = 0;  // the board's top-left corner in the world
  float boardMaxX_ = 0, boardMinY_ = 0;
  Level exact_;                 // the resting zoom's own scale
  std::map<float, Level> levels_;  // the fixed scales, by pixels per world unit
  Level overview_;              // the whole board, coarse
  float lastPpu_ = 0;
  int stableFrames_ = 0;
  long frame_ = 0;
  bool drawn_ = false;  // the board has been drawn once
  int lastRendered_ = 0, lastStretched_ = 0, lastDrawn_ = 0, lastStoodIn_ = 0;
  bool direct_ = false;  // this frame's pieces go straight onto the screen's pixels
  std::unique_ptr<platform::Texture> scratch_;  // where a piece kept as pixels is drawn
  // The pixels of dropped pieces, kept for the next pieces drawn (a new piece's megabyte of
  // pixels is not asked of the system every time the camera moves on).
  std::vector<std::unique_ptr<SDL_Surface, FreeSurface>> spare_;
  // Scratch space kept from frame to frame.
  std::vector<std::pair<float, std::pair<int, int>>> todo_;
  std::vector<std::array<int, 4>> missing_;
  std::vector<Vec2> shade_, line_;
};

}  // namespace tx::client
