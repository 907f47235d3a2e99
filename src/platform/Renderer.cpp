/*
 * Draws rectangles, pictures, lines and polygons through an SDL renderer and keeps loaded pictures
 * by path. On the software renderer, DrawTexture asks Scaled for a ready-made copy of an immutable
 * picture at the wanted size and tint, and DrawRuns blends such a copy straight onto the screen's
 * pixels. These shortcuts report when they do not apply, and SDL then does the drawing. Shapes
 * become triangles for SDL_RenderGeometry. Much of the code relies on the draw blend mode being
 * BLEND between calls, so whoever changes it must put it back.
 */
#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/files.h"
#include "core/log.h"

namespace tx::platform {

namespace {

// Clamps before rounding, so out-of-range colours do not wrap around: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(RGBA c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// SDL keeps these values on the texture until they are changed, so a tint left by one draw must be
// overwritten by the next; DrawTexture therefore calls this even for plain white.
void ApplyTint(SDL_Texture* t, RGBA tint) {
  SDL_SetTextureColorMod(t, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(t, Channel(tint.a));
}

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line from o
// to a the point b lies; 0 means on the line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The point is outside only if it lies on different sides of two edges. This works for either
// winding, and a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

// Cuts off one corner at a time whose triangle holds no other point, and returns indices into pts,
// three per triangle. The square 0, 1, 2, 3 first gives (3, 0, 1), then the remaining (1, 2, 3).
// Fewer than three points give nothing.
std::vector<int> TriangulatePolygon(std::span<const Vec2> pts) {
  std::vector<int> out;
  const int n = int(pts.size());
  if (n < 3) return out;
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2& a = pts[i];
    const Vec2& b = pts[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // The sign of the area tells the winding. Multiplying by it lets the corner test below work for
  // clockwise and counter-clockwise outlines alike.
  const float orient = area >= 0 ? 1.0f : -1.0f;
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = i;
  int guard = 0;
  // Each pass removes one index, either by a cut or by the drop at the end, so the loop finishes;
  // the guard is a second limit.
  while (idx.size() > 3 && guard < 4 * n * n) {
    ++guard;
    bool clipped = false;
    const int m = int(idx.size());
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (Cross(a, b, c) * orient <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (int j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        // Corners of the candidate itself were skipped by index, so a different point at the same
        // position still blocks the cut.
        if (InTriangle(pts[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) {
      // Degenerate input (collinear points, self-touching): drop a corner so we always end.
      idx.erase(idx.begin());
    }
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
  return out;
}

// The software flag found here decides whether the scaled copies and direct pixel access are used
// at all.
Renderer::Renderer(SDL_Renderer* renderer, bool owns) : renderer_(renderer), owns_(owns) {
  if (!renderer_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
  scaled_.clear();  // textures go before their renderer
  textures_.clear();
  if (owns_ && renderer_) SDL_DestroyRenderer(renderer_);
  // Freed last, because the software renderer draws into this surface for as long as it exists.
  if (target_) SDL_FreeSurface(target_);
}

// The new Renderer owns both the SDL renderer and the surface behind it; null if either cannot be
// made.
std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  auto out = std::make_unique<Renderer>(r, true);
  out->target_ = s;
  return out;
}

// Worked out on the first call and remembered, with 0 standing for not yet known. ARGB8888 is the
// answer unless the surface drawn into says otherwise.
uint32_t Renderer::OutputFormat() const {
  if (outputFormat_) return outputFormat_;
  outputFormat_ = SDL_PIXELFORMAT_ARGB8888;
  if (target_) {
    outputFormat_ = target_->format->format;
  } else if (software_) {
    // The software renderer of a window draws into the window's own surface.
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
      if (SDL_Surface* surface = SDL_GetWindowSurface(window))
        if (surface->format->format == SDL_PIXELFORMAT_RGB888) outputFormat_ = SDL_PIXELFORMAT_RGB888;
  }
  return outputFormat_;
}

// While a texture is the render target, SDL reports that texture's size. If SDL fails, the result
// is the starting 0.
int Renderer::OutputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::OutputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// Tries the cache, then the path as a file, then the resource lookup. A failure is stored as null,
// so it is logged once and not tried again until the cache is cleared. The cache owns the result:
// callers must not keep the pointer past ClearTextureCache or an AddTexture under the same path.
Texture* Renderer::LoadTexture(const std::string& resourcePath) {
  auto it = textures_.find(resourcePath);
  if (it != textures_.end()) return it->second.get();
  std::string file = Files::Exists(resourcePath) && !Files::IsDirectory(resourcePath)
                         ? resourcePath
                         : Resources::Find(resourcePath);
  std::unique_ptr<Texture> tex;
  if (file.empty()) {
    Log::Warning("找不到图片：" + resourcePath);
  } else if (SDL_Surface* s = IMG_Load(file.c_str())) {
    tex = Texture::FromSurface(renderer_, s, resourcePath);
    SDL_FreeSurface(s);
    if (!tex) Log::Warning("图片无法上传：" + resourcePath + "（" + SDL_GetError() + "）");
  } else {
    Log::Warning("图片无法读取：" + file + "（" + IMG_GetError() + "）");
  }
  Texture* raw = tex.get();
  textures_[resourcePath] = std::move(tex);  // a missing picture is remembered as none
  return raw;
}

// Takes over the picture. One already stored under this path is destroyed, and pointers to it with
// it.
Texture* Renderer::AddTexture(const std::string& resourcePath, std::unique_ptr<Texture> texture) {
  Texture* raw = texture.get();
  textures_[resourcePath] = std::move(texture);
  return raw;
}

// Never loads anything; null means either not asked for yet or remembered as missing.
Texture* Renderer::FindTexture(const std::string& resourcePath) const {
  auto it = textures_.find(resourcePath);
  return it == textures_.end() ? nullptr : it->second.get();
}

void Renderer::ClearTextureCache() {
  scaled_.clear();
  pending_.clear();
  // Must be reset together with scaled_, since TrimScaled compares this total with the budget.
  scaledPixels_ = 0;
  textures_.clear();
}

size_t Renderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
  uint64_t h = k.texture * 0x9E3779B97F4A7C15ull;
  // The step through uint32_t stops a negative number from filling the upper half with ones.
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, int(k.tint)}) h = (h ^ uint64_t(uint32_t(v))) * 0x100000001B3ull;
  // Multiplying carries changes only towards the high bits, so the shift brings some of them back
  // down.
  return size_t(h ^ (h >> 29));
}

// Finds or makes a copy of the source part at w by h pixels with the tint already in its colours.
// Null tells the caller to draw the original itself. The copy may be a pixel larger or smaller
// than asked, and a later call may drop it, so it should be used at once.
const Texture* Renderer::Scaled(const Texture& texture, int sx, int sy, int sw, int sh, int w, int h,
                                uint32_t tint) {
  const ScaledKey key{texture.Id(), sx, sy, sw, sh, w, h, tint};
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    // The rising counter serves as a clock: TrimScaled drops the copies with the lowest numbers
    // first.
    it->second.lastUse = ++uses_;
    return it->second.texture.get();
  }
  // A copy a pixel off stands in for a size passing by.
  if (pending_.size() > 4096) pending_.clear();
  int& asked = pending_[key];
  // During the first asks a neighbour with the same source and tint will do: for 100 by 50, an
  // existing 101 by 50 is used. Without a neighbour the copy is made straight away. This keeps a
  // smooth zoom from making a new copy at each step.
  if (++asked < kAsksBeforeCopy)
    for (int dw = -1; dw <= 1; ++dw)
      for (int dh = -1; dh <= 1; ++dh) {
        if (dw == 0 && dh == 0) continue;
        ScaledKey near = key;
        near.w += dw;
        near.h += dh;
        auto n = scaled_.find(near);
        if (n == scaled_.end()) continue;
        n->second.lastUse = ++uses_;
        return n->second.texture.get();
      }
  pending_.erase(key);
  const size_t pixels = size_t(w) * size_t(h);
  // A large picture at a passing size is scaled as it is drawn.
  if (pixels > scaledCopyBudget / 8) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_Texture* t = texture.Sdl();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  // The source texture is shared with other draws, so its blend mode and tint are noted here and
  // put back after the copy.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(t, &mode);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(t, &r, &g, &b);
  SDL_GetTextureAlphaMod(t, &a);
  std::unique_ptr<PixelRuns> runs;
  bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
  if (ok) {
    // The picture's own pixels, transparency and all, scaled as the picture scales when drawn
    // and tinted as it is tinted then.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending, the source's alpha lands in the copy as it is and the new texture's
    // undefined contents are replaced.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    // Uint8 keeps the lowest byte of each shift: 0xFF8040C0 gives red 0xFF, green 0x80, blue 0x40
    // and alpha 0xC0. DrawTexture packs the bytes in this order.
    SDL_SetTextureColorMod(t, Uint8(tint >> 24), Uint8(tint >> 16), Uint8(tint >> 8));
    SDL_SetTextureAlphaMod(t, Uint8(tint));
    const SDL_Rect from{sx, sy, sw, sh}, to{0, 0, w, h};
    ok = SDL_RenderCopy(renderer_, t, &from, &to) == 0;
    if (ok && drawRunsOnScreen && software_) {
      // Its pixels are kept as runs too, for the renderer to blend them itself.
      readBack_.resize(pixels);
      // If reading back fails, runs stays null and the copy is still usable through SDL.
      if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), w * 4) == 0)
        runs = PixelRuns::FromArgb(readBack_.data(), w, h, w * 4);
    }
    // The target goes back before the clip; had the switch failed, nothing would need undoing.
    SDL_SetRenderTarget(renderer_, previous);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetTextureBlendMode(t, mode);
    SDL_SetTextureColorMod(t, r, g, b);
    SDL_SetTextureAlphaMod(t, a);
  }
  if (!ok) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  ScaledCopy& entry = scaled_[key];
  entry.texture = std::make_unique<Texture>(copy, w, h);
  entry.texture->MarkImmutable();
  entry.texture->SetRuns(std::move(runs));
  entry.lastUse = ++uses_;
  scaledPixels_ += pixels;
  const Texture* out = entry.texture.get();
  // The new copy carries the latest use number, which TrimScaled will not drop, so out stays
  // valid.
  TrimScaled();
  return out;
}

// Going below the budget, not just to it, leaves room for several new copies before the next sort.
// A budget of 8 million pixels is trimmed to 6 million.
void Renderer::TrimScaled() {
  if (scaledPixels_ <= scaledCopyBudget) return;
  // The copies unused for longest go, down to three quarters of the budget.
  std::vector<std::pair<uint64_t, ScaledKey>> byUse;
  byUse.reserve(scaled_.size());
  for (const auto& [key, copy] : scaled_) byUse.push_back({copy.lastUse, key});
  std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [use, key] : byUse) {
    // The second test stops at the copy just made or used, even if it alone exceeds the limit.
    if (scaledPixels_ <= scaledCopyBudget / 4 * 3 || use == uses_) break;
    auto it = scaled_.find(key);
    // Subtracts the same width times height that Scaled added, so the total stays exact.
    scaledPixels_ -= size_t(it->second.texture->Width()) * size_t(it->second.texture->Height());
    scaled_.erase(it);
  }
}

// Gives the window's or offscreen surface for direct writing, or null when that is not possible:
// no software renderer, a texture as target, pixels not of four bytes, or a surface that needs
// locking. Callers then report false so that the drawing can go another way.
SDL_Surface* Renderer::ScreenPixels() {
  if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Surface* s = target_;
  if (!s)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) s = SDL_GetWindowSurface(window);
  if (!s || s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return nullptr;
  // Everything asked of the renderer so far lands on the pixels first.
  SDL_RenderFlush(renderer_);
  return s;
}

namespace {

// One row of pixels, written past the caches: the screen is far larger than they are, and
// what is written now is read again only by the blending of the sprites over it.
void CopyRow(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
#if defined(__SSE2__)
  // Streaming stores need a 16-byte aligned address. At an address ending in 8, two pixels are
  // written singly before the groups of four begin; the source may be unaligned.
  for (; i < n && (reinterpret_cast<uintptr_t>(d + i) & 15); ++i) d[i] = s[i];
  for (; i + 4 <= n; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
#endif
  // The last one to three pixels, or the whole row when SSE2 is not available.
  for (; i < n; ++i) d[i] = s[i];
}

// Like CopyRow, but pixel i comes from column u[i] of the source. _mm_set_epi32 takes its highest
// lane first, hence the indices from i + 3 down to i.
void GatherRow(uint32_t* d, const uint32_t* s, const int* u, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i < n && (reinterpret_cast<uintptr_t>(d + i) & 15); ++i) d[i] = s[u[i]];
  for (; i + 4 <= n; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_set_epi32(int(s[u[i + 3]]), int(s[u[i + 2]]), int(s[u[i + 1]]), int(s[u[i]])));
#endif
  for (; i < n; ++i) d[i] = s[u[i]];
}

}  // namespace

// Shrinks the rectangle to SDL's clip, which direct writing would otherwise ignore. The result can
// be empty or inside out, so callers test x0 >= x1 and y0 >= y1 afterwards.
void Renderer::KeepInsideClip(int& x0, int& y0, int& x1, int& y1) const {
  if (!SDL_RenderIsClipEnabled(renderer_)) return;
  SDL_Rect c;
  SDL_RenderGetClipRect(renderer_, &c);
  x0 = std::max(x0, c.x), y0 = std::max(y0, c.y);
  x1 = std::min(x1, c.x + c.w), y1 = std::min(y1, c.y + c.h);
}

// Both rect and clip hold left, top, right and bottom edges, not sizes. True means finished,
// including when nothing was visible; false means nothing was written and the caller must draw it
// another way.
bool Renderer::DrawOpaquePixels(const SDL_Surface* pixels, const int rect[4], const int clip[4]) {
  if (!pixels || pixels->format->BytesPerPixel != 4 || pixels->w <= 0 || pixels->h <= 0) return false;
  SDL_Surface* screen = ScreenPixels();
  // Rows are copied without conversion, so both surfaces must have the same pixel format.
  if (!screen || screen->format->format != pixels->format->format) return false;
  int x0 = std::max({rect[0], clip[0], 0}), y0 = std::max({rect[1], clip[1], 0});
  int x1 = std::min({rect[2], clip[2], screen->w}), y1 = std::min({rect[3], clip[3], screen->h});
  KeepInsideClip(x0, y0, x1, y1);
  if (x0 >= x1 || y0 >= y1) return true;
  const int rw = rect[2] - rect[0], rh = rect[3] - rect[1];
  if (rw <= 0 || rh <= 0) return true;
  auto row = [](const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
  };
  auto out = [&](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch); };
  const int n = x1 - x0;
  // At its own size the picture needs no column table, only an offset for the part cut off at the
  // left and top.
  if (rw == pixels->w && rh == pixels->h) {
    for (int y = y0; y < y1; ++y) CopyRow(out(y) + x0, row(pixels, y - rect[1]) + (x0 - rect[0]), n);
  } else {
    // The nearest picture pixel to the middle of each screen pixel.
    static thread_local std::vector<int> columns;
    columns.resize(size_t(n));
    // From 100 pixels to 200, kx is 0.5, and screen column 3 takes (3 + 0.5) * 0.5 = 1.75, so
    // picture column 1. The columns are worked out once and serve each row.
    const double kx = double(pixels->w) / rw, ky = double(pixels->h) / rh;
    for (int i = 0; i < n; ++i)
      columns[size_t(i)] = std::clamp(int((double(x0 + i - rect[0]) + 0.5) * kx), 0, pixels->w - 1);
    for (int y = y0; y < y1; ++y) {
      const int v = std::clamp(int((double(y - rect[1]) + 0.5) * ky), 0, pixels->h - 1);
      GatherRow(out(y) + x0, row(pixels, v), columns.data(), n);
    }
  }
#if defined(__SSE2__)
  // Streaming stores may reach memory late and out of order; the fence completes them before
  // anything written afterwards.
  _mm_sfence();
#endif
  return true;
}

namespace {

// Blends a run of ARGB pixels, none of them fully opaque or fully clear (SDL copies or skips
// those), over the screen's exactly as SDL's own blend does: each channel's two products cut
// to whole numbers apart, the screen's alpha growing as under a fully opaque source channel.
void BlendRow(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes: the same products and cuts as one at a time.
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  auto half = [&](__m128i src, __m128i dst) {
    // The alpha of each pixel in all four of its lanes.
    __m128i a = _mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i ia = _mm_sub_epi16(full, a);
    const __m128i sv = _mm_or_si128(src, alphaLane);  // the source's alpha counts as opaque
    // A product is at most 255 * 255 = 65025, which fits an unsigned 16-bit lane, so the low half
    // of the multiplication and a logical shift lose nothing.
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, a), 8), _mm_srli_epi16(_mm_mullo_epi16(dst, ia), 8));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    // Bytes are widened to 16 bits, two pixels per half, and packed together again below.
    const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
#endif
  // A source channel of 200 with alpha 128 over 100 gives (200 * 128 >> 8) + (100 * 127 >> 8) =
  // 100 + 49 = 149.
  for (; i < n; ++i) {
    const uint32_t p = s[i], q = d[i];
    const uint32_t a = p >> 24, ia = 255 - a;
    // Red and blue share one multiplication: they sit 16 bits apart and no product exceeds 16
    // bits. The mask removes the fraction of the upper one from the lower, and the two sums stay
    // below 256, so nothing carries over.
    const uint32_t rb = ((((p & 0x00FF00FFu) * a) >> 8) & 0x00FF00FFu) + ((((q & 0x00FF00FFu) * ia) >> 8) & 0x00FF00FFu);
    // Green and alpha in the same way, with 255 put in place of the source's alpha.
    const uint32_t ag = (((((p >> 8) & 0x000000FFu) | 0x00FF0000u) * a) >> 8 & 0x00FF00FFu) +
                        (((((q >> 8) & 0x00FF00FFu) * ia) >> 8) & 0x00FF00FFu);
    d[i] = rb | (ag << 8);
  }
}

}  // namespace

// Draws a picture stored as runs of pixels onto the screen with its top-left corner at (x, y),
// untouched between the runs. False means nothing was drawn and SDL has to do it; true includes a
// picture wholly outside the clip.
bool Renderer::DrawRuns(const PixelRuns& runs, int x, int y) {
  SDL_Surface* screen = ScreenPixels();
  if (!screen) return false;
  const uint32_t f = screen->format->format;
  // Both formats keep red, green and blue in the same bits, so the runs' ARGB pixels can be used
  // as they are.
  if (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888) return false;
  // Only where SDL itself would draw at these coordinates: no viewport offset and no scale.
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (view.x != 0 || view.y != 0 || scaleX != 1 || scaleY != 1) return false;
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + runs.width, screen->w), y1 = std::min(y + runs.height, screen->h);
  KeepInsideClip(x0, y0, x1, y1);
  if (x0 >= x1 || y0 >= y1) return true;
  // The visible columns counted from the picture's own left edge, as the runs count them.
  const int u0 = x0 - x, u1 = x1 - x;
  for (int sy = y0 - y; sy < y1 - y; ++sy) {
    // Both from the first column drawn, so that no pointer goes before its row.
    uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + (sy + y) * screen->pitch) + x0;
    const uint32_t* in = runs.pixels.data() + size_t(sy) * size_t(runs.width) + u0;
    for (uint32_t k = runs.rowStart[size_t(sy)], e = runs.rowStart[size_t(sy) + 1]; k < e; ++k) {
      const uint32_t run = runs.runs[k];
      // The low 15 bits are the first column, the next 16 the length, and the top bit asks for
      // blending. 0x80050003 starts at column 3, is 10 pixels long and is blended; without the top
      // bit the pixels are copied.
      int a = int(run & 0x7FFFu), b = a + int((run >> 15) & 0xFFFFu);
      // Cuts the run to the visible columns; one wholly outside ends up with a >= b.
      a = std::max(a, u0), b = std::min(b, u1);
      if (a >= b) continue;
      if (run & 0x80000000u) BlendRow(out + (a - u0), in + (a - u0), b - a);
      else std::memcpy(out + (a - u0), in + (a - u0), size_t(b - a) * 4);
    }
  }
  return true;
}

// SDL clears the whole target whatever the clip is, and writes the colour's alpha without
// blending, so a target can be made transparent this way.
void Renderer::Clear(RGBA c) {
  SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  SDL_RenderClear(renderer_);
}

// Opacity is judged after rounding to a byte, so an alpha of 0.999 already counts as 255. BLEND is
// put back at the end because other drawing expects it.
void Renderer::FillRect(RectF r, RGBA c) {
  SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  // An opaque fill needs no blending (much cheaper on the software renderer).
  if (s.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &fr);
  if (s.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The outline lies inside r. The side strips stop short of the top and bottom ones, so a
// translucent colour is not laid twice over the corners: a 100 by 40 frame of width 2 has sides 36
// high.
void Renderer::DrawRectOutline(RectF r, float width, RGBA c) {
  FillRect({r.x, r.y, r.w, width}, c);
  FillRect({r.x, r.y + r.h - width, r.w, width}, c);
  FillRect({r.x, r.y + width, width, r.h - 2 * width}, c);
  FillRect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, c);
}

// Settles the source part and mirroring first, then tries a scaled copy, then the runs, and
// finally SDL. Rotated or mirrored pictures skip both shortcuts.
void Renderer::DrawTexture(const Texture& texture, RectF dst, const SpriteStyle& style) {
  if (!texture.Sdl() || dst.w == 0 || dst.h == 0) return;
  SDL_Rect src{int(style.source.x), int(style.source.y), int(style.source.w),
               int(style.source.h)};
  // A source without width or height stands for the whole picture.
  const bool part = style.source.w > 0 && style.source.h > 0;
  if (part) {
    // Only the part inside the picture (as SDL draws it).
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    if (!SDL_IntersectRect(&src, &whole, &src)) return;
  } else {
    src = {0, 0, texture.Width(), texture.Height()};
  }
  const SDL_Rect* srcp = part ? &src : nullptr;
  // Negative sizes mean a mirrored picture.
  bool flipX = style.flipX, flipY = style.flipY;
  // A width of -40 at x = 100 becomes 40 at x = 60 with the flip turned over, so an already
  // mirrored picture comes out unmirrored.
  if (dst.w < 0) {
    dst.x += dst.w;
    dst.w = -dst.w;
    flipX = !flipX;
  }
  if (dst.h < 0) {
    dst.y += dst.h;
    dst.h = -dst.h;
    flipY = !flipY;
  }
  const bool plain = style.rotation == 0 && !flipX && !flipY;
  const Texture* drawn = &texture;
  RGBA tint = style.tint;
  // Copies are made only from pictures marked immutable, as a copy would not follow later changes
  // to the pixels.
  if (plain && software_ && texture.Immutable() && scaledCopyBudget > 0) {
    // The software renderer draws at whole pixels, cutting the rectangle's position and size.
    const int w = int(dst.w), h = int(dst.h);
    const SDL_Color c = ToSdl(style.tint);
    if (c.a == 0 && !style.opaque) return;  // nothing shows
    const uint32_t bytes = (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
    // A picture at its own size gets a copy too where the copy's runs are blended faster.
    const bool runsWanted = drawRunsOnScreen && !style.opaque && !style.additive && !texture.Runs();
    // A size cut to zero is left to SDL. A picture at its own size in plain white also needs no
    // copy, unless it lacks runs that would speed up its blending.
    if (w > 0 && h > 0 && (w != src.w || h != src.h || bytes != 0xFFFFFFFFu || runsWanted))
      if (const Texture* copy = Scaled(texture, src.x, src.y, src.w, src.h, w, h, bytes)) {
        // The copy is drawn whole, at its own size, because Scaled may return a neighbour that
        // would otherwise be stretched by a pixel. The tint is already in it, so drawing it tinted
        // again would apply it twice.
        drawn = copy;
        srcp = nullptr;
        dst.w = float(copy->Width());
        dst.h = float(copy->Height());
        tint = {1, 1, 1, 1};
      }
  }
  SDL_Texture* t = drawn->Sdl();
  ApplyTint(t, tint);
  SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  if (plain) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // The copy stands in for the original and so takes over its blend mode.
    if (drawn != &texture) SDL_GetTextureBlendMode(texture.Sdl(), &mode);
    if (style.opaque) mode = SDL_BLENDMODE_NONE;
    else if (style.additive) mode = SDL_BLENDMODE_ADD;
    // Runs hold finished pixels at one size, so they fit only a whole, untinted, unscaled picture
    // with normal blending. When DrawRuns declines, SDL draws it below.
    if (mode == SDL_BLENDMODE_BLEND && drawRunsOnScreen && drawn->Runs() && !srcp && tint == RGBA{1, 1, 1, 1} &&
        int(dst.w) == drawn->Width() && int(dst.h) == drawn->Height())
      // Whole pixels as the software renderer takes them: the position cut towards zero.
      if (DrawRuns(*drawn->Runs(), int(dst.x), int(dst.y))) return;
    if (drawn != &texture || style.opaque || style.additive) SDL_SetTextureBlendMode(t, mode);
    SDL_RenderCopyF(renderer_, t, srcp, &d);
    // The original goes back to BLEND for later draws. A copy is given its mode on each draw, so
    // it needs no reset.
    if (drawn == &texture && (style.opaque || style.additive)) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return;
  }
  if (style.additive) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
  // The pivot is a fraction of the drawn size: (0.5, 0.5) turns the picture about its middle.
  SDL_FPoint center{style.pivot.x * dst.w, style.pivot.y * dst.h};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, t, srcp, &d, style.rotation, &center, SDL_RendererFlip(flip));
  if (style.additive) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

// Corners run from top left through top right and bottom right to bottom left, and uv is in
// fractions of the picture, 0 to 1. The tint travels in the vertex colours, so the texture's own
// is set to white. Without a texture the quad is plain colour.
void Renderer::DrawTextureQuad(const Texture* texture, const Vec2 corners[4], RectF uv,
                               RGBA tint) {
  SDL_Color c = ToSdl(tint);
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
  SDL_Vertex v[4] = {
      {{corners[0].x, corners[0].y}, c, {u0, v0}},
      {{corners[1].x, corners[1].y}, c, {u1, v0}},
      {{corners[2].x, corners[2].y}, c, {u1, v1}},
      {{corners[3].x, corners[3].y}, c, {u0, v1}},
  };
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Texture* t = texture ? texture->Sdl() : nullptr;
  if (t) SDL_SetTextureAlphaMod(t, 255), SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

void Renderer::DrawTextureFilled(const Texture* texture, RectF dst, float fill, FillMethod method,
                                 RGBA tint) {
  // Shows only the given share of the picture, like a progress bar; values outside 0 to 1 are
  // clamped and zero draws nothing.
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill <= 0) return;
  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    RectF part = dst, uv{0, 0, 1, 1};
    if (method == FillMethod::Horizontal) {
      part.w = dst.w * fill;
      uv.w = fill;
    } else {
      part.h = dst.h * fill;
      // Vertical filling grows from the bottom. A quarter of a picture 80 high at y = 10 is 20
      // high at y = 70 and shows the part from v = 0.75 down, so it is cropped and not squeezed.
      part.y = dst.y + dst.h - part.h;
      uv.y = 1 - fill;
      uv.h = fill;
    }
    Vec2 q[4] = {{part.x, part.y}, {part.x + part.w, part.y}, {part.x + part.w, part.y + part.h},
                 {part.x, part.y + part.h}};
    DrawTextureQuad(texture, q, uv, tint);
    return;
  }
  // Clockwise from the top: a fan from the middle through the rectangle's edge points, with
  // every corner passed on the way, so the fan follows the rectangle exactly.
  const float hw = dst.w / 2, hh = dst.h / 2;
  const Vec2 mid{dst.x + hw, dst.y + hh};
  const float end = fill * 2 * float(M_PI);
  // The angle from straight up to the top-right corner; the other three follow by symmetry. On a
  // square filled to one half the end is pi, and the fan runs through 0, pi/4, 3 pi/4 and pi.
  const float cornerA = std::atan2(hw, hh);
  std::vector<float> angles{0};
  for (float a : {cornerA, float(M_PI) - cornerA, float(M_PI) + cornerA, 2 * float(M_PI) - cornerA})
    if (a < end) angles.push_back(a);
  angles.push_back(end);
  auto edgePoint = [&](float a) {
    float dx = std::sin(a), dy = -std::cos(a);
    // Follows the ray to whichever side it meets first. The huge value replaces a division by
    // almost zero when the ray runs along an axis.
    float s = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f,
                       std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
    return Vec2{mid.x + dx * s, mid.y + dy * s};
  };
  SDL_Color c = ToSdl(tint);
  auto vertex = [&](Vec2 p) {
    float u = dst.w != 0 ? (p.x - dst.x) / dst.w : 0;
    float v = dst.h != 0 ? (p.y - dst.y) / dst.h : 0;
    return SDL_Vertex{{p.x, p.y}, c, {u, v}};
  };
  std::vector<SDL_Vertex> verts;
  verts.push_back(vertex(mid));
  for (float a : angles) verts.push_back(vertex(edgePoint(a)));
  std::vector<int> idx;
  // Each triangle joins the middle, vertex 0, with two neighbouring edge points.
  for (int i = 1; i + 1 < int(verts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  SDL_Texture* t = texture ? texture->Sdl() : nullptr;
  if (t) SDL_SetTextureAlphaMod(t, 255), SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_RenderGeometry(renderer_, t, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float width, RGBA color) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // Too short to have a direction; going on would divide by a length near zero.
  if (len < 1e-4f) return;
  if (width <= 1.0f) {
    SDL_Color s = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
    return;
  }
  // Half the width at right angles to the line: from (0, 0) to (10, 0) with width 4 the offset is
  // (0, 2), making a rectangle from y = -2 to 2. The ends are cut square at a and b.
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Vec2 q[6] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny},
               {a.x + nx, a.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  FillTriangles(q, color);
}

// Three points make a triangle, and one or two left over are ignored: 7 points draw two triangles.
void Renderer::FillTriangles(std::span<const Vec2> pts, RGBA color) {
  if (pts.size() < 3) return;
  SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> v;
  v.reserve(pts.size());
  for (const Vec2& p : pts) v.push_back({{p.x, p.y}, c, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size() / 3 * 3), nullptr, 0);
}

// Takes concave outlines as well, since the corners are cut up by TriangulatePolygon on each call.
// Fewer than three points draw nothing.
void Renderer::FillPolygon(std::span<const Vec2> pts, RGBA color) {
  std::vector<int> idx = TriangulatePolygon(pts);
  if (idx.empty()) return;
  SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> v;
  v.reserve(pts.size());
  for (const Vec2& p : pts) v.push_back({{p.x, p.y}, c, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void Renderer::DrawPolygonOutline(std::span<const Vec2> pts, float width, RGBA color, bool closed) {
  const size_t n = pts.size();
  if (n < 2) return;
  for (size_t i = 0; i + 1 < n; ++i) DrawLine(pts[i], pts[i + 1], width, color);
  // With two points the closing side would only repeat the first line.
  if (closed && n > 2) DrawLine(pts[n - 1], pts[0], width, color);
  if (width <= 2.0f) return;
  // Round joints so thick outlines have no notches at the corners.
  for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
    // Eight points on a circle as wide as the line. An open outline gets none at its two ends,
    // which stay square.
    Vec2 joint[8];
    for (int k = 0; k < 8; ++k) {
      float a = float(k) * float(M_PI) / 4;
      joint[k] = {pts[i].x + std::cos(a) * width / 2, pts[i].y + std::sin(a) * width / 2};
    }
    FillPolygon(joint, color);
  }
}

// An empty rectangle turns clipping off; it does not hide everything.
void Renderer::SetClip(RectF r) {
  if (r.w <= 0 || r.h <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect c{int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.w)), int(std::ceil(r.h))};
  SDL_RenderSetClipRect(renderer_, &c);
}

void Renderer::ClearClip() { SDL_RenderSetClipRect(renderer_, nullptr); }

// Reads the current target, whole, into a new surface that the caller must free; null on failure.
SDL_Surface* Renderer::ReadPixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

namespace {

// An SDL stream that appends whatever is written to it to a string.
SDL_RWops* StringSink(std::string& bytes) {
  // The stream keeps only a pointer to the string, so the string must outlive it. Closing frees
  // the stream and leaves the string with its owner.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* ctx) -> Sint64 { return Sint64(static_cast<std::string*>(ctx->hidden.unknown.data1)->size()); };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    // Only "where am I" can be answered: the stream only grows at its end.
    const Sint64 end = Sint64(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return end;
    return SDL_SetError("a PNG being written cannot seek");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

}  // namespace

// On failure returns false and, if error is given, stores the reason there.
bool Renderer::SavePng(const std::string& path, std::string* error) const {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  SDL_Surface* s = ReadPixels();
  if (!s) return fail(std::string("cannot read the frame: ") + SDL_GetError());
  // The picture is made in memory and written like every file of the game: to a temporary
  // beside the target, renamed over it once all of it is on the disk.
  std::string png;
  SDL_RWops* sink = StringSink(png);
  // The 1 tells SDL_image to close the stream, which frees it through the close function above.
  const bool encoded = sink && IMG_SavePNG_RW(s, sink, 1) == 0;
  SDL_FreeSurface(s);
  if (!encoded || png.empty()) return fail(std::string("cannot make the PNG: ") + SDL_GetError());
  std::string why;
  if (!Files::WriteTextAtomic(path, png, &why)) return fail(why);
  return true;
}

}  // namespace tx::platform
