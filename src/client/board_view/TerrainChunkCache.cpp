/*
 * Draws the tile ground from square pieces that are rendered once and then copied to the screen
 * until something on them changes. Sync compares the layer with what it last saw and SetLines
 * takes the border lines; both mark the pieces they touch as dirty. Draw chooses a scale for the
 * camera, renders missing or dirty pieces within a budget, lets StandIn cover the gaps from
 * another scale, and trims the store. Piece indices count right and down from the board's upper
 * left corner, so a moved corner invalidates them. Sync has to run before Draw, which paints just
 * the backdrop while there are no tiles.
 */
#include "client/board_view/TerrainChunkCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "client/board_view/TileLayerView.h"
#include "game/map/TileLayer.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace tx::client {

void TerrainChunkCache::FreeSurface::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

TerrainChunkCache::TerrainChunkCache() = default;
TerrainChunkCache::~TerrainChunkCache() = default;

// Drops the rendered pieces but keeps the tiles and lines they are made from. Resetting drawn_
// makes the next Draw render everything in view at once instead of spreading it over frames.
void TerrainChunkCache::Clear() {
  scratch_.reset();
  spare_.clear();
  exact_ = Level{};
  levels_.clear();
  overview_ = Level{};
  drawn_ = false;
}

size_t TerrainChunkCache::ChunkCount() const {
  size_t n = exact_.chunks.size() + overview_.chunks.size();
  for (const auto& [ppu, level] : levels_) n += level.chunks.size();
  return n;
}

// Rounds the zoom to the nearest step on a logarithmic scale, then to a multiple of 4, with 4 as
// the least. If pictures had 128 pixels per unit and an octave 2 levels, a zoom of 100 would give
// step −1, so 90.5, which becomes 92. The small lower bound keeps a zoom of 0 out of the
// logarithm.
float TerrainChunkCache::LevelScale(float ppu) const {
  const float n = std::round(float(kLevelsPerOctave) * std::log2(std::max(ppu, 1e-3f) / picturePixelsPerUnit));
  const float scale = picturePixelsPerUnit * std::exp2(n / float(kLevelsPerOctave));
  return std::max(4.0f, 4.0f * std::round(scale / 4.0f));
}

TerrainChunkCache::Level& TerrainChunkCache::LevelFor(float ppu) {
  Level& level = levels_[ppu];
  level.ppu = ppu;
  return level;
}

// A zoom that falls on a fixed scale shares that level. Any other zoom uses the single exact_
// level, which loses its pieces as soon as the camera rests at a different zoom, so odd scales do
// not pile up.
TerrainChunkCache::Level& TerrainChunkCache::RestLevel(float ppu) {
  if (LevelScale(ppu) == ppu) return LevelFor(ppu);
  if (exact_.ppu != ppu) {
    exact_ = Level{};
    exact_.ppu = ppu;
  }
  return exact_;
}

void TerrainChunkCache::Sync(const TileLayer& layer, platform::Renderer& renderer) {
  if (layer_ == &layer && version_ == layer.Version()) return;
  // For a different layer there is nothing to compare with, so no changes are collected and the
  // Clear below drops everything.
  const bool fresh = layer_ != &layer;
  layer_ = &layer;
  version_ = layer.Version();
  std::vector<Tile> changed;
  std::unordered_map<V3Int, std::string> pictures;
  pictures.reserve(layer.Cells().size());
  tiles_.clear();
  tiles_.reserve(layer.Cells().size());
  float minX = 1e30f, maxY = -1e30f, maxX = -1e30f, minY = 1e30f;
  for (const V3Int& cell : layer.Cells()) {
    const std::string& picture = layer.GetTile(cell);
    Tile t;
    t.cell = cell;
    t.texture = picture.empty() ? nullptr : renderer.LoadTexture(picture);
    t.color = TileLayerView::FallbackColor(picture);
    // CellToWorld is used as the bottom middle of the tile's picture: the box spreads half the
    // width to each side and the full height upwards. A picture 256 pixels wide at 128 pixels per
    // unit covers 2 units.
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
    maxX = std::max(maxX, t.maxX);
    minY = std::min(minY, t.minY);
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
    // Cell (2, 1) has the sum 3 and is drawn before (1, 1) with 2. Cells (1, 2) and (2, 1) tie,
    // and −1 comes before 1. RenderChunk relies on this order for the overlaps.
    if (a.cell.x + a.cell.y != b.cell.x + b.cell.y) return a.cell.x + a.cell.y > b.cell.x + b.cell.y;
    return a.cell.x - a.cell.y < b.cell.x - b.cell.y;
  });
  // Kept from before the update, because a change in any of the four edges is what decides between
  // a full reset and marking single pieces.
  const float oldMaxX = boardMaxX_, oldMinY = boardMinY_;
  boardMaxX_ = tiles_.empty() ? 0 : maxX;
  boardMinY_ = tiles_.empty() ? 0 : minY;
  if (fresh || tiles_.empty() || minX != originX_ || maxY != originY_ || maxX != oldMaxX || minY != oldMinY) {
    // A new board (or one whose outline moved): every piece goes.
    originX_ = tiles_.empty() ? 0 : minX;
    originY_ = tiles_.empty() ? 0 : maxY;
    Clear();
    return;
  }
  // Runs after the outline is settled, as MarkBox turns world boxes into piece indices with the
  // origin and the board's edges.
  for (const Tile& t : changed) MarkBox(t.minX, t.minY, t.maxX, t.maxY);
}

// Replaces the lines stored under one owner, whose pointer serves purely as a key. The old lines
// are marked before they are overwritten and the new ones after, so pieces that showed the old
// border are redrawn too. An empty list removes the entry.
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
    // The iterator is taken again because push_back may have moved the storage.
    it = lines_.end() - 1;
  }
  box(it->second);
}

// Draws the stored lines into the piece whose upper left corner is (x0, y1) in the world. World y
// grows upwards and picture y downwards, hence the flipped subtraction in px: with ppu 64 and the
// corner at (1, 3), the point (2, 2.5) lands on (64, 32).
void TerrainChunkCache::DrawLines(platform::Renderer& renderer, float x0, float y1, float ppu) {
  const float unit = float(kChunk) / ppu;
  // The line's width is added on each side, so a line running just outside a piece still paints
  // the part of its thickness that reaches in.
  auto inside = [&](Vec2 a, Vec2 b, float w) {
    return std::max(a.x, b.x) + w >= x0 && std::min(a.x, b.x) - w <= x0 + unit &&
           std::max(a.y, b.y) + w >= y1 - unit && std::min(a.y, b.y) - w <= y1;
  };
  auto px = [&](Vec2 p) { return Vec2{(p.x - x0) * ppu, (y1 - p.y) * ppu}; };
  for (const auto& [owner, l] : lines_) {
    // Never thinner than 2 pixels, so borders stay visible when zoomed far out: a width of 0.05 at
    // 20 pixels per unit would be a single pixel.
    const float width = std::max(2.0f, l.width * ppu);
    shade_.clear();
    line_.clear();
    for (const auto& [a, b] : l.lines) {
      if (!inside(a, b, l.width)) continue;
      const Vec2 sa = px(a), sb = px(b);
      const float dx = sb.x - sa.x, dy = sb.y - sa.y, len = std::sqrt(dx * dx + dy * dy);
      // A segment without length has no direction, and the division by len below would fail.
      if (len < 1e-3f) continue;
      auto quad = [&](std::vector<Vec2>& out, float w, float extend) {
        const float ux = dx / len, uy = dy / len;
        const float nx = -uy * w / 2, ny = ux * w / 2;
        const Vec2 a0{sa.x - ux * extend, sa.y - uy * extend}, b0{sb.x + ux * extend, sb.y + uy * extend};
        // Two triangles make up the quad, which reaches half the width to each side of the
        // segment.
        out.insert(out.end(), {Vec2{a0.x + nx, a0.y + ny}, Vec2{b0.x + nx, b0.y + ny}, Vec2{b0.x - nx, b0.y - ny},
                               Vec2{a0.x + nx, a0.y + ny}, Vec2{b0.x - nx, b0.y - ny}, Vec2{a0.x - nx, a0.y - ny}});
      };
      // The line runs on a little past its ends so the corners of the border close.
      quad(shade_, width + 2, width / 2 + 1);
      quad(line_, width, width / 2);
    }
    if (line_.empty()) continue;
    // The darker quads are 2 pixels wider and go down first, which leaves a rim of one pixel along
    // each side of the coloured line.
    renderer.FillTriangles(shade_, {l.color.r * 0.35f, l.color.g * 0.35f, l.color.b * 0.35f, 0.55f});
    renderer.FillTriangles(line_, l.color);
  }
}

// Gives the pieces that a world box touches, both ends included. With pieces 4 units wide and the
// origin at (−10, 8), x from −1 to 3 gives i from 2 to 3, and y from 1 to 5 gives j from 0 to 1. A
// box off the board ends up with an end below its start, and the callers' loops then do nothing.
TerrainChunkCache::PieceRange TerrainChunkCache::Range(const Level& level, float minX, float minY,
                                                       float maxX, float maxY) const {
  const float unit = float(kChunk) / level.ppu;
  PieceRange r;
  r.i0 = std::max(0, int(std::floor((minX - originX_) / unit)));
  r.j0 = std::max(0, int(std::floor((originY_ - maxY) / unit)));
  // Pieces beyond the board's outline hold nothing.
  r.i1 = std::min(int(std::floor((maxX - originX_) / unit)), int(std::floor((boardMaxX_ - originX_) / unit)));
  r.j1 = std::min(int(std::floor((originY_ - minY) / unit)), int(std::floor((originY_ - boardMinY_) / unit)));
  return r;
}

// Just flags pieces that exist; they are rendered again when they are next needed. A piece not yet
// made needs no flag, since it will be drawn from the current tiles and lines. Levels with no
// scale are skipped because Range divides by it.
void TerrainChunkCache::MarkBox(float minX, float minY, float maxX, float maxY) {
  auto mark = [&](Level& level) {
    if (level.ppu <= 0 || level.chunks.empty()) return;
    const PieceRange r = Range(level, minX, minY, maxX, maxY);
    for (int i = r.i0; i <= r.i1; ++i)
      for (int j = r.j0; j <= r.j1; ++j)
        if (Chunk* c = Find(level, i, j)) c->dirty = true;
  };
  mark(exact_);
  for (auto& [ppu, level] : levels_) mark(level);
  mark(overview_);
}

// Returns null for an absent piece instead of creating it, so searching other scales does not fill
// them with empty entries.
TerrainChunkCache::Chunk* TerrainChunkCache::Find(Level& level, int i, int j) {
  auto it = level.chunks.find(Key(i, j));
  return it == level.chunks.end() ? nullptr : &it->second;
}

TerrainChunkCache::Placement TerrainChunkCache::Place(const Level& level, const platform::Camera& camera) const {
  Placement p;
  p.k = camera.PixelsPerUnit() / level.ppu;
  // Whole pixels: the pieces of one scale meet without a seam.
  const Vec2 o = camera.WorldToScreen({originX_, originY_});
  p.origin = {std::floor(o.x + 0.5f), std::floor(o.y + 0.5f)};
  p.screenW = camera.viewportWidth;
  p.screenH = camera.viewportHeight;
  return p;
}

// The right edge of piece i comes from the same formula as the left edge of piece i + 1, so
// rounding can neither open a gap nor cause an overlap. With a step of 230.4 from origin 0 the
// edges are 0, 230, 461 and 691, so widths vary by a pixel.
void TerrainChunkCache::PieceRect(const Placement& p, int i, int j, int out[4]) const {
  const float step = float(kChunk) * p.k;
  out[0] = int(std::floor(p.origin.x + float(i) * step + 0.5f));
  out[1] = int(std::floor(p.origin.y + float(j) * step + 0.5f));
  out[2] = int(std::floor(p.origin.x + float(i + 1) * step + 0.5f));
  out[3] = int(std::floor(p.origin.y + float(j + 1) * step + 0.5f));
}

void TerrainChunkCache::RenderChunk(platform::Renderer& renderer, const Level& level, Chunk& chunk,
                                    int i, int j) {
  SDL_Renderer* r = renderer.Sdl();
  // In the screen's own layout, so that copying the piece onto it converts no pixel.
  auto target = [&]() -> std::unique_ptr<platform::Texture> {
    SDL_Texture* t = SDL_CreateTexture(r, renderer.OutputFormat(), SDL_TEXTUREACCESS_TARGET, kChunk, kChunk);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    // Stretched only while the zoom moves, where the nearest pixel is as good and far cheaper.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return std::make_unique<platform::Texture>(t, kChunk, kChunk);
  };
  platform::Texture* into = nullptr;
  // A piece is held in one of two forms. When the screen's pixels can be reached it is painted on
  // the shared scratch_ texture and read back into a surface; otherwise it owns a target texture.
  // The other form is dropped, so a stale copy cannot be drawn later.
  if (direct_) {
    chunk.texture.reset();
    if (!scratch_) scratch_ = target();
    if (!chunk.pixels) {
      // Reuses a surface freed by Trim. Spares in another pixel format are thrown away on the way,
      // since the pieces have to match the present output format.
      while (!spare_.empty() && !chunk.pixels) {
        if (spare_.back()->format->format == renderer.OutputFormat()) chunk.pixels = std::move(spare_.back());
        spare_.pop_back();
      }
      if (!chunk.pixels)
        chunk.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, kChunk, kChunk, 32, renderer.OutputFormat()));
    }
    into = chunk.pixels ? scratch_.get() : nullptr;
  } else {
    chunk.pixels.reset();
    if (!chunk.texture) chunk.texture = target();
    into = chunk.texture.get();
  }
  if (!into) return;
  const float unit = float(kChunk) / level.ppu;
  const float x0 = originX_ + float(i) * unit, y1 = originY_ - float(j) * unit;
  const float x1 = x0 + unit, y0 = y1 - unit;
  // Rendering happens in the middle of drawing the screen, so target and clip are remembered here
  // and put back at the end.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
  if (clipped) SDL_RenderGetClipRect(r, &clip);
  SDL_SetRenderTarget(r, into->Sdl());
  SDL_RenderSetClipRect(r, nullptr);
  renderer.Clear(background);
  const float k = level.ppu / picturePixelsPerUnit;
  for (const Tile& t : tiles_) {
    // Tiles are tested by their picture's box, not by their cell, so a tall picture appears in
    // each piece it reaches into.
    if (t.maxX < x0 || t.minX > x1 || t.maxY < y0 || t.minY > y1) continue;
    const float left = (t.minX - x0) * level.ppu, top = (y1 - t.maxY) * level.ppu;
    if (t.texture) {
      renderer.DrawTexture(*t.texture, {left, top, float(t.texture->Width()) * k, float(t.texture->Height()) * k});
    } else {
      const float w = (t.maxX - t.minX) * level.ppu, h = (t.maxY - t.minY) * level.ppu;
      // A tile without a picture is shown as a diamond in its fallback colour, filling the box
      // that Sync gave it.
      Vec2 q[4] = {{left + w / 2, top}, {left + w, top + h / 2}, {left + w / 2, top + h}, {left, top + h / 2}};
      renderer.FillPolygon(q, t.color);
    }
  }
  DrawLines(renderer, x0, y1, level.ppu);
  // The read has to come before the target is switched back, as it copies from whatever is the
  // target now. If it fails the surface is dropped, so unfilled pixels never reach the screen.
  if (into == scratch_.get()) {
    SDL_Surface* px = chunk.pixels.get();
    if (SDL_RenderReadPixels(r, nullptr, px->format->format, px->pixels, px->pitch) != 0) chunk.pixels.reset();
  }
  SDL_SetRenderTarget(r, previous);
  if (clipped) SDL_RenderSetClipRect(r, &clip);
  chunk.dirty = false;
  ++lastRendered_;
}

void TerrainChunkCache::DrawPiece(platform::Renderer& renderer, const Placement& p, Chunk& chunk, int i,
                                  int j, const int clip[4]) {
  int r[4];
  PieceRect(p, i, j, r);
  const int x0 = std::max({r[0], clip[0], 0}), y0 = std::max({r[1], clip[1], 0});
  const int x1 = std::min({r[2], clip[2], p.screenW}), y1 = std::min({r[3], clip[3], p.screenH});
  if (x0 >= x1 || y0 >= y1) return;
  // Set when some part of the piece really lies within the clip. Trim uses it to find the oldest
  // pieces, and Draw to recognise those that were on the screen in the previous frame.
  chunk.lastUse = frame_;
  const int pw = r[2] - r[0], ph = r[3] - r[1];
  // Only the part on the screen is copied: a stretched copy reaching past the screen's edge
  // would make the software renderer stretch all of it into a temporary picture first.
  const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect src;
  // At its own size the piece is copied pixel for pixel, with the source simply offset by the part
  // cut away.
  if (pw == kChunk && ph == kChunk) {
    src = {x0 - r[0], y0 - r[1], dst.w, dst.h};
  } else {
    // Maps the visible part back onto the piece, rounding outwards. For a piece of 256 shown at
    // 230, screen columns 23 to 46 map to 25.6 and 51.2, so 25 to 52 are read. The clamps keep at
    // least one pixel and stay inside the piece.
    const float sx = float(kChunk) / float(pw), sy = float(kChunk) / float(ph);
    const int u0 = std::clamp(int(std::floor(float(x0 - r[0]) * sx)), 0, kChunk - 1);
    const int u1 = std::clamp(int(std::ceil(float(x1 - r[0]) * sx)), u0 + 1, kChunk);
    const int v0 = std::clamp(int(std::floor(float(y0 - r[1]) * sy)), 0, kChunk - 1);
    const int v1 = std::clamp(int(std::ceil(float(y1 - r[1]) * sy)), v0 + 1, kChunk);
    src = {u0, v0, u1 - u0, v1 - v0};
    ++lastStretched_;
  }
  if (chunk.pixels) {
    if (renderer.DrawOpaquePixels(chunk.pixels.get(), r, clip)) {
      ++lastDrawn_;
      return;
    }
    // The screen's pixels are out of reach after all: the piece becomes a picture.
    if (!chunk.texture)
      if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer.Sdl(), chunk.pixels.get())) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        chunk.texture = std::make_unique<platform::Texture>(t, kChunk, kChunk);
      }
    if (!chunk.texture) return;
  }
  SDL_RenderCopy(renderer.Sdl(), chunk.texture->Sdl(), &src, &dst);
  ++lastDrawn_;
}

// Fills the place of one piece that is not ready with whatever another scale can offer. Drawing is
// clipped to that area, so the finished pieces around it are not painted over.
void TerrainChunkCache::StandIn(platform::Renderer& renderer, const platform::Camera& camera,
                                const Level& wanted, const std::array<int, 4>& area) {
  const float ppu = camera.PixelsPerUnit();
  // A coarser scale's pieces may end before this one's reaches past the board's edge.
  renderer.FillRect({float(area[0]), float(area[1]), float(area[2] - area[0]), float(area[3] - area[1])},
                    {background.r, background.g, background.b, 1});
  // The area in the world, a hair inside its edges (a piece merely touching it is not needed).
  const float e = 0.25f;
  const Vec2 a = camera.ScreenToWorld({float(area[0]) + e, float(area[1]) + e});
  const Vec2 b = camera.ScreenToWorld({float(area[2]) - e, float(area[3]) - e});
  const float minX = a.x, maxX = b.x, maxY = a.y, minY = b.y;
  // A level qualifies when each of its pieces over the area is ready; a partly filled one would
  // leave holes.
  auto covers = [&](Level& level) {
    const PieceRange r = Range(level, minX, minY, maxX, maxY);
    for (int i = r.i0; i <= r.i1; ++i)
      for (int j = r.j0; j <= r.j1; ++j)
        if (!Ready(Find(level, i, j))) return false;
    return true;
  };
  auto draw = [&](Level& level) {
    const Placement p = Place(level, camera);
    const PieceRange r = Range(level, minX, minY, maxX, maxY);
    for (int i = r.i0; i <= r.i1; ++i)
      for (int j = r.j0; j <= r.j1; ++j)
        if (Chunk* c = Find(level, i, j); Ready(c)) DrawPiece(renderer, p, *c, i, j, area.data());
    ++lastStoodIn_;
  };
  // The nearest scale first: the least stretched stand-in.
  Level* best = nullptr;
  float bestDistance = 1e30f;
  auto consider = [&](Level& level) {
    if (&level == &wanted || level.ppu <= 0 || level.chunks.empty()) return;
    // The distance is logarithmic, so half and double the scale count as equally far: for a zoom
    // of 64, both 32 and 128 are at 0.69.
    const float d = std::abs(std::log(level.ppu / ppu));
    // The distance is compared first, which spares the search through pieces for a level that
    // could not win anyway.
    if (d < bestDistance && covers(level)) best = &level, bestDistance = d;
  };
  consider(exact_);
  for (auto& [scale, level] : levels_) consider(level);
  if (best) {
    draw(*best);
    return;
  }
  // Nothing else has it yet: the whole board's coarse picture, its missing pieces drawn now.
  EnsureOverview();
  const PieceRange r = Range(overview_, minX, minY, maxX, maxY);
  for (int i = r.i0; i <= r.i1; ++i)
    for (int j = r.j0; j <= r.j1; ++j) {
      Chunk& c = overview_.chunks[Key(i, j)];
      // This render is outside Draw's budget, because without it the area would stay plain
      // background for the frame.
      if (!Ready(&c)) RenderChunk(renderer, overview_, c, i, j);
    }
  draw(overview_);
}

// Picks the overview's scale once; Clear resets it when the board changes. If kOverviewSide were
// 1024, a board 40 units across would give 25.6, rounded down to 24 so that the board fits. For a
// huge board the lower limit of 4 takes over.
void TerrainChunkCache::EnsureOverview() {
  if (overview_.ppu > 0) return;
  const float side = std::max(boardMaxX_ - originX_, originY_ - boardMinY_);
  overview_.ppu = std::max(4.0f, 4.0f * std::floor(float(kOverviewSide) / std::max(side, 1e-3f) / 4.0f));
}

// Removes the longest unused pieces until the count is within the cap. The overview is neither
// counted nor trimmed, since it is the last resort when no other scale covers an area.
void TerrainChunkCache::Trim() {
  size_t count = exact_.chunks.size();
  for (const auto& [ppu, level] : levels_) count += level.chunks.size();
  // Always a few screens' worth, however large the window.
  const size_t cap = std::max(maxChunks, todo_.size() * 3);
  if (count <= cap) return;
  std::vector<std::tuple<long, Level*, int64_t>> byUse;
  byUse.reserve(count);
  for (const auto& [key, c] : exact_.chunks) byUse.push_back({c.lastUse, &exact_, key});
  for (auto& [ppu, level] : levels_)
    for (const auto& [key, c] : level.chunks) byUse.push_back({c.lastUse, &level, key});
  std::sort(byUse.begin(), byUse.end(),
            [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  for (const auto& [use, level, key] : byUse) {
    // The list runs from the oldest use to the newest, so the first piece drawn in this frame ends
    // the search: the ones after it are on the screen too.
    if (count <= cap || use == frame_) break;
    auto it = level->chunks.find(key);
    // Up to kSparePieces surfaces are set aside, which lets RenderChunk skip allocating new ones.
    if (it->second.pixels && spare_.size() < kSparePieces) spare_.push_back(std::move(it->second.pixels));
    level->chunks.erase(it);
    --count;
  }
  // Comes after the loop because byUse holds pointers to these levels.
  std::erase_if(levels_, [](const auto& kv) { return kv.second.chunks.empty(); });
}

// Draws one frame and keeps the store up to date. While the zoom changes it makes do with a nearby
// fixed scale, and after settleFrames frames at one zoom it moves to the exact scale. Panning does
// not count as movement here, as just the pixels per unit are compared.
void TerrainChunkCache::Draw(platform::Renderer& renderer, const platform::Camera& camera) {
  ++frame_;
  lastRendered_ = lastStretched_ = lastDrawn_ = lastStoodIn_ = 0;
  const RGBA backdrop{background.r, background.g, background.b, 1};
  if (tiles_.empty()) {
    renderer.Clear(backdrop);
    return;
  }
  const float ppu = camera.PixelsPerUnit();
  if (ppu != lastPpu_) stableFrames_ = 0;
  else ++stableFrames_;
  lastPpu_ = ppu;
  const bool settled = stableFrames_ >= settleFrames;
  // Asked anew each frame, and RenderChunk stores its pieces according to the answer.
  direct_ = useScreenPixels && renderer.ScreenPixels() != nullptr;
  int budget = settled ? refreshPerFrame : refreshWhileMoving;
  Level* level = nullptr;
  if (!drawn_) {
    // The first picture of the board: everything in view at once.
    level = &RestLevel(ppu);
    // Larger than the number of pieces a view is likely to need, so the first frame has no gaps to
    // stand in for.
    budget = 1 << 20;
    drawn_ = true;
  } else if (settled) {
    level = &RestLevel(ppu);
  } else if (exact_.ppu == ppu) {
    // The exact pieces made for this very zoom are still there and need no stretching.
    level = &exact_;
  } else {
    // The zoom moves: the nearest fixed scale, a little stretched.
    level = &LevelFor(LevelScale(ppu));
  }
  const Placement place = Place(*level, camera);
  const platform::WorldRect view = camera.VisibleRect();
  const PieceRange range = Range(*level, view.minX, view.minY, view.maxX, view.maxY);
  // Pieces nearest the middle of the screen are drawn first when there is too much to draw.
  todo_.clear();
  const float ci = (range.i0 + range.i1) * 0.5f, cj = (range.j0 + range.j1) * 0.5f;
  for (int i = range.i0; i <= range.i1; ++i)
    for (int j = range.j0; j <= range.j1; ++j) todo_.push_back({std::abs(i - ci) + std::abs(j - cj), {i, j}});
  std::sort(todo_.begin(), todo_.end());
  missing_.clear();
  const int screen[4] = {0, 0, camera.viewportWidth, camera.viewportHeight};
  // The background around the board's pieces (they cover all of the board and a little more).
  {
    int a[4], b[4];
    PieceRect(place, range.i0, range.j0, a);
    PieceRect(place, range.i1, range.j1, b);
    const float w = float(screen[2]), h = float(screen[3]);
    if (range.i1 < range.i0 || range.j1 < range.j0) {
      renderer.FillRect({0, 0, w, h}, backdrop);
    } else {
      const float x0 = float(std::clamp(a[0], 0, screen[2])), x1 = float(std::clamp(b[2], 0, screen[2]));
      const float y0 = float(std::clamp(a[1], 0, screen[3])), y1 = float(std::clamp(b[3], 0, screen[3]));
      // Up to four strips surround the board: the upper and lower ones span the full width, and
      // the side ones fill just the height between them, so no pixel is painted twice.
      if (y0 > 0) renderer.FillRect({0, 0, w, y0}, backdrop);
      if (y1 < h) renderer.FillRect({0, y1, w, h - y1}, backdrop);
      if (x0 > 0) renderer.FillRect({0, y0, x0, y1 - y0}, backdrop);
      if (x1 < w) renderer.FillRect({x1, y0, w - x1, y1 - y0}, backdrop);
    }
  }
  for (const auto& [d, ij] : todo_) {
    const auto [i, j] = ij;
    Chunk* chunk = Find(*level, i, j);
    if (!Ready(chunk)) {
      // A changed cell on the screen shows at once; other pieces as the budget allows.
      const bool changedOnScreen = chunk && chunk->Has() && chunk->lastUse == frame_ - 1;
      if (changedOnScreen || budget > 0) {
        if (!chunk) chunk = &level->chunks[Key(i, j)];
        RenderChunk(renderer, *level, *chunk, i, j);
        if (!changedOnScreen) --budget;
      }
    }
    if (Ready(chunk)) {
      DrawPiece(renderer, place, *chunk, i, j, screen);
    } else {
      std::array<int, 4> area;
      PieceRect(place, i, j, area.data());
      missing_.push_back(area);
    }
  }
  for (const auto& area : missing_) StandIn(renderer, camera, *level, area);
  // A quiet frame completes the whole board's coarse picture, a piece at a time, so that it is
  // ready to stand in wherever the camera goes.
  if (settled && budget > 0 && missing_.empty()) {
    EnsureOverview();
    const PieceRange all = Range(overview_, originX_, boardMinY_, boardMaxX_, originY_);
    // Stops after one new piece, so completing the overview costs little per frame. Pieces that
    // exist but are dirty are passed over here and redrawn by StandIn when it needs them.
    bool done = false;
    for (int i = all.i0; i <= all.i1 && !done; ++i)
      for (int j = all.j0; j <= all.j1 && !done; ++j)
        if (Chunk& c = overview_.chunks[Key(i, j)]; !c.Has()) {
          RenderChunk(renderer, overview_, c, i, j);
          done = true;
        }
  }
  // Trimming comes last: it goes by this frame's lastUse marks, and it may erase levels and pieces
  // that the pointers above refer to.
  Trim();
}

}  // namespace tx::client
