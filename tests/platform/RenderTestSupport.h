// Render tests: an offscreen software renderer with the game's fonts, pictures drawn in code,
// and comparison of the result with a golden PNG (UPDATE_GOLDEN=1 writes the golden instead).
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/Renderer.h"
#include "platform/TextRenderer.h"

namespace tx::test {

inline std::string GoldenDir() {
  std::string here = __FILE__;
  return here.substr(0, here.find_last_of('/')) + "/golden/";
}

struct RenderFixture {
  std::unique_ptr<platform::Renderer> renderer;
  std::unique_ptr<platform::TextRenderer> text;
  RenderFixture(int w, int h) {
    if (!TTF_WasInit()) TTF_Init();
    renderer = platform::Renderer::CreateOffscreen(w, h);
    text = std::make_unique<platform::TextRenderer>(*renderer);
    text->Open();
  }
};

// A picture of w×h made by a function of the pixel (RGBA bytes).
inline std::unique_ptr<platform::Texture> MakeTexture(
    platform::Renderer& r, int w, int h, const std::function<uint32_t(int, int)>& rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = rgba(x, y);
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = uint8_t(c >> 24), p[1] = uint8_t(c >> 16), p[2] = uint8_t(c >> 8), p[3] = uint8_t(c);
    }
  auto t = platform::Texture::FromSurface(r.Sdl(), s);
  SDL_FreeSurface(s);
  return t;
}

// A diamond tile picture w×h (diamond in the bottom w×w/2), in one colour with a darker rim.
inline std::unique_ptr<platform::Texture> MakeDiamondTile(platform::Renderer& r, int w, int h,
                                                           uint32_t rgb) {
  return MakeTexture(r, w, h, [=](int x, int y) -> uint32_t {
    float cx = w / 2.0f, cy = h - w / 4.0f;
    float d = std::abs(x + 0.5f - cx) / (w / 2.0f) + std::abs(y + 0.5f - cy) / (w / 4.0f);
    bool tower = h > w / 2 && std::abs(x + 0.5f - cx) < w / 8.0f && y < cy && y > h - w / 2.0f - w / 3.0f;
    if (d > 1 && !tower) return 0;
    uint32_t c = (d > 0.85f || tower) ? ((rgb >> 1) & 0x7F7F7F) : rgb;
    return (c << 8) | 0xFF;
  });
}

// Compares the renderer's pixels with the golden; small differences per channel are allowed,
// and a few pixels (glyph edges) may differ more.
inline void ExpectMatchesGolden(platform::Renderer& r, const std::string& name,
                                int channelTolerance = 12, double maxBadFraction = 0.002,
                                bool mayUpdate = true) {
  std::string path = GoldenDir() + name + ".png";
  SDL_Surface* got = r.ReadPixels();
  ASSERT_NE(got, nullptr);
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (mayUpdate && update && *update && std::string(update) != "0") {
    ASSERT_EQ(IMG_SavePNG(got, path.c_str()), 0);
    SDL_FreeSurface(got);
    GTEST_SKIP() << "wrote " << path;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << "no golden " << path << " (run with UPDATE_GOLDEN=1)";
  SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(want->w, got->w);
  ASSERT_EQ(want->h, got->h);
  long bad = 0;
  for (int y = 0; y < got->h; ++y) {
    auto* a = static_cast<uint8_t*>(got->pixels) + y * got->pitch;
    auto* b = static_cast<uint8_t*>(want->pixels) + y * want->pitch;
    for (int x = 0; x < got->w * 4; ++x)
      if (std::abs(int(a[x]) - int(b[x])) > channelTolerance) {
        ++bad;
        x = (x / 4 + 1) * 4 - 1;  // count a pixel once
      }
  }
  double frac = double(bad) / (double(got->w) * got->h);
  if (frac > maxBadFraction) {
    std::string actual = GoldenDir() + name + ".png.actual";
    IMG_SavePNG(got, actual.c_str());
    ADD_FAILURE() << name << ": " << bad << " pixels differ (" << frac * 100
                  << "%); the picture drawn is in " << actual;
  }
  SDL_FreeSurface(got);
  SDL_FreeSurface(want);
}

}  // namespace tx::test
