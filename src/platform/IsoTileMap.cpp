/*
 * Keeps layers of tiles and draws them as diamonds, either tile by tile or through one picture of
 * a whole layer. Draw walks the layers in the order they were added and hands a cached one to
 * DrawCached, which has DrawLayer paint the picture when it is out of date. If no picture can be
 * made, Draw paints the layer's tiles itself. The layer's version number links the two sides: it
 * rises with each change, so a stored picture with another number is stale.
 */
#include "platform/IsoTileMap.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/Renderer.h"

namespace tx::platform {

// Replacing the tile of an occupied cell leaves the set of cells as it was, so the sorted order
// still holds and only the version moves.
void TileMapLayer::SetTile(V3Int cell, Tile tile) {
  auto [it, added] = tiles_.insert_or_assign(cell, tile);
  if (added) orderDirty_ = true;
  ++version_;
}

const Tile* TileMapLayer::GetTile(V3Int cell) const {
  auto it = tiles_.find(cell);
  return it == tiles_.end() ? nullptr : &it->second;
}

// Clearing an empty cell leaves the version alone, so a cached picture is not redrawn for nothing.
void TileMapLayer::ClearTile(V3Int cell) {
  if (tiles_.erase(cell) == 0) return;
  orderDirty_ = true;
  ++version_;
}

void TileMapLayer::ClearAllTiles() {
  tiles_.clear();
  order_.clear();
  orderDirty_ = false;
  ++version_;
}

// An empty layer gives the default box. Otherwise the size counts both end cells: tiles at (1, 2,
// 0) and (3, 5, 0) give size (3, 4, 1).
CellBounds TileMapLayer::Bounds() const {
  if (tiles_.empty()) return {};
  V3Int lo = tiles_.begin()->first, hi = lo;
  for (const auto& [c, t] : tiles_) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
  }
  return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

// Sorted again only after cells came or went. Cell (2, 1) has sum 3 and precedes (1, 1) with sum
// 2; (0, 2) and (2, 0) tie, and (0, 2) goes first with difference -2. z takes no part.
const std::vector<V3Int>& TileMapLayer::DrawOrder() const {
  if (orderDirty_ || order_.size() != tiles_.size()) {
    order_.clear();
    order_.reserve(tiles_.size());
    for (const auto& [c, t] : tiles_) order_.push_back(c);
    // Higher x + y lies further up the screen, so it is drawn first; ties left to right.
    std::sort(order_.begin(), order_.end(), [](V3Int a, V3Int b) {
      if (a.x + a.y != b.x + b.y) return a.x + a.y > b.x + b.y;
      return a.x - a.y < b.x - b.y;
    });
    orderDirty_ = false;
  }
  return order_;
}

// The picture of one layer with everything it was made from. A difference in zoom, version, tint
// or background makes DrawCached paint it again; extent is the world area it covers, margin
// included.
struct IsoTileMap::LayerCache {
  const TileMapLayer* layer = nullptr;
  std::unique_ptr<Texture> texture;
  float ppu = 0;
  uint64_t version = 0;
  RGBA tint;
  bool opaque = false;
  RGBA background;
  WorldRect extent;
};

IsoTileMap::IsoTileMap() {
  AddLayer(kTerritory).cached = true;
  AddLayer(kOverlay);
  AddLayer(kFog).cached = true;
}

// Defined here because destroying the caches needs the complete LayerCache, which the header only
// declares.
IsoTileMap::~IsoTileMap() = default;
void IsoTileMap::DropCaches() { caches_.clear(); }

// Measures the pictures, not just the cells, so tall ones are not cut off. An empty layer would
// leave the inside-out starting rectangle, but Draw skips empty layers before it gets here.
WorldRect IsoTileMap::LayerExtent(const TileMapLayer& layer) const {
  WorldRect r{1e30f, 1e30f, -1e30f, -1e30f};
  for (const V3Int& cell : layer.DrawOrder()) {
    const Tile* t = layer.GetTile(cell);
    Vec3 b = CellToWorld(cell);
    float pw = cellSize.x, ph = cellSize.y;
    if (t->texture) {
      pw = t->texture->Width() / picturePixelsPerUnit;
      ph = t->texture->Height() / picturePixelsPerUnit;
    }
    r.minX = std::min(r.minX, b.x - pw * 0.5f);
    r.maxX = std::max(r.maxX, b.x + pw * 0.5f);
    r.minY = std::min(r.minY, b.y);
    r.maxY = std::max(r.maxY, b.y + ph);
  }
  return r;
}

// Returns false when the layer is too large at this zoom or its texture cannot be created; the
// caller then draws it tile by tile.
bool IsoTileMap::DrawCached(Renderer& renderer, const Camera& camera, const TileMapLayer& layer,
                            bool opaque) {
  const float ppu = camera.PixelsPerUnit();
  LayerCache* cache = nullptr;
  for (auto& c : caches_)
    if (c->layer == &layer) cache = c.get();
  const bool fresh = cache && cache->texture && cache->ppu == ppu &&
                     cache->version == layer.Version() && cache->tint == layer.tint &&
                     cache->opaque == opaque && (!opaque || cache->background == backgroundColor);
  if (!fresh) {
    WorldRect ext = LayerExtent(layer);
    // Whole pixels, with the board's corner on a pixel, so the copy matches direct drawing.
    int w = int(std::ceil((ext.maxX - ext.minX) * ppu)) + 2;
    // The two extra pixels leave a margin of one on each side: 5 units at 64 pixels per unit make
    // 320 + 2 = 322.
    int h = int(std::ceil((ext.maxY - ext.minY) * ppu)) + 2;
    if (w <= 0 || h <= 0 || w > maxCacheSide || h > maxCacheSide) return false;
    SDL_Renderer* r = renderer.Sdl();
    if (!cache) {
      caches_.push_back(std::make_unique<LayerCache>());
      cache = caches_.back().get();
      cache->layer = &layer;
    }
    // A texture of the right size is painted over instead of replaced. If creation fails, the
    // entry keeps its old key or no texture, so it is tried again at the next Draw.
    if (!cache->texture || cache->texture->Width() != w || cache->texture->Height() != h) {
      SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!t) return false;
      cache->texture = std::make_unique<Texture>(t, w, h);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_Rect clip;
    SDL_bool clipped = SDL_RenderIsClipEnabled(r);
    if (clipped) SDL_RenderGetClipRect(r, &clip);
    SDL_SetRenderTarget(r, cache->texture->Sdl());
    SDL_RenderSetClipRect(r, nullptr);
    if (opaque) renderer.Clear(backgroundColor);
    else renderer.Clear({0, 0, 0, 0});
    Camera local;
    local.viewportWidth = w;
    local.viewportHeight = h;
    // Half the copy's height in world units, so the copy keeps the current zoom: 322 pixels at 64
    // per unit give 322 / 128 = 2.515625.
    local.orthographicSize = float(h) / (2 * ppu);
    local.position = {ext.minX - 1 / ppu + float(w) / (2 * ppu), ext.minY - 1 / ppu + float(h) / (2 * ppu)};
    DrawLayer(renderer, local, layer);
    SDL_SetRenderTarget(r, previous);
    if (clipped) SDL_RenderSetClipRect(r, &clip);
    SDL_SetTextureBlendMode(cache->texture->Sdl(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    cache->ppu = ppu;
    cache->version = layer.Version();
    cache->tint = layer.tint;
    cache->opaque = opaque;
    cache->background = backgroundColor;
    cache->extent = {ext.minX - 1 / ppu, ext.minY - 1 / ppu, ext.minX - 1 / ppu + w / ppu,
                     ext.minY - 1 / ppu + h / ppu};
  } else {
    // No tile was rendered, but the whole layer counts as drawn, including tiles outside the view.
    lastDrawn_ += int(layer.Count());
  }
  // Screen y runs downwards, so the top-left corner is at maxY. Rounding puts the copy on whole
  // pixels.
  Vec2 topLeft = camera.WorldToScreen({cache->extent.minX, cache->extent.maxY});
  RectF dst{std::round(topLeft.x), std::round(topLeft.y), float(cache->texture->Width()),
            float(cache->texture->Height())};
  SpriteStyle plain;
  renderer.DrawTexture(*cache->texture, dst, plain);
  return true;
}

// An existing name returns that layer with its settings untouched. Layers live on the heap, so
// references to them survive later additions.
TileMapLayer& IsoTileMap::AddLayer(const std::string& name) {
  if (TileMapLayer* l = Layer(name)) return *l;
  layers_.push_back(std::make_unique<TileMapLayer>(name));
  return *layers_.back();
}

TileMapLayer* IsoTileMap::Layer(const std::string& name) {
  for (auto& l : layers_)
    if (l->Name() == name) return l.get();
  return nullptr;
}

Vec3 IsoTileMap::CellToWorld(V3Int c) const {
  return {(c.x - c.y) * cellSize.x * 0.5f, (c.x + c.y) * cellSize.y * 0.5f, float(c.z)};
}

Vec3 IsoTileMap::CellToWorldCenter(V3Int c) const {
  Vec3 w = CellToWorld(c);
  w.y += cellSize.y * 0.5f;
  return w;
}

// The inverse of CellToWorld. With cells of 1 by 0.5, the middle of (3, 1) is at (1, 1.25): u = 2,
// v = 5, and the halves 3.5 and 1.5 are floored to 3 and 1. Flooring also keeps negative cells
// right.
V3Int IsoTileMap::WorldToCell(Vec3 w) const {
  float u = w.x / (cellSize.x * 0.5f);  // x − y
  float v = w.y / (cellSize.y * 0.5f);  // x + y
  return {int32_t(std::floor((u + v) * 0.5f)), int32_t(std::floor((v - u) * 0.5f)), 0};
}

std::array<Vec2, 4> IsoTileMap::CellCorners(V3Int cell) const {
  Vec3 c = CellToWorldCenter(cell);
  float hw = cellSize.x * 0.5f, hh = cellSize.y * 0.5f;
  return {Vec2{c.x, c.y + hh}, Vec2{c.x + hw, c.y}, Vec2{c.x, c.y - hh}, Vec2{c.x - hw, c.y}};
}

std::pair<Vec2, Vec2> IsoTileMap::CellSide(V3Int cell, int direction) const {
  auto k = CellCorners(cell);
  // Brings any direction into 0 to 3, negative ones too: -1 becomes 3.
  int d = ((direction % 4) + 4) % 4;
  return {k[d], k[(d + 1) % 4]};
}

void IsoTileMap::Draw(Renderer& renderer, const Camera& camera) {
  lastDrawn_ = 0;
  lastRendered_ = 0;
  bool first = true;
  for (auto& l : layers_) {
    if (!l->visible || l->Count() == 0) continue;
    // Only the first visible layer with tiles can be the opaque one; a later layer copied without
    // blending would wipe out those below it.
    bool opaque = first && opaqueBackground;
    first = false;
    if (l->cached && DrawCached(renderer, camera, *l, opaque)) continue;
    DrawLayer(renderer, camera, *l);
  }
}

void IsoTileMap::DrawLayer(Renderer& renderer, const Camera& camera, const TileMapLayer& layer) {
  const WorldRect view = camera.VisibleRect();
  const float ppu = camera.PixelsPerUnit();
  const float hw = cellSize.x * 0.5f, h = cellSize.y;
  for (const V3Int& cell : layer.DrawOrder()) {
    const Tile* tile = layer.GetTile(cell);
    Vec3 bottom = CellToWorld(cell);
    float pw = cellSize.x, ph = h;
    if (tile->texture) {
      pw = tile->texture->Width() / picturePixelsPerUnit;
      ph = tile->texture->Height() / picturePixelsPerUnit;
    }
    WorldRect extent{bottom.x - pw * 0.5f, bottom.y, bottom.x + pw * 0.5f, bottom.y + ph};
    // Tested with the picture's extent, so a tall picture still shows when its cell lies below the
    // view.
    if (!extent.Overlaps(view)) continue;
    RGBA c{tile->color.r * layer.tint.r, tile->color.g * layer.tint.g,
           tile->color.b * layer.tint.b, tile->color.a * layer.tint.a};
    Vec2 base = camera.WorldToScreen({bottom.x, bottom.y});
    if (tile->texture) {
      // The picture stands on the diamond's bottom corner; taller pictures reach upwards.
      float sw = pw * ppu, sh = ph * ppu;
      SpriteStyle style;
      style.tint = c;
      renderer.DrawTexture(*tile->texture, {base.x - sw * 0.5f, base.y - sh, sw, sh}, style);
    } else {
      float sx = hw * ppu, sy = h * 0.5f * ppu;
      // Top, right, bottom, left, built upwards from the bottom corner, hence the minus signs on
      // y.
      Vec2 q[4] = {{base.x, base.y - 2 * sy}, {base.x + sx, base.y - sy}, base,
                   {base.x - sx, base.y - sy}};
      renderer.FillPolygon(q, c);
    }
    ++lastDrawn_;
    ++lastRendered_;
  }
}

}  // namespace tx::platform
