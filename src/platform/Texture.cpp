#include "platform/Texture.h"

#include <SDL.h>

#include <atomic>

namespace tx::platform {

namespace {
std::atomic<uint64_t> nextId{1};
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::string path)
    : texture_(texture), width_(width), height_(height), path_(std::move(path)), id_(nextId++) {}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              std::string path) {
  if (!renderer || !surface) return nullptr;
  // Pictures are loaded as RGBA bytes; the screen and every picture drawn into are ARGB. On the
  // software renderer a blend between two layouts takes a slow path pixel by pixel, so the
  // picture is converted once here (exactly: the channels only change places).
  SDL_Surface* converted = nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, converted ? converted : surface);
  if (converted) SDL_FreeSurface(converted);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  auto out = std::make_unique<Texture>(t, surface->w, surface->h, std::move(path));
  out->MarkImmutable();
  return out;
}

}  // namespace tx::platform
