// Drawing on the window in screen pixels: pictures loaded by resource path and cached, sprites
// with tint, alpha, flip, rotation and scale, lines with a width, filled and outlined polygons,
// pictures filled part-way (health bars, cooldown rings), clipping and reading the pixels back.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "platform/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tx::platform {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool operator==(const RectF&) const = default;
};

// How a sprite is drawn. Rotation is in degrees, clockwise on screen, about the pivot (0..1 of
// the destination rectangle, (0.5, 0.5) the middle).
struct SpriteStyle {
  RGBA tint{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  float rotation = 0;
  Vec2 pivot{0.5f, 0.5f};
  RectF source{};  // part of the picture in its pixels; empty = the whole picture
  // The picture's pixels replace the screen's, without blending (much cheaper on the software
  // renderer): for fully opaque parts of a picture.
  bool opaque = false;
  // The picture's colours are added to the screen's (a flash of light over a sprite).
  bool additive = false;
};

// How an image is filled part-way: left to right, bottom to top, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Renderer {
 public:
  // Wraps an SDL renderer; when `owns` it is destroyed with this object.
  explicit Renderer(SDL_Renderer* renderer, bool owns = false);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // A software renderer drawing into a new surface of the given size (tests, benchmarks).
  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);

  SDL_Renderer* Sdl() const { return renderer_; }
  // The pixel format of what the renderer draws into. Opaque pictures made in this format are
  // copied onto the screen row by row on the software renderer, without converting a pixel.
  uint32_t OutputFormat() const;
  int OutputWidth() const;
  int OutputHeight() const;

  // The picture at a resource path under the assets ("images/terrain/平原", any extension),
  // loaded once; null when there is none (logged once per path).
  Texture* LoadTexture(const std::string& resourcePath);
  // Puts a picture made in code under a resource path (it is then found like a loaded one).
  Texture* AddTexture(const std::string& resourcePath, std::unique_ptr<Texture> texture);
  // The cached picture under the path, or null; never loads and never logs.
  Texture* FindTexture(const std::string& resourcePath) const;
  // Drops every cached picture (they are loaded again on the next request).
  void ClearTextureCache();
  size_t CachedTextureCount() const { return textures_.size(); }

  // Whether this is SDL's software renderer (every pixel drawn by the processor).
  bool Software() const { return software_; }
  // The software renderer scales (and tints) an immutable picture drawn at another size than
  // its own, or in another colour, once into a copy of that size and colour, kept while it is in
  // use, and then only blends the copy: the same picture for a fraction of the work (a tinted
  // blend takes five times as long as a plain one, scaling longer still). The copies take at
  // most this many pixels; 0 turns them off.
  size_t scaledCopyBudget = size_t(6) << 20;
  size_t ScaledCopyCount() const { return scaled_.size(); }
  // While the zoom moves, sizes pass by a pixel at a time: a copy a pixel off in width or height
  // stands in until the new size has been asked for this many times (the zoom resting there, a
  // few frames), and only then does the size get a copy of its own.
  static constexpr int kAsksBeforeCopy = 8;
  size_t ScaledCopyPixels() const { return scaledPixels_; }

  // The pixels the software renderer is drawing the screen into, with everything drawn so far on
  // them, to be written directly; null on another renderer or while it draws into a picture.
  SDL_Surface* ScreenPixels();
  // Opaque pixels (in OutputFormat) straight onto the screen: the picture stretched, nearest
  // pixel, over the whole-pixel rectangle rect (x0, y0, x1, y1), of which only the part inside
  // `clip` (and the renderer's clip) is drawn. Without stretching it is a plain copy. False when
  // the screen's pixels cannot be reached (nothing is drawn then).
  bool DrawOpaquePixels(const SDL_Surface* pixels, const int rect[4], const int clip[4]);
  // The software renderer's copies of pictures keep their pixels as runs and are blended onto
  // the screen's pixels by the renderer itself, skipping what is transparent and copying what is
  // opaque: the same pixels as SDL's own blend for a fraction of the work. Off, SDL blends them.
  bool drawRunsOnScreen = true;
  // Blends a picture's runs onto the screen with its top-left corner at (x, y), inside the
  // renderer's clip; false when the screen's pixels cannot be reached (nothing is drawn then).
  bool DrawRuns(const PixelRuns& runs, int x, int y);

  void Clear(RGBA color);
  void FillRect(RectF rect, RGBA color);
  void DrawRectOutline(RectF rect, float width, RGBA color);
  void DrawTexture(const Texture& texture, RectF destination, const SpriteStyle& style = {});
  // A picture stretched over any four corners (top-left, top-right, bottom-right, bottom-left),
  // with the part `uv` of the picture in 0..1 texture coordinates.
  void DrawTextureQuad(const Texture* texture, const Vec2 corners[4], RectF uv, RGBA tint);
  // A picture drawn only up to `fillAmount` (0..1) of its area.
  void DrawTextureFilled(const Texture* texture, RectF destination, float fillAmount,
                         FillMethod method, RGBA tint);
  void DrawLine(Vec2 from, Vec2 to, float width, RGBA color);
  // Any simple polygon (convex or not), its points in order around it.
  void FillPolygon(std::span<const Vec2> points, RGBA color);
  void DrawPolygonOutline(std::span<const Vec2> points, float width, RGBA color,
                          bool closed = true);
  // Coloured triangles (three points each).
  void FillTriangles(std::span<const Vec2> points, RGBA color);

  // Clipping to a rectangle; an empty rectangle turns clipping off.
  void SetClip(RectF rect);
  void ClearClip();

  // The drawn pixels of the current frame (call before presenting), as an RGBA32 surface the
  // caller frees with SDL_FreeSurface; null on failure.
  SDL_Surface* ReadPixels() const;
  // Writes the current frame to a PNG file, atomically (a file cut short never replaces the old
  // one); false with the reason in *error when the picture or the file cannot be made.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

 private:
  // Narrows the pixel span [x0, x1) × [y0, y1) to the renderer's clip, when one is set.
  void KeepInsideClip(int& x0, int& y0, int& x1, int& y1) const;
  struct ScaledKey {
    uint64_t texture;
    int sx, sy, sw, sh, w, h;
    uint32_t tint;  // the colour and opacity it is drawn in, as RGBA bytes
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const;
  };
  struct ScaledCopy {
    std::unique_ptr<Texture> texture;
    uint64_t lastUse = 0;
  };
  // The copy of the picture's part at w×h pixels in the tint, made when missing; null when it
  // cannot be.
  const Texture* Scaled(const Texture& texture, int sx, int sy, int sw, int sh, int w, int h,
                        uint32_t tint);
  void TrimScaled();

  SDL_Renderer* renderer_ = nullptr;
  bool owns_ = false;
  bool software_ = false;
  mutable uint32_t outputFormat_ = 0;
  SDL_Surface* target_ = nullptr;  // the surface of an offscreen renderer
  std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
  std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
  // Sizes asked for that a copy a pixel off stood in for, and how often.
  std::unordered_map<ScaledKey, int, ScaledKeyHash> pending_;
  size_t scaledPixels_ = 0;
  std::vector<uint32_t> readBack_;
  uint64_t uses_ = 0;
};

// Splits a simple polygon into triangles (ear clipping); returns indices into `points`.
std::vector<int> TriangulatePolygon(std::span<const Vec2> points);

}  // namespace tx::platform
