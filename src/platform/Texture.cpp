/*
 * Wraps SDL textures with single ownership and builds the run lists that describe a picture's
 * transparent, opaque and blended stretches. FromSurface brings pixels to ARGB, uploads them and
 * hands the texture to an object that destroys it. FromArgb works on plain memory and needs no
 * renderer.
 */
#include "platform/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

namespace tx::platform {

namespace {
// Starts at 1, leaving 0 to default-constructed textures.
std::atomic<uint64_t> nextId{1};
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::string path)
    : texture_(texture), width_(width), height_(height), path_(std::move(path)), id_(nextId++) {}

std::unique_ptr<PixelRuns> PixelRuns::FromArgb(const void* pixels, int width, int height, int pitch) {
  // The side limit keeps both the column and the length of a run below 32768, so each fits its bit
  // field.
  if (!pixels || width <= 0 || height <= 0 || width >= kMaxSide || height >= kMaxSide) return nullptr;
  auto out = std::make_unique<PixelRuns>();
  out->width = width;
  out->height = height;
  out->pixels.resize(size_t(width) * size_t(height));
  out->rowStart.reserve(size_t(height) + 1);
  for (int y = 0; y < height; ++y) {
    // Rows are found by pitch, which may include padding, but are stored packed at width pixels
    // each.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch));
    std::copy(row, row + width, out->pixels.begin() + ptrdiff_t(y) * width);
    out->rowStart.push_back(uint32_t(out->runs.size()));
    int x = 0;
    while (x < width) {
      const uint32_t a = row[x] >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      // A run breaks where alpha turns 0 or changes between full and partial. Alphas 0, 255, 255,
      // 128, 0 give an opaque run at column 1 of length 2 (0x00010001) and a blended one at column
      // 3 of length 1 (0x80008003).
      const bool blended = a != 255;
      int end = x + 1;
      while (end < width) {
        const uint32_t b = row[end] >> 24;
        if (b == 0 || (b != 255) != blended) break;
        ++end;
      }
      out->runs.push_back(uint32_t(x) | (uint32_t(end - x) << 15) | (blended ? 0x80000000u : 0));
      x = end;
    }
  }
  // The closing entry lets row y always end at rowStart[y + 1], the last row included; a fully
  // transparent row has equal start and end.
  out->rowStart.push_back(uint32_t(out->runs.size()));
  return out;
}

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
