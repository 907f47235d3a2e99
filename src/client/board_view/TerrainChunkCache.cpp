#include "client/board_view/TerrainChunkCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "client/board_view/TileLayerView.h"
#include "game/map/TileLayer.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace tx::client {

TerrainChunkCache::TerrainChunkCache() = default;
TerrainChunkCache::~TerrainChunkCache() = default;

void TerrainChunkCache::Clear() {
  current_.chunks.clear();
  fallback_.chunks.clear();
  current_.ppu = fallback_.ppu = 0;
}

void TerrainChunkCache::Sync(const TileLayer& layer, platform::Renderer& renderer) {
  if (layer_ == &layer && version_ == layer.Version()) return;
  const bool fresh = layer_ != &layer;
  layer_ = &layer;
  version_ = layer.Version();
  std::vector<Tile> changed;
  std::unordered_map<V3Int, std::string> pictures;
  pictures.reserve(layer.Cells().size());
  tiles_.clear();
  tiles_.reserve(layer.Cells().size());
  float minX = 1e30f, maxY = -1e30f;
  for (const V3Int& cell : layer.Cells()) {
    const std::string& picture = layer.GetTile(cell);
    Tile t;
    t.cell = cell;
    t.texture = picture.empty() ? nullptr : renderer.LoadTexture(picture);
    t.color = TileLayerView::FallbackColor(picture);
    Vec3 bottom = layer.CellToWorld(cell);
    float pw = cellSize.x, ph = cellSize.y;
    if (t.texture) {
      pw = float(t.texture->Width()) / picturePixelsPerUnit;
      ph = float(t.texture->Height()) / picturePixelsPerUnit;
    }
    t.minX = bottom.x - pw * 0.5f;
    t.maxX = bottom.x + pw * 0.5f;
    t.minY = bottom.y;
    t.maxY = bottom.y + ph;
    minX = std::min(minX, t.minX);
    maxY = std::max(maxY, t.maxY);
    auto old = pictures_.find(cell);
    if (!fresh && (old == pictures_.end() || old->second != picture)) changed.push_back(t);
    pictures.emplace(cell, picture);
    tiles_.push_back(t);
  }
  if (!fresh)
    for (const auto& [cell, picture] : pictures_)
      if (!pictures.count(cell)) {
        Tile gone;
        Vec3 bottom = layer.CellToWorld(cell);
        // Whatever stood there was at most a tall picture on the cell.
        gone.minX = bottom.x - cellSize.x;
        gone.maxX = bottom.x + cellSize.x;
        gone.minY = bottom.y;
        gone.maxY = bottom.y + 2 * cellSize.x;
        changed.push_back(gone);
      }
  pictures_ = std::move(pictures);
  // Higher x + y lies further up the screen, so it is drawn first; ties left to right.
  std::sort(tiles_.begin(), tiles_.end(), [](const Tile& a, const Tile& b) {
    if (a.cell.x + a.cell.y != b.cell.x + b.cell.y) return a.cell.x + a.cell.y > b.cell.x + b.cell.y;
    return a.cell.x - a.cell.y < b.cell.x - b.cell.y;
  });
  if (fresh || tiles_.empty() || minX != originX_ || maxY != originY_) {
    // A new board (or one whose outline moved): every piece goes.
    originX_ = tiles_.empty() ? 0 : minX;
    originY_ = tiles_.empty() ? 0 : maxY;
    Clear();
    return;
  }
  for (const Tile& t : changed) MarkChanged(t);
}

void TerrainChunkCache::MarkChanged(const Tile& t) { MarkBox(t.minX, t.minY, t.maxX, t.maxY); }

void TerrainChunkCache::SetLines(const void* owner, const std::vector<std::pair<Vec2, Vec2>>& lines,
                                 RGBA color, float width) {
  auto box = [&](const Lines& l) {
    for (const auto& [a, b] : l.lines)
      MarkBox(std::min(a.x, b.x) - l.width, std::min(a.y, b.y) - l.width, std::max(a.x, b.x) + l.width,
              std::max(a.y, b.y) + l.width);
  };
  auto it = std::find_if(lines_.begin(), lines_.end(), [&](const auto& e) { return e.first == owner; });
  if (it != lines_.end()) {
    box(it->second);
    if (lines.empty()) {
      lines_.erase(it);
      return;
    }
    it->second = Lines{lines, color, width};
  } else {
    if (lines.empty()) return;
    lines_.push_back({owner, Lines{lines, color, width}});
    it = lines_.end() - 1;
  }
  box(it->second);
}

void TerrainChunkCache::DrawLines(platform::Renderer& renderer, float x0, float y1, float ppu) const {
  const float unit = float(kChunk) / ppu;
  auto inside = [&](Vec2 a, Vec2 b, float w) {
    return std::max(a.x, b.x) + w >= x0 && std::min(a.x, b.x) - w <= x0 + unit &&
           std::max(a.y, b.y) + w >= y1 - unit && std::min(a.y, b.y) - w <= y1;
  };
  auto px = [&](Vec2 p) { return Vec2{(p.x - x0) * ppu, (y1 - p.y) * ppu}; };
  for (const auto& [owner, l] : lines_) {
    const float width = std::max(2.0f, l.width * ppu);
    std::vector<Vec2> shade, line;
    for (const auto& [a, b] : l.lines) {
      if (!inside(a, b, l.width)) continue;
      const Vec2 sa = px(a), sb = px(b);
      const float dx = sb.x - sa.x, dy = sb.y - sa.y, len = std::sqrt(dx * dx + dy * dy);
      if (len < 1e-3f) continue;
      auto quad = [&](std::vector<Vec2>& out, float w, float extend) {
        const float ux = dx / len, uy = dy / len;
        const float nx = -uy * w / 2, ny = ux * w / 2;
        const Vec2 a0{sa.x - ux * extend, sa.y - uy * extend}, b0{sb.x + ux * extend, sb.y + uy * extend};
        out.insert(out.end(), {Vec2{a0.x + nx, a0.y + ny}, Vec2{b0.x + nx, b0.y + ny}, Vec2{b0.x - nx, b0.y - ny},
                               Vec2{a0.x + nx, a0.y + ny}, Vec2{b0.x - nx, b0.y - ny}, Vec2{a0.x - nx, a0.y - ny}});
      };
      // The line runs on a little past its ends so the corners of the border close.
      quad(shade, width + 2, width / 2 + 1);
      quad(line, width, width / 2);
    }
    if (line.empty()) continue;
    renderer.FillTriangles(shade, {l.color.r * 0.35f, l.color.g * 0.35f, l.color.b * 0.35f, 0.55f});
    renderer.FillTriangles(line, l.color);
  }
}

void TerrainChunkCache::MarkBox(float minX, float minY, float maxX, float maxY) {
  Tile t;
  t.minX = minX;
  t.minY = minY;
  t.maxX = maxX;
  t.maxY = maxY;
  auto mark = [&](Generation& g, bool drop) {
    if (g.ppu <= 0) return;
    const float unit = float(kChunk) / g.ppu;
    const int i0 = int(std::floor((t.minX - originX_) / unit)), i1 = int(std::floor((t.maxX - originX_) / unit));
    const int j0 = int(std::floor((originY_ - t.maxY) / unit)), j1 = int(std::floor((originY_ - t.minY) / unit));
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) {
        auto it = g.chunks.find(Key(i, j));
        if (it == g.chunks.end()) continue;
        if (drop) g.chunks.erase(it);
        else it->second.dirty = true;
      }
  };
  mark(current_, false);
  // The stretched pieces of an older scale would show the old picture: they go.
  mark(fallback_, true);
}

void TerrainChunkCache::RenderChunk(platform::Renderer& renderer, const Generation& g, Chunk& chunk,
                                    int i, int j) {
  SDL_Renderer* r = renderer.Sdl();
  if (!chunk.texture) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kChunk, kChunk);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    chunk.texture = std::make_unique<platform::Texture>(t, kChunk, kChunk);
  }
  const float unit = float(kChunk) / g.ppu;
  const float x0 = originX_ + float(i) * unit, y1 = originY_ - float(j) * unit;
  const float x1 = x0 + unit, y0 = y1 - unit;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
  if (clipped) SDL_RenderGetClipRect(r, &clip);
  SDL_SetRenderTarget(r, chunk.texture->Sdl());
  SDL_RenderSetClipRect(r, nullptr);
  renderer.Clear(background);
  const float k = g.ppu / picturePixelsPerUnit;
  for (const Tile& t : tiles_) {
    if (t.maxX < x0 || t.minX > x1 || t.maxY < y0 || t.minY > y1) continue;
    const float left = (t.minX - x0) * g.ppu, top = (y1 - t.maxY) * g.ppu;
    if (t.texture) {
      renderer.DrawTexture(*t.texture, {left, top, float(t.texture->Width()) * k, float(t.texture->Height()) * k});
    } else {
      const float w = (t.maxX - t.minX) * g.ppu, h = (t.maxY - t.minY) * g.ppu;
      Vec2 q[4] = {{left + w / 2, top}, {left + w, top + h / 2}, {left + w / 2, top + h}, {left, top + h / 2}};
      renderer.FillPolygon(q, t.color);
    }
  }
  DrawLines(renderer, x0, y1, g.ppu);
  SDL_SetRenderTarget(r, previous);
  if (clipped) SDL_RenderSetClipRect(r, &clip);
  chunk.dirty = false;
  ++lastRendered_;
}

void TerrainChunkCache::DrawGeneration(platform::Renderer& renderer, const platform::Camera& camera,
                                       Generation& g, bool renderMissing, int& budget) {
  if (g.ppu <= 0 || tiles_.empty()) return;
  const float ppu = camera.PixelsPerUnit();
  const float k = ppu / g.ppu;  // screen pixels per piece pixel
  const float unit = float(kChunk) / g.ppu;
  const platform::WorldRect view = camera.VisibleRect();
  const int i0 = int(std::floor((view.minX - originX_) / unit)), i1 = int(std::floor((view.maxX - originX_) / unit));
  const int j0 = int(std::floor((originY_ - view.maxY) / unit)), j1 = int(std::floor((originY_ - view.minY) / unit));
  // Whole pixels: the pieces of one scale meet without a seam.
  Vec2 origin = camera.WorldToScreen({originX_, originY_});
  origin = {std::floor(origin.x + 0.5f), std::floor(origin.y + 0.5f)};
  // Pieces nearest the middle of the screen are drawn first when there is too much to draw.
  std::vector<std::pair<float, std::pair<int, int>>> todo;
  const float ci = (i0 + i1) * 0.5f, cj = (j0 + j1) * 0.5f;
  for (int i = std::max(0, i0); i <= i1; ++i)
    for (int j = std::max(0, j0); j <= j1; ++j) todo.push_back({std::abs(i - ci) + std::abs(j - cj), {i, j}});
  std::sort(todo.begin(), todo.end());
  for (const auto& [d, ij] : todo) {
    const auto [i, j] = ij;
    // Pieces beyond the board's outline hold nothing.
    if (originX_ + float(i) * unit > boardMaxX_ || originY_ - float(j) * unit < boardMinY_) continue;
    auto it = g.chunks.find(Key(i, j));
    Chunk* chunk = it == g.chunks.end() ? nullptr : &it->second;
    const bool needs = !chunk || !chunk->texture || chunk->dirty;
    if (needs) {
      // A changed cell is redrawn at once; a missing piece when there is budget for it.
      const bool changedCell = chunk && chunk->texture && chunk->dirty;
      // A piece nothing else stands in for is drawn at once, or the ground would show a hole.
      const bool hole = renderMissing && !CoveredByFallback(g, i, j);
      if (changedCell || hole || (renderMissing && budget > 0)) {
        if (!chunk) chunk = &g.chunks[Key(i, j)];
        RenderChunk(renderer, g, *chunk, i, j);
        if (!changedCell && !hole) --budget;
      }
    }
    if (!chunk || !chunk->texture || chunk->dirty) continue;
    chunk->lastUse = frame_;
    const float xa = std::floor(origin.x + float(i) * kChunk * k + 0.5f);
    const float xb = std::floor(origin.x + float(i + 1) * kChunk * k + 0.5f);
    const float ya = std::floor(origin.y + float(j) * kChunk * k + 0.5f);
    const float yb = std::floor(origin.y + float(j + 1) * kChunk * k + 0.5f);
    renderer.DrawTexture(*chunk->texture, {xa, ya, xb - xa, yb - ya});
    ++lastDrawn_;
    if (k != 1.0f) ++lastStretched_;
  }
}

bool TerrainChunkCache::CoveredByFallback(const Generation& g, int i, int j) const {
  if (&g == &fallback_ || fallback_.ppu <= 0) return false;
  const float unit = float(kChunk) / g.ppu, fu = float(kChunk) / fallback_.ppu;
  const float x0 = float(i) * unit, x1 = x0 + unit, y0 = float(j) * unit, y1 = y0 + unit;
  for (int fi = int(std::floor(x0 / fu)); fi <= int(std::floor((x1 - 1e-4f) / fu)); ++fi)
    for (int fj = int(std::floor(y0 / fu)); fj <= int(std::floor((y1 - 1e-4f) / fu)); ++fj) {
      auto it = fallback_.chunks.find(Key(fi, fj));
      if (it == fallback_.chunks.end() || !it->second.texture || it->second.dirty) return false;
    }
  return true;
}

bool TerrainChunkCache::Covers(const Generation& g, const platform::Camera& camera) const {
  if (g.ppu <= 0) return false;
  const float unit = float(kChunk) / g.ppu;
  const platform::WorldRect view = camera.VisibleRect();
  const int i0 = int(std::floor((view.minX - originX_) / unit)), i1 = int(std::floor((view.maxX - originX_) / unit));
  const int j0 = int(std::floor((originY_ - view.maxY) / unit)), j1 = int(std::floor((originY_ - view.minY) / unit));
  for (int i = std::max(0, i0); i <= i1; ++i)
    for (int j = std::max(0, j0); j <= j1; ++j) {
      if (originX_ + float(i) * unit > boardMaxX_ || originY_ - float(j) * unit < boardMinY_) continue;
      auto it = g.chunks.find(Key(i, j));
      if (it == g.chunks.end() || !it->second.texture || it->second.dirty) return false;
    }
  return true;
}

void TerrainChunkCache::Draw(platform::Renderer& renderer, const platform::Camera& camera) {
  ++frame_;
  lastRendered_ = lastStretched_ = lastDrawn_ = 0;
  if (tiles_.empty()) return;
  boardMaxX_ = -1e30f;
  boardMinY_ = 1e30f;
  for (const Tile& t : tiles_) {
    boardMaxX_ = std::max(boardMaxX_, t.maxX);
    boardMinY_ = std::min(boardMinY_, t.minY);
  }
  const float ppu = camera.PixelsPerUnit();
  if (ppu != lastPpu_) stableFrames_ = 0;
  else ++stableFrames_;
  lastPpu_ = ppu;
  // While the camera moves, fewer pieces a frame: the stretched ones stand in meanwhile.
  int budget = stableFrames_ >= settleFrames ? refreshPerFrame : 1;
  if (current_.ppu <= 0) {
    // The first picture of the board: everything in view at once.
    current_.ppu = ppu;
    budget = 1 << 20;
  } else if (current_.ppu != ppu) {
    // The zoom rests, or has gone far from the pieces' scale: the pieces are drawn afresh at the
    // camera's scale, the old ones stretched meanwhile.
    const float k = ppu / current_.ppu;
    if (stableFrames_ >= settleFrames || k < 1 / kMaxStretch || k > kMaxStretch) {
      // While one new scale is still being drawn, its finished pieces stand in rather than the
      // older ones.
      if (fallback_.ppu <= 0 || current_.chunks.size() >= fallback_.chunks.size()) fallback_ = std::move(current_);
      current_ = Generation{};
      current_.ppu = ppu;
    }
  }
  if (fallback_.ppu > 0) {
    int none = 0;
    DrawGeneration(renderer, camera, fallback_, false, none);
  }
  DrawGeneration(renderer, camera, current_, true, budget);
  if (fallback_.ppu > 0 && Covers(current_, camera)) fallback_ = Generation{};
  // Pieces out of sight for longest go first.
  auto trim = [&](Generation& g) {
    if (g.chunks.size() <= maxChunks) return;
    std::vector<std::pair<long, int64_t>> byUse;
    for (const auto& [key, c] : g.chunks) byUse.push_back({c.lastUse, key});
    std::sort(byUse.begin(), byUse.end());
    for (size_t n = 0; n < byUse.size() && g.chunks.size() > maxChunks; ++n)
      if (byUse[n].first != frame_) g.chunks.erase(byUse[n].second);
  };
  trim(current_);
  trim(fallback_);
}

}  // namespace tx::client
