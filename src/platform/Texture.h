// A picture on the graphics card, with its size in pixels; owned by whoever loaded it.
#pragma once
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
  static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              std::string path = {});

  SDL_Texture* Sdl() const { return texture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Path() const { return path_; }

 private:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string path_;
};

}  // namespace tx::platform
