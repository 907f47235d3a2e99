// The software renderer's scaled and tinted copies of pictures: the same pixels as scaling and
// tinting the picture at every draw, reused while the size and tint stay, never kept for a
// picture that can change, and held within their budget.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/RenderTestSupport.h"

namespace tx::platform {
namespace {

// A picture with soft edges, a gradient and a transparent margin, so that every way of
// scaling, blending and tinting it shows in its pixels.
std::unique_ptr<Texture> Sprite(Renderer& r) {
  return test::MakeTexture(r, 96, 80, [](int x, int y) -> uint32_t {
    const float dx = (x - 48) / 40.0f, dy = (y - 40) / 34.0f;
    const float d = dx * dx + dy * dy;
    if (d > 1) return 0;
    const uint32_t a = d > 0.8f ? uint32_t(255 * (1 - d) * 5) : 255;
    return (uint32_t(40 + x * 2) << 24) | (uint32_t(200 - y * 2) << 16) | (uint32_t((x * y) & 0xFF) << 8) | a;
  });
}

// Pixels differing by more than the rounding of a blend (a tinted picture blended in one step
// or tinted first and blended after may differ by a step or two in a channel).
int DifferingPixels(SDL_Surface* a, SDL_Surface* b) {
  int bad = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const uint8_t* pa = static_cast<uint8_t*>(a->pixels) + y * a->pitch + x * 4;
      const uint8_t* pb = static_cast<uint8_t*>(b->pixels) + y * b->pitch + x * 4;
      for (int c = 0; c < 4; ++c)
        if (std::abs(pa[c] - pb[c]) > 2) {
          ++bad;
          break;
        }
    }
  return bad;
}

TEST(RendererScaledCopies, DrawTheSamePixelsAsScalingAndTintingAtEveryDraw) {
  test::RenderFixture cached{320, 200}, direct{320, 200};
  direct.renderer->scaledCopyBudget = 0;  // never a copy: every draw scales the picture
  ASSERT_TRUE(cached.renderer->Software());
  auto a = Sprite(*cached.renderer), b = Sprite(*direct.renderer);
  struct Case {
    RectF rect;
    RGBA tint;
    RectF source;
    bool opaque, additive;
  };
  const Case cases[] = {
      {{10.6f, 12.3f, 150.7f, 121.2f}, {1, 1, 1, 1}, {}, false, false},          // larger
      {{180.2f, 5.9f, 41.5f, 33.3f}, {1, 1, 1, 1}, {}, false, false},            // smaller
      {{-30.4f, 120.7f, 120.2f, 100.1f}, {0.25f, 0.25f, 0.25f, 1}, {}, false, false},  // tinted, off the left
      {{250.5f, 150.5f, 130, 90}, {1, 1, 1, 0.5f}, {}, false, false},           // faded, off the corner
      {{100, 60, 70, 50}, {1, 1, 1, 1}, {10, 8, 60, 50}, false, false},          // a part of it
      {{60, 130, 90, 60}, {1, 1, 1, 0.7f}, {}, false, true},                     // a flash of light
      {{200, 40, 64, 48}, {1, 1, 1, 1}, {20, 20, 40, 30}, true, false},          // opaque part
      {{150, 100, 96, 80}, {0.9f, 0.5f, 0.2f, 1}, {}, false, false},             // own size, tinted
      {{10, 150, 96, 80}, {1, 1, 1, 0}, {}, false, false},                        // invisible
  };
  auto draw = [&](Renderer& r, const Texture& t) {
    for (const Case& c : cases) {
      SpriteStyle s;
      s.tint = c.tint;
      s.source = c.source;
      s.opaque = c.opaque;
      s.additive = c.additive;
      r.DrawTexture(t, c.rect, s);
    }
  };
  for (test::RenderFixture* f : {&cached, &direct}) {
    f->renderer->Clear({0.2f, 0.3f, 0.25f, 1});
    draw(*f->renderer, f == &cached ? *a : *b);
  }
  EXPECT_EQ(direct.renderer->ScaledCopyCount(), 0u);
  EXPECT_GT(cached.renderer->ScaledCopyCount(), 0u);
  SDL_Surface* got = cached.renderer->ReadPixels();
  SDL_Surface* want = direct.renderer->ReadPixels();
  EXPECT_EQ(DifferingPixels(got, want), 0);
  SDL_FreeSurface(got);
  SDL_FreeSurface(want);

  // The same sizes again reuse the copies.
  const size_t copies = cached.renderer->ScaledCopyCount();
  draw(*cached.renderer, *a);
  EXPECT_EQ(cached.renderer->ScaledCopyCount(), copies);
}

// The copies' runs blended by the renderer itself give exactly SDL's own blend of the same
// copies: at fractional and negative positions, off every edge, inside a clip, over a screen
// of changing colours and opacity.
TEST(RendererScaledCopies, RunsBlendedByTheRendererMatchSdlsBlendExactly) {
  test::RenderFixture runs{300, 200}, sdl{300, 200};
  sdl.renderer->drawRunsOnScreen = false;
  auto a = Sprite(*runs.renderer), b = Sprite(*sdl.renderer);
  const RectF rects[] = {{10.6f, 12.3f, 150.7f, 121.2f}, {-30.4f, -20.7f, 96, 80},   {250.5f, 150.5f, 130, 90},
                         {100, 60, 96, 80},              {-0.5f, 170.9f, 41.5f, 33.3f}, {140.2f, -0.6f, 77, 64}};
  for (test::RenderFixture* f : {&runs, &sdl}) {
    Renderer& r = *f->renderer;
    for (int i = 0; i < 10; ++i)
      r.FillRect({float(i * 30), 0, 30, 200}, {0.1f * float(i), 0.9f - 0.08f * float(i), 0.4f, 0.3f + 0.07f * float(i)});
    const Texture& t = f == &runs ? *a : *b;
    for (const RectF& rect : rects) r.DrawTexture(t, rect);
    r.SetClip({40, 30, 120, 90});
    r.DrawTexture(t, {20.3f, 20.8f, 110, 95}, SpriteStyle{.tint = {0.3f, 0.8f, 1, 0.6f}});
    r.ClearClip();
  }
  SDL_Surface* got = runs.renderer->ReadPixels();
  SDL_Surface* want = sdl.renderer->ReadPixels();
  int differing = 0;
  for (int y = 0; y < got->h; ++y)
    differing += std::memcmp(static_cast<uint8_t*>(got->pixels) + y * got->pitch,
                             static_cast<uint8_t*>(want->pixels) + y * want->pitch, size_t(got->w) * 4) != 0;
  EXPECT_EQ(differing, 0) << "rows differ";
  SDL_FreeSurface(got);
  SDL_FreeSurface(want);
}

// A zoom moving a pixel at a time reuses the copy a pixel off; a size asked for again and
// again (the zoom resting) gets its own copy.
TEST(RendererScaledCopies, ACopyAPixelOffStandsInUntilTheSizeStays) {
  test::RenderFixture f{200, 200};
  Renderer& r = *f.renderer;
  auto sprite = Sprite(r);
  r.DrawTexture(*sprite, {10, 10, 50, 40});
  EXPECT_EQ(r.ScaledCopyCount(), 1u);
  for (int i = 1; i < Renderer::kAsksBeforeCopy; ++i) {
    r.DrawTexture(*sprite, {10, 10, 51, 41});
    EXPECT_EQ(r.ScaledCopyCount(), 1u);
  }
  r.DrawTexture(*sprite, {10, 10, 51, 41});
  EXPECT_EQ(r.ScaledCopyCount(), 2u);
  // Two pixels off is another size altogether.
  r.DrawTexture(*sprite, {10, 10, 53, 41});
  EXPECT_EQ(r.ScaledCopyCount(), 3u);
}

TEST(RendererScaledCopies, APictureDrawnIntoIsScaledAfreshAndTheCopiesKeepTheirBudget) {
  test::RenderFixture f{64, 64};
  Renderer& r = *f.renderer;
  // A picture drawn into may change at any time: a copy of it would show the old pixels.
  auto target = CreateTargetTexture(r, 16, 16);
  ASSERT_NE(target, nullptr);
  auto paint = [&](RGBA c) {
    RenderTargetScope scope(r, *target);
    r.FillRect({0, 0, 16, 16}, c);
  };
  auto middle = [&] {
    SDL_Surface* s = r.ReadPixels();
    const uint8_t* p = static_cast<uint8_t*>(s->pixels) + 32 * s->pitch + 32 * 4;
    const uint32_t rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    SDL_FreeSurface(s);
    return rgb;
  };
  paint({1, 0, 0, 1});
  r.DrawTexture(*target, {0, 0, 64, 64});
  EXPECT_EQ(middle(), 0xFF0000u);
  paint({0, 0, 1, 1});
  r.DrawTexture(*target, {0, 0, 64, 64});
  EXPECT_EQ(middle(), 0x0000FFu);
  EXPECT_EQ(r.ScaledCopyCount(), 0u);

  // A zoom passing through many sizes: the copies unused for longest go.
  auto sprite = Sprite(r);
  r.scaledCopyBudget = 40000;
  for (int size = 20; size < 120; ++size) {
    r.DrawTexture(*sprite, {0, 0, float(size), float(size) * 0.8f});
    EXPECT_LE(r.ScaledCopyPixels(), r.scaledCopyBudget);
  }
  EXPECT_GT(r.ScaledCopyCount(), 0u);
}

}  // namespace
}  // namespace tx::platform
