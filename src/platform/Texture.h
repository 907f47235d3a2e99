// A picture on the graphics card, with its size in pixels; owned by whoever loaded it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace tx::platform {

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

 private:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string path_;
  uint64_t id_ = 0;
  bool immutable_ = false;
};

}  // namespace tx::platform
