// The board's ground (terrain, cities and buildings of the rules' tile layer, and the borders
// drawn on it) kept as square
// pictures of a few hundred pixels, each drawn once at the camera's scale and then only copied,
// without blending, onto the background colour. While the zoom changes, the pictures are
// stretched; once it rests for a few frames they are drawn afresh at the new scale, a few a
// frame. A changed cell redraws only the pictures it touches. Pictures far from the view are
// dropped so the memory stays small at any zoom.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "platform/Camera.h"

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
  // Frames the zoom must rest before pieces are drawn afresh at its scale.
  int settleFrames = 6;
  // Pieces drawn afresh a frame at most (changed cells are always drawn).
  int refreshPerFrame = 3;
  // The most the pieces are stretched or shrunk while the zoom moves before they are drawn
  // afresh at the camera's scale.
  static constexpr float kMaxStretch = 1.25f;
  // Pieces kept at most; the ones furthest from the view go first.
  size_t maxChunks = 48;
  RGBA background{0, 0, 0, 1};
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
  // Draws the ground the camera sees.
  void Draw(platform::Renderer& renderer, const platform::Camera& camera);
  // Drops every piece (the renderer is going away, or the pictures changed).
  void Clear();

  // For tests and the frame statistics.
  size_t ChunkCount() const { return current_.chunks.size() + fallback_.chunks.size(); }
  int LastRendered() const { return lastRendered_; }
  int LastStretched() const { return lastStretched_; }
  int LastDrawn() const { return lastDrawn_; }

 private:
  struct Tile {
    V3Int cell;
    platform::Texture* texture = nullptr;
    RGBA color;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;  // world box of its picture
  };
  struct Chunk {
    std::unique_ptr<platform::Texture> texture;
    bool dirty = true;
    long lastUse = 0;
  };
  // The pieces of one scale: piece (i, j) covers kChunk / ppu world units from the board's
  // top-left corner, i to the right and j downwards.
  struct Generation {
    float ppu = 0;
    std::unordered_map<int64_t, Chunk> chunks;
  };
  static int64_t Key(int i, int j) { return (int64_t(i) << 32) ^ int64_t(uint32_t(j)); }
  void RenderChunk(platform::Renderer& renderer, const Generation& g, Chunk& chunk, int i, int j);
  void DrawGeneration(platform::Renderer& renderer, const platform::Camera& camera, Generation& g,
                      bool renderMissing, int& budget);
  bool Covers(const Generation& g, const platform::Camera& camera) const;
  // Whether the older scale's pieces cover piece (i, j) of g (they stand in while it is drawn).
  bool CoveredByFallback(const Generation& g, int i, int j) const;
  void MarkChanged(const Tile& tile);
  void MarkBox(float minX, float minY, float maxX, float maxY);
  struct Lines {
    std::vector<std::pair<Vec2, Vec2>> lines;
    RGBA color;
    float width = 0;
  };
  void DrawLines(platform::Renderer& renderer, float x0, float y1, float ppu) const;
  std::vector<std::pair<const void*, Lines>> lines_;

  std::unordered_map<V3Int, std::string> pictures_;
  std::vector<Tile> tiles_;  // back to front
  uint64_t version_ = UINT64_MAX;
  const TileLayer* layer_ = nullptr;
  float originX_ = 0, originY_ = 0;  // the board's top-left corner in the world
  float boardMaxX_ = 0, boardMinY_ = 0;
  Generation current_, fallback_;
  float lastPpu_ = 0;
  int stableFrames_ = 0;
  long frame_ = 0;
  int lastRendered_ = 0, lastStretched_ = 0, lastDrawn_ = 0;
};

}  // namespace tx::client
