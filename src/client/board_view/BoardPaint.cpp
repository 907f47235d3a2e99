/*
 * Draws the board's pictures, bars and outlined text. Text goes through BoardFontSize, which
 * narrows the sizes in use, and then either through BoardTextCache, which keeps each string as a
 * white texture tinted when drawn, or straight to the text renderer when there is no cache.
 * EndFrame has to be called once per frame, because the cache measures the age of its entries in
 * frames. OpaqueBounds keeps its own table of results by path.
 */
#include "client/board_view/BoardPaint.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "core/files.h"
#include "platform/TextRenderer.h"
#include "platform/Texture.h"

namespace tx::client {

int BoardFontSize(float pixels) {
  int size = int(std::lround(pixels));
  // Above 24 only even sizes are used, so zooming needs fewer textures: 33.2 rounds to 33 and
  // becomes 32.
  if (size > 24) size = size / 2 * 2;
  return std::clamp(size, 9, 96);
}

namespace {
constexpr int kOutline = 1;
constexpr long kKeepFrames = 600;
}  // namespace

BoardTextCache::~BoardTextCache() = default;

// The texture belongs to the cache and stays valid until EndFrame drops its entry. Null means the
// text has no extent or the texture could not be made; the entry remains, so the attempt is not
// repeated while it is in use.
platform::Texture* BoardTextCache::Get(platform::Renderer& renderer, platform::TextRenderer& text,
                                       std::string_view s, int size, bool bold) {
  std::string key;
  key.reserve(s.size() + 8);
  // Size, weight letter, then text, as in "18bHello". The letter ends the digits, so text that
  // starts with a number cannot be mistaken for part of the size.
  key += std::to_string(size);
  key += bold ? 'b' : 'n';
  key += s;
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUse = frame_;
    return it->second.texture.get();
  }
  Entry& e = entries_[key];
  e.lastUse = frame_;
  Vec2 m = text.MeasurePlain(s, size, bold);
  // Room for the outline on both sides: text measuring 40 by 18 gets a 42 by 20 texture.
  const int w = int(std::ceil(m.x)) + 2 * kOutline, h = int(std::ceil(m.y)) + 2 * kOutline;
  if (w <= 2 * kOutline || h <= 2 * kOutline) return nullptr;
  SDL_Renderer* r = renderer.Sdl();
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  // This can run in the middle of a frame, so the caller's render target and clip are saved here
  // and put back after drawing.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
  if (clipped) SDL_RenderGetClipRect(r, &clip);
  SDL_SetRenderTarget(r, t);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  renderer.Clear({0, 0, 0, 0});
  const RGBA dark{0.04f, 0.03f, 0.02f, 0.9f};
  // Eight dark copies around the white one at {1, 1} form a one-pixel outline. White takes on the
  // tint's colour unchanged.
  for (Vec2 d : {Vec2{0, 0}, Vec2{2, 0}, Vec2{0, 2}, Vec2{2, 2}, Vec2{1, 0}, Vec2{0, 1}, Vec2{2, 1},
                 Vec2{1, 2}})
    text.DrawPlain(s, d, size, dark, bold);
  text.DrawPlain(s, {float(kOutline), float(kOutline)}, size, {1, 1, 1, 1}, bold);
  SDL_SetRenderTarget(r, previous);
  if (clipped) SDL_RenderSetClipRect(r, &clip);
  e.texture = std::make_unique<platform::Texture>(t, w, h);
  // Drawn once: its tinted copies may be kept.
  e.texture->MarkImmutable();
  return e.texture.get();
}

void BoardTextCache::EndFrame() {
  ++frame_;
  // Old entries are looked for every 120 frames. One last used in frame 100 survives the pass at
  // 600 and goes at 720, being 620 frames old.
  if (frame_ % 120 != 0) return;
  std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUse > kKeepFrames; });
}

platform::Texture* BoardPaint::Picture(const std::string& path) const {
  return path.empty() ? nullptr : renderer.LoadTexture(path);
}

// A picture that cannot be loaded is replaced by a plain rectangle in the `missing` colour; with
// zero alpha there, nothing is drawn.
void BoardPaint::Image(const std::string& path, platform::RectF rect, RGBA tint, RGBA missing) const {
  if (platform::Texture* t = Picture(path)) {
    platform::SpriteStyle s;
    s.tint = tint;
    renderer.DrawTexture(*t, rect, s);
  } else if (missing.a > 0) {
    renderer.FillRect(rect, missing);
  }
}

void BoardPaint::Bar(platform::RectF r, float fill, const std::string& fillPicture, RGBA tint) const {
  Image("images/ui/bar_bg", r, {1, 1, 1, 1}, {0.1f, 0.08f, 0.07f, 0.9f});
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill <= 0) return;
  platform::Texture* t = Picture(fillPicture);
  platform::RectF inner{r.x + 1, r.y + 1, std::max(0.0f, r.w - 2), std::max(0.0f, r.h - 2)};
  if (t) {
    // The filled part is the picture's own left part, not a squeezed whole.
    platform::SpriteStyle s;
    s.tint = tint;
    // A picture 200 wide at fill 0.25 gives its left 50 pixels, drawn over a quarter of the inner
    // width. The source is kept at least one pixel wide.
    s.source = {0, 0, std::max(1.0f, float(t->Width()) * fill), float(t->Height())};
    renderer.DrawTexture(*t, {inner.x, inner.y, inner.w * fill, inner.h}, s);
  } else {
    renderer.FillRect({inner.x, inner.y, inner.w * fill, inner.h}, tint);
  }
}

// Finds the smallest box around the visible pixels, or the full width by height if the file is
// missing, unreadable, fully transparent or of another size. Results are kept by path alone, so a
// path should be asked for with one size.
platform::RectF OpaqueBounds(const std::string& path, int width, int height) {
  static std::unordered_map<std::string, platform::RectF> known;
  auto it = known.find(path);
  if (it != known.end()) return it->second;
  platform::RectF box{0, 0, float(width), float(height)};
  const std::string file = Resources::Find(path);
  if (SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str())) {
    if (SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
      // Starts inside out, so x1 stays -1 when no pixel counts as visible.
      int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which may be more than four bytes per pixel times the width.
        // In RGBA32 the fourth byte is alpha.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
          if (row[x * 4 + 3] > 4) {
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
      }
      SDL_UnlockSurface(s);
      // Only a picture of the size it is drawn at may be cut.
      if (x1 >= x0 && s->w == width && s->h == height)
        box = {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
      SDL_FreeSurface(s);
    }
    SDL_FreeSurface(loaded);
  }
  known[path] = box;
  return box;
}

Vec2 BoardPaint::Measure(std::string_view s, float pixelSize, bool bold) const {
  return text.MeasurePlain(s, BoardFontSize(pixelSize), bold);
}

void BoardPaint::TextLeft(std::string_view s, Vec2 leftMiddle, float pixelSize, RGBA color,
                          bool bold, float alpha) const {
  const int size = BoardFontSize(pixelSize);
  RGBA c = color;
  c.a *= alpha;
  if (texts) {
    if (platform::Texture* t = texts->Get(renderer, text, s, size, bold)) {
      platform::SpriteStyle style;
      style.tint = c;
      renderer.DrawTexture(*t,
                           {std::round(leftMiddle.x) - kOutline,
                            std::round(leftMiddle.y - float(t->Height()) / 2), float(t->Width()),
                            float(t->Height())},
                           style);
    }
    return;
  }
  Vec2 m = text.MeasurePlain(s, size, bold);
  Vec2 at{std::round(leftMiddle.x), std::round(leftMiddle.y - m.y / 2)};
  RGBA outline{0.05f, 0.04f, 0.03f, 0.85f * alpha * color.a};
  // Without the cache the outline is four shifted copies, two pixels out from size 20 up.
  const float o = size >= 20 ? 2.0f : 1.0f;
  for (Vec2 d : {Vec2{-o, 0}, Vec2{o, 0}, Vec2{0, -o}, Vec2{0, o}})
    text.DrawPlain(s, at + d, size, outline, bold);
  text.DrawPlain(s, at, size, c, bold);
}

void BoardPaint::TextCentered(std::string_view s, Vec2 center, float pixelSize, RGBA color,
                              bool bold, float alpha) const {
  // Measured at the same rounded size that TextLeft draws: text 40 wide centred on 100 starts at
  // 80.
  Vec2 m = Measure(s, pixelSize, bold);
  TextLeft(s, {center.x - m.x / 2, center.y}, pixelSize, color, bold, alpha);
}

}  // namespace tx::client
