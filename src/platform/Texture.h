// A picture on the graphics card, with its size in pixels; owned by whoever loaded it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace tx::platform {

// A picture's pixels kept by the processor, row by row as runs, so that the software renderer
// can lay it on the screen itself: transparent runs are skipped, opaque ones copied, and only
// the pixels between (a figure's soft edge) blended. Most of a sprite is one or the other.
struct PixelRuns {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;    // ARGB, row after row
  std::vector<uint32_t> runs;      // per run: first column (bits 0-14), length (15-30), blended (31)
  std::vector<uint32_t> rowStart;  // where each row's runs begin in `runs` (height + 1 of them)
  // The runs of ARGB pixels (`pitch` bytes a row).
  static std::unique_ptr<PixelRuns> FromArgb(const void* pixels, int width, int height, int pitch);
  static constexpr int kMaxSide = 1 << 15;
};

class Texture {
 public:
  Texture() = default;
  Texture(SDL_Texture* texture, int width, int height, std::string path = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Makes a texture of the surface's pixels (the surface stays the caller's); null on failure.
  // The picture is kept in the 32-bit ARGB layout the renderer draws into, so that drawing it
  // on the software renderer needs no conversion of every pixel. It never changes afterwards.
  static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              std::string path = {});

  SDL_Texture* Sdl() const { return texture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Path() const { return path_; }
  // A number no other picture of this run has (a cache keyed by it never mistakes a new
  // picture at the address of a freed one for the old one).
  uint64_t Id() const { return id_; }
  // Whether the pixels stay as they are for the picture's life (loaded pictures, glyphs, and
  // pictures drawn once and marked so): copies of it at other sizes may then be kept.
  bool Immutable() const { return immutable_; }
  void MarkImmutable() { immutable_ = true; }
  // The picture's pixels as runs, when it keeps them (copies made on the software renderer).
  const PixelRuns* Runs() const { return runs_.get(); }
  void SetRuns(std::unique_ptr<PixelRuns> runs) { runs_ = std::move(runs); }

 private:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string path_;
  uint64_t id_ = 0;
  bool immutable_ = false;
  std::unique_ptr<PixelRuns> runs_;
};

}  // namespace tx::platform
