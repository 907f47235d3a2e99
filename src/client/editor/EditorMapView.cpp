/*
 * Draws the board from square pieces of a pixel grid that starts at the world origin and runs
 * downward in y. SetTile and ClearTile only record what changed; the painting waits for Draw,
 * which starts a new layer when the scale changes, lets ApplyChanges repaint outdated areas,
 * paints missing pieces and copies the visible ones to the screen. PaintPiece is where cells
 * become pixels. The layer of the previous scale stands in, stretched, while visible pieces of the
 * new one are still missing.
 */
#include "client/editor/EditorMapView.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "client/board_view/TileLayerView.h"

namespace tx::client {

namespace {

// Rounds down, where plain division rounds toward zero and would put pixels −511 … 511 all into
// piece 0. With pieces of 512, pixel −1 gives 0 − 1 = −1, and pixel −512 divides evenly and stays
// −1.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

void EditorMapView::ClearAllTiles() {
  kinds_.clear();
  changed_.clear();
  allChanged_ = true;
  // A maximum below its minimum marks the ranges as empty; the next SetTile then starts them at
  // its own cell.
  sMin_ = 0, sMax_ = -1, dMin_ = 0, dMax_ = -1;
}

void EditorMapView::SetTile(V3Int cell, int tileID) {
  cell.z = 0;
  // Only a new cell can widen the ranges; a changed kind at a known cell cannot.
  auto [it, fresh] = kinds_.insert_or_assign(cell, tileID);
  (void)it;
  const int s = cell.x + cell.y, d = cell.x - cell.y;
  if (sMax_ < sMin_) {
    sMin_ = sMax_ = s;
    dMin_ = dMax_ = d;
  } else if (fresh) {
    sMin_ = std::min(sMin_, s), sMax_ = std::max(sMax_, s);
    dMin_ = std::min(dMin_, d), dMax_ = std::max(dMax_, d);
  }
  // With allChanged_ set every piece is repainted anyway, so single cells need no record.
  if (!allChanged_) changed_.insert(cell);
}

void EditorMapView::ClearTile(V3Int cell) {
  cell.z = 0;
  if (kinds_.erase(cell) && !allChanged_) changed_.insert(cell);
}

std::optional<int> EditorMapView::KindAt(V3Int cell) const {
  auto it = kinds_.find(V3Int{cell.x, cell.y, 0});
  if (it == kinds_.end()) return std::nullopt;
  return it->second;
}

std::optional<platform::WorldRect> EditorMapView::WorldExtent() const {
  if (kinds_.empty() || sMax_ < sMin_) return std::nullopt;
  const float hw = geometry_.cellSize.x * 0.5f, hh = geometry_.cellSize.y * 0.5f;
  // A cell's bottom corner lies at ((x − y) · hw, (x + y) · hh), and its diamond reaches hw to
  // each side and 2 · hh up. Cell (1, 0) has s = d = 1 and so spans 0 … 2hw across and hh … 3hh in
  // height.
  return platform::WorldRect{dMin_ * hw - hw, sMin_ * hh, dMax_ * hw + hw, sMax_ * hh + 2 * hh};
}

void EditorMapView::DropPieces() {
  layer_ = Layer{};
  oldLayer_.reset();
  allChanged_ = true;
}

platform::Texture* EditorMapView::Picture(platform::Renderer& renderer, int tileID) {
  if (auto it = pictures_.find(tileID); it != pictures_.end()) return it->second;
  platform::Texture* t = nullptr;
  if (pictureOf) {
    std::string path = pictureOf(tileID);
    if (!path.empty()) t = renderer.LoadTexture(path);
  }
  // A null is remembered too, so a kind whose picture is absent is not looked up again for every
  // cell.
  pictures_[tileID] = t;
  if (t) {
    const float h = float(t->Height()) / geometry_.picturePixelsPerUnit;
    if (h > tallest_) {
      tallest_ = h;
      // Pieces painted so far assumed a lower height and may lack the top of this picture. This
      // can happen in the middle of PaintPiece; the flag then takes effect at the next Draw.
      allChanged_ = true;
    }
  }
  return t;
}

// The height is tallest_ rather than the cell's own picture, because the box must also cover
// whatever stood there before the change. World y is negated for the downward grid, and a pixel is
// added on each side for rounding.
EditorMapView::IRect EditorMapView::CellPixels(V3Int cell, float ppu) const {
  const Vec3 b = geometry_.CellToWorld(cell);
  const float hw = geometry_.cellSize.x * 0.5f;
  IRect r;
  r.x0 = int(std::floor((b.x - hw) * ppu)) - 1;
  r.x1 = int(std::ceil((b.x + hw) * ppu)) + 1;
  r.y0 = int(std::floor(-(b.y + tallest_) * ppu)) - 1;
  r.y1 = int(std::ceil(-b.y * ppu)) + 1;
  return r;
}

// On failure the piece stays without a texture, so Draw does not mark it ready and tries again
// next time.
bool EditorMapView::EnsureTexture(platform::Renderer& renderer, Piece& piece) {
  if (piece.texture) return true;
  SDL_Texture* t = SDL_CreateTexture(renderer.Sdl(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_TARGET, pieceSize, pieceSize);
  if (!t) return false;
  // The pieces are opaque (the board on its background): copied without blending.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  piece.texture = std::make_unique<platform::Texture>(t, pieceSize, pieceSize);
  return true;
}

void EditorMapView::PaintPiece(platform::Renderer& renderer, Layer& layer, int i, int j, Piece& piece,
                               IRect area) {
  const int S = pieceSize;
  const int px = i * S, py = j * S;
  area.x0 = std::max(area.x0, px), area.y0 = std::max(area.y0, py);
  area.x1 = std::min(area.x1, px + S), area.y1 = std::min(area.y1, py + S);
  if (area.Empty() || !EnsureTexture(renderer, piece)) return;
  const float ppu = layer.ppu;
  const float hw = geometry_.cellSize.x * 0.5f, hh = geometry_.cellSize.y * 0.5f;
  // The cells are drawn whole onto a scratch picture with room for every picture reaching into
  // the area, and only the area is copied into the piece. A picture cut by a clip or by the
  // piece's edge is sampled a little differently by the software renderer, which would show
  // as seams where a part of the board was painted again.
  const int mx = int(std::ceil(geometry_.cellSize.x * ppu)) + 2;
  const int my = int(std::ceil(tallest_ * ppu)) + 2;
  // The area with its margins, still in grid pixels. The scratch picture's corner stands for
  // (e.x0, e.y0), which is why both are subtracted from positions below.
  const IRect e{area.x0 - mx, area.y0 - my, area.x1 + mx, area.y1 + my};
  const int ew = e.x1 - e.x0, eh = e.y1 - e.y0;
  SDL_Renderer* r = renderer.Sdl();
  // The scratch picture is kept between calls and only ever grows, in each direction on its own; a
  // call uses just its top left ew × eh pixels.
  if (!scratch_ || scratch_->Width() < ew || scratch_->Height() < eh) {
    const int w = std::max(ew, scratch_ ? scratch_->Width() : 0), h = std::max(eh, scratch_ ? scratch_->Height() : 0);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    scratch_ = std::make_unique<platform::Texture>(t, w, h);
  }
  // The target and clip in force are put back at the end, since Draw goes on to the screen
  // afterwards. A clip left active here would cut the cells.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_Rect oldClip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
  if (clipped) SDL_RenderGetClipRect(r, &oldClip);
  SDL_SetRenderTarget(r, scratch_->Sdl());
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, Uint8(background.r * 255), Uint8(background.g * 255),
                         Uint8(background.b * 255), 255);
  const SDL_Rect all{0, 0, ew, eh};
  SDL_RenderFillRect(r, &all);

  // The cells whose pictures reach into the area, far ones first (higher x + y, then from the
  // left), as the board orders them.
  const float wx0 = area.x0 / ppu, wx1 = area.x1 / ppu;
  const float wy0 = -area.y1 / ppu, wy1 = -area.y0 / ppu;
  // Turns the area into ranges of diagonals: a picture spans (d − 1) · hw … (d + 1) · hw across
  // and starts at s · hh, rising by at most tallest_. So the search begins tallest_ below the
  // area, with one diagonal to spare for rounding.
  int dLo = int(std::floor((wx0 - hw) / hw)) - 1, dHi = int(std::ceil((wx1 + hw) / hw)) + 1;
  int sLo = int(std::floor((wy0 - tallest_) / hh)) - 1, sHi = int(std::ceil(wy1 / hh)) + 1;
  dLo = std::max(dLo, dMin_), dHi = std::min(dHi, dMax_);
  sLo = std::max(sLo, sMin_), sHi = std::min(sHi, sMax_);
  for (int s = sHi; s >= sLo; --s) {
    int d = dLo;
    // s + d is 2x, so both must be even or both odd. For s = 3 the walk moves from d = 0 to d = 1,
    // which is cell (2, 1), and goes on in steps of two.
    if ((s + d) & 1) ++d;
    for (; d <= dHi; d += 2) {
      const V3Int cell{(s + d) / 2, (s - d) / 2, 0};
      auto it = kinds_.find(cell);
      if (it == kinds_.end()) continue;
      const Vec3 b = geometry_.CellToWorld(cell);
      // The cell's bottom corner in scratch pixels; the picture stands on it, centred, and grows
      // upward.
      const float gx = b.x * ppu - float(e.x0), gy = -b.y * ppu - float(e.y0);
      if (platform::Texture* t = Picture(renderer, it->second)) {
        const float pw = t->Width() / geometry_.picturePixelsPerUnit * ppu;
        const float ph = t->Height() / geometry_.picturePixelsPerUnit * ppu;
        renderer.DrawTexture(*t, {gx - pw * 0.5f, gy - ph, pw, ph});
      } else {
        const float sx = hw * ppu, sy = hh * ppu;
        const Vec2 q[4] = {{gx, gy - 2 * sy}, {gx + sx, gy - sy}, {gx, gy}, {gx - sx, gy - sy}};
        renderer.FillPolygon(q, TileLayerView::FallbackColor(pictureOf ? pictureOf(it->second) : ""));
      }
      ++stats_.cellsPainted;
    }
  }
  SDL_SetRenderTarget(r, piece.texture->Sdl());
  SDL_RenderSetClipRect(r, nullptr);
  const SDL_Rect from{area.x0 - e.x0, area.y0 - e.y0, area.x1 - area.x0, area.y1 - area.y0};
  const SDL_Rect to{area.x0 - px, area.y0 - py, from.w, from.h};
  SDL_RenderCopy(r, scratch_->Sdl(), &from, &to);
  SDL_SetRenderTarget(r, previous);
  if (clipped)
    SDL_RenderSetClipRect(r, &oldClip);
  else
    SDL_RenderSetClipRect(r, nullptr);
}

void EditorMapView::ApplyChanges(platform::Renderer& renderer) {
  // So many changes at once (a new map, a big stroke undone) that painting the pieces anew is
  // cheaper.
  if (allChanged_ || changed_.size() > 4096) {
    // The textures are kept and painted over. With the old layer gone too, Draw repaints the
    // visible pieces at once, without waiting for the budget.
    for (auto& [k, p] : layer_.pieces) p.ready = false;
    oldLayer_.reset();
    changed_.clear();
    allChanged_ = false;
    return;
  }
  if (changed_.empty()) return;
  // The old zoom's picture no longer shows the board.
  oldLayer_.reset();
  const int S = pieceSize;
  // One box per piece, grown around all its changed cells, so each piece is painted once even if a
  // stroke touched many cells in it.
  std::unordered_map<uint64_t, IRect> areas;
  for (const V3Int& cell : changed_) {
    const IRect c = CellPixels(cell, layer_.ppu);
    // x1 is exclusive: a box ending at 512 reaches only pixel 511 and must not touch piece 1.
    for (int i = FloorDiv(c.x0, S); i <= FloorDiv(c.x1 - 1, S); ++i)
      for (int j = FloorDiv(c.y0, S); j <= FloorDiv(c.y1 - 1, S); ++j) {
        auto [it, fresh] = areas.emplace(Key(i, j), c);
        if (!fresh) {
          IRect& a = it->second;
          a.x0 = std::min(a.x0, c.x0), a.y0 = std::min(a.y0, c.y0);
          a.x1 = std::max(a.x1, c.x1), a.y1 = std::max(a.y1, c.y1);
        }
      }
  }
  changed_.clear();
  for (auto& [key, area] : areas) {
    auto it = layer_.pieces.find(key);
    // Pieces not ready are painted whole by Draw when they come into view.
    if (it == layer_.pieces.end() || !it->second.ready) continue;
    // Takes Key apart again; the step through int32_t brings back negative piece numbers.
    const int i = int(int32_t(uint32_t(key >> 32))), j = int(int32_t(uint32_t(key)));
    PaintPiece(renderer, layer_, i, j, it->second, area);
  }
}

// Pieces used in this frame are never dropped, so the layer may stay above maxPieces when the
// screen needs more than that.
void EditorMapView::Evict() {
  if (layer_.pieces.size() <= maxPieces) return;
  std::vector<std::pair<uint64_t, uint64_t>> byAge;
  for (auto& [k, p] : layer_.pieces)
    if (p.lastUsed != frame_) byAge.push_back({p.lastUsed, k});
  std::sort(byAge.begin(), byAge.end());
  for (auto& [age, k] : byAge) {
    if (layer_.pieces.size() <= maxPieces) break;
    layer_.pieces.erase(k);
  }
}

void EditorMapView::Draw(platform::Renderer& renderer, const platform::Camera& camera) {
  using Clock = std::chrono::steady_clock;
  stats_ = {};
  ++frame_;
  const float ppu = camera.PixelsPerUnit();
  if (ppu != lastPpu_) {
    framesSinceZoom_ = 0;
    lastPpu_ = ppu;
  } else if (framesSinceZoom_ < (1 << 20)) {
    ++framesSinceZoom_;
  }
  if (ppu != layer_.ppu) {
    // A layer with nothing painted does not replace the old one, so during a run of quick zoom
    // steps the last painted scale stays on show.
    bool anyReady = false;
    for (auto& [k, p] : layer_.pieces) anyReady = anyReady || p.ready;
    // The last zoom that was painted is shown scaled meanwhile.
    if (anyReady) oldLayer_ = std::move(layer_);
    layer_ = Layer{};
    layer_.ppu = ppu;
  }
  // Must follow the layer switch, as the changed boxes are computed at layer_.ppu.
  ApplyChanges(renderer);
  auto extent = WorldExtent();
  if (!extent) {
    oldLayer_.reset();
    return;
  }
  const int S = pieceSize;
  const int W = camera.viewportWidth, H = camera.viewportHeight;
  // Whole-pixel offsets let pieces be copied one to one. A viewport 1000 wide with the camera at x
  // = 2 and 100 pixels per unit gives 500 − 200 = 300.
  const float oxf = std::round(W * 0.5f - camera.position.x * ppu);
  const float oyf = std::round(H * 0.5f + camera.position.y * ppu);
  const int ox = int(oxf), oy = int(oyf);
  // What the screen shows of the pixel grid, cut to the board's pictures.
  IRect view{-ox, -oy, W - ox, H - oy};
  const float hh = geometry_.cellSize.y * 0.5f;
  // The top edge uses tallest_ because pictures may stand higher than the diamonds that
  // WorldExtent measures.
  IRect board{int(std::floor(extent->minX * ppu)) - 1, int(std::floor(-(sMax_ * hh + tallest_) * ppu)) - 1,
              int(std::ceil(extent->maxX * ppu)) + 1, int(std::ceil(-sMin_ * hh * ppu)) + 1};
  IRect shown{std::max(view.x0, board.x0), std::max(view.y0, board.y0), std::min(view.x1, board.x1),
              std::min(view.y1, board.y1)};
  if (shown.Empty()) {
    oldLayer_.reset();
    return;
  }
  const int i0 = FloorDiv(shown.x0, S), i1 = FloorDiv(shown.x1 - 1, S);
  const int j0 = FloorDiv(shown.y0, S), j1 = FloorDiv(shown.y1 - 1, S);
  const bool settled = framesSinceZoom_ >= zoomSettleFrames;
  const auto start = Clock::now();
  bool missing = false;
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      Piece& p = layer_.pieces[Key(i, j)];
      p.lastUsed = frame_;
      if (p.ready) continue;
      const double spent = std::chrono::duration<double>(Clock::now() - start).count();
      // Without an old layer there is nothing to show instead, so the piece is painted at any
      // cost. The time is checked before each piece, so the last one may run past the budget.
      if (!oldLayer_ || (settled && spent < paintBudget)) {
        PaintPiece(renderer, layer_, i, j, p, {i * S, j * S, i * S + S, j * S + S});
        p.ready = p.texture != nullptr;
        ++stats_.piecesPainted;
      }
      if (!p.ready) missing = true;
    }
  if (missing && oldLayer_) {
    // The old zoom's pieces, scaled to this zoom, under the new ones painted so far.
    const float k = ppu / oldLayer_->ppu;
    for (auto& [key, p] : oldLayer_->pieces) {
      if (!p.ready || !p.texture) continue;
      const int i = int(int32_t(uint32_t(key >> 32))), j = int(int32_t(uint32_t(key)));
      const float x = std::floor(i * S * k + oxf), y = std::floor(j * S * k + oyf);
      // Rounded up and one pixel larger, so stretched neighbours overlap instead of leaving gaps.
      const float side = std::ceil(S * k) + 1;
      if (x > W || y > H || x + side < 0 || y + side < 0) continue;
      renderer.DrawTexture(*p.texture, {x, y, side, side});
    }
    stats_.showedOldZoom = true;
  }
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      Piece& p = layer_.pieces[Key(i, j)];
      // Skipped pieces leave the stretched old picture visible in their place.
      if (!p.ready) continue;
      renderer.DrawTexture(*p.texture, {float(i * S + ox), float(j * S + oy), float(S), float(S)});
      ++stats_.piecesShown;
    }
  if (!missing) oldLayer_.reset();
  Evict();
}

}  // namespace tx::client
