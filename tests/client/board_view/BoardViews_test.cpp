#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/board_view/AttackLine.h"
#include "client/board_view/CityView.h"
#include "client/board_view/ProvinceBorderRenderer.h"
#include "client/board_view/TerrainChunkCache.h"
#include "client/panels/BadgeView.h"
#include "client/vfx/DamageTMPPopup.h"
#include "client/vfx/HitFlashEffect.h"
#include "core/runtime.h"
#include "game/so/BadgeDatabase.h"
#include "game/map/TileLayer.h"
#include "platform/Camera.h"
#include "platform/IsoTileMap.h"
#include "platform/RenderTestSupport.h"
#include "ui/Canvas.h"
#include "ui/Label.h"

namespace tx::client {
namespace {

class BoardViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { Runtime::Reset(); }
  void TearDown() override { Runtime::Reset(); }
  // Lets game time pass frame by frame.
  void Pass(double seconds, double dt = 1.0 / 240) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Runtime::Get().Frame(dt);
  }
};

TEST(CityCountdown, TurnsUntilTheStockReachesTenEitherWay) {
  struct Case {
    int food, net, turns;
  } cases[] = {
      {4, 3, 2},    // (10 − 4) / 3 = 2
      {4, -3, 5},   // (−10 − 4) / −3 = 4.67, rounded up
      {4, 0, 0},    // no change, no countdown
      {2, 4, 2},    // (10 − 2) / 4 = 2
      {-5, -2, 3},  // (−10 + 5) / −2 = 2.5
      {9, 1, 1},
      {-9, 20, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TurnsToFoodThreshold(c.food, c.net), c.turns) << c.food << " " << c.net;
}

// A one-cell territory is a diamond of four lines; neighbouring cells of one city share none.
TEST(ProvinceBorder, OuterSidesOnlyWithCornersThatMeet) {
  ProvinceBorderRenderer border;
  border.BuildBorder({{0, 0, 0}}, {1, 0, 0, 1});
  ASSERT_EQ(border.borderLines.size(), 4u);
  // The four lines close around the cell: every corner is the end of one line and the start
  // of the next.
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 end = border.borderLines[i].second, next = border.borderLines[(i + 1) % 4].first;
    EXPECT_NEAR(end.x, next.x, 1e-5);
    EXPECT_NEAR(end.y, next.y, 1e-5);
  }
  EXPECT_EQ(border.color.r, 1);

  struct Case {
    std::vector<V3Int> cells;
    size_t lines;
  } cases[] = {
      {{{0, 0, 0}, {1, 0, 0}}, 6},                           // two side by side
      {{{0, 0, 0}, {1, 1, 0}}, 8},                           // touching at a corner only
      {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 8},     // a 2×2 block
      {{{0, 0, 0}, {0, 0, 0}}, 4},                           // a cell listed twice counts once
  };
  for (const Case& c : cases) {
    border.BuildBorder(c.cells, {1, 1, 1, 1});
    EXPECT_EQ(border.borderLines.size(), c.lines);
  }
  // No line lies between the two cells of a pair.
  border.BuildBorder({{0, 0, 0}, {1, 0, 0}}, {1, 1, 1, 1});
  const Vec2 sharedA{0.5f, 0.25f + 0.25f}, sharedB{0.0f, 0.5f + 0.25f};  // side T→R of (0,0)
  for (const auto& [a, b] : border.borderLines)
    EXPECT_FALSE(std::abs(a.x - sharedB.x) < 1e-5 && std::abs(a.y - sharedB.y) < 1e-5 &&
                 std::abs(b.x - sharedA.x) < 1e-5 && std::abs(b.y - sharedA.y) < 1e-5);
}

TEST_F(BoardViewsTest, HitFlashFlashesThreeTimesAndTwoHitsEndUnlit) {
  HitFlashEffect flash;
  flash.Flash();
  EXPECT_FLOAT_EQ(flash.flashAmount, 0.5f);
  // Three flashes of 0.05 s with 0.03 s between: lit at 0.02, dark at 0.06, lit at 0.10.
  Pass(0.02);
  EXPECT_FLOAT_EQ(flash.flashAmount, 0.5f);
  Pass(0.04);
  EXPECT_FLOAT_EQ(flash.flashAmount, 0.0f);
  Pass(0.04);
  EXPECT_FLOAT_EQ(flash.flashAmount, 0.5f);
  // A second hit mid-flash runs its own routine beside the first; the later one ends last and
  // leaves the picture unlit.
  flash.Flash();
  Pass(0.2);
  EXPECT_TRUE(flash.IsFlashing());
  Pass(0.1);
  EXPECT_FALSE(flash.IsFlashing());
  EXPECT_FLOAT_EQ(flash.flashAmount, 0.0f);
}

TEST_F(BoardViewsTest, DamagePopupRisesAndFadesAfterItsDelay) {
  DamageTMPPopup popup;
  popup.Show(-7, {1, 0, 0, 0.3f}, {2, 1, 0});
  EXPECT_EQ(popup.text, "HP-7");
  EXPECT_FLOAT_EQ(popup.color.a, 1);  // shown opaque whatever alpha it was given
  const double start = Clock().time;
  struct Sample {
    double t;
    bool opaque, done;
  } samples[] = {{0.25, true, false}, {0.5, true, false}, {1.0, false, false}, {1.5, false, true}};
  float lastY = 1;
  for (const Sample& s : samples) {
    const bool alive = popup.Update(start + s.t);
    EXPECT_EQ(!alive, s.done) << s.t;
    if (s.opaque) EXPECT_FLOAT_EQ(popup.alpha, 1) << s.t;
    else EXPECT_LT(popup.alpha, 1) << s.t;
    EXPECT_GE(popup.position.y, lastY) << s.t;
    lastY = popup.position.y;
  }
  EXPECT_FLOAT_EQ(popup.alpha, 0);
  EXPECT_NEAR(popup.position.y, 1 + 1.3f, 1e-4);
  EXPECT_FLOAT_EQ(popup.position.x, 2);
}

TEST_F(BoardViewsTest, AttackLineGrowsToItsTargetThenFadesAndHides) {
  AttackLine line;
  line.ShowLine({0, 0, 0}, {4, 2, 0});
  ASSERT_TRUE(line.Visible());
  EXPECT_FLOAT_EQ(line.To().x, 0);  // both ends start at the striker
  Pass(0.35);
  // Out-cubic: well past half way at half the time, not there yet.
  EXPECT_GT(line.To().x, 2.8f);
  EXPECT_LT(line.To().x, 4.0f);
  Pass(0.4);
  EXPECT_FLOAT_EQ(line.To().x, 4);
  EXPECT_TRUE(line.Visible());
  EXPECT_LT(line.Color().a, 1);  // fading
  Pass(0.2);
  EXPECT_FALSE(line.Visible());
  EXPECT_FLOAT_EQ(line.Color().a, 1);  // the colour is put back for the next strike
}

TEST(Badges, TierColoursAndTheSpecialTierWithoutValue) {
  auto same = [](RGBA a, RGBA b) {
    return std::abs(a.r - b.r) < 1e-3 && std::abs(a.g - b.g) < 1e-3 && std::abs(a.b - b.b) < 1e-3;
  };
  EXPECT_TRUE(same(BadgeTierColor(BadgeTier::金), {1, 0.843f, 0, 1}));
  EXPECT_TRUE(same(BadgeTierColor(BadgeTier::银), {0.753f, 0.753f, 0.753f, 1}));
  EXPECT_TRUE(same(BadgeTierColor(BadgeTier::铜), {0.804f, 0.498f, 0.196f, 1}));
  EXPECT_TRUE(same(BadgeTierColor(BadgeTier::特殊), {0.529f, 0.808f, 0.922f, 1}));
  // The tip of a special badge reads its value as 0.
  ui::Canvas canvas;
  BadgeTipPop tip(canvas.Root(), "Tip");
  EXPECT_FALSE(tip.Shown());
  tip.Show({"重甲", BadgeTier::特殊}, {100, 300, 64, 64});
  EXPECT_TRUE(tip.Shown());
  EXPECT_EQ(tip.Title(), "重甲-特殊");
  EXPECT_NE(tip.Description().find("0"), std::string::npos);
  EXPECT_EQ(tip.Description(), BadgeDatabase::GetBadgeDescriptionWithValue("重甲", BadgeTier::特殊));
  tip.Hide();
  EXPECT_FALSE(tip.Shown());
}

// The ground drawn in pieces shows what drawing every tile on the screen shows, at rest and
// stretched while the zoom moves, whether the pieces go straight onto the screen's pixels or
// are drawn as pictures; a changed cell redraws only its own pieces.
class TerrainChunks : public ::testing::TestWithParam<bool> {};

TEST_P(TerrainChunks, MatchDirectDrawingAndRedrawOnlyChangedPieces) {
  test::RenderFixture gfx{640, 400};
  platform::Renderer& r = *gfx.renderer;
  auto solid = [&](const char* name, uint32_t rgba) {
    return r.AddTexture(name, test::MakeTexture(r, 128, 64, [rgba](int x, int y) {
      // A diamond of colour, transparent outside.
      const float u = std::abs(x + 0.5f - 64) / 64 + std::abs(y + 0.5f - 32) / 32;
      return u <= 1 ? rgba : 0u;
    }));
  };
  solid("t/a", 0x2080c0ffu);
  solid("t/b", 0x40c040ffu);
  TileLayer layer;
  for (int x = -12; x <= 12; ++x)
    for (int y = -12; y <= 12; ++y) layer.SetTile({x, y, 0}, (x + y) % 3 ? "t/a" : "t/b");
  const RGBA background{0.1f, 0.1f, 0.1f, 1};
  platform::IsoTileMap direct;
  for (const V3Int& c : layer.Cells())
    direct.Territory().SetTile(c, {r.LoadTexture(layer.GetTile(c)), {1, 1, 1, 1}});
  direct.Territory().cached = false;
  TerrainChunkCache cache;
  cache.background = background;
  cache.useScreenPixels = GetParam();
  cache.Sync(layer, r);

  platform::Camera cam;
  cam.viewportWidth = 640;
  cam.viewportHeight = 400;
  cam.position = {0.3f, -0.7f};
  cam.orthographicSize = 3;
  auto differing = [&](auto drawChunks) {
    r.Clear(background);
    direct.Draw(r, cam);
    SDL_Surface* a = r.ReadPixels();
    r.Clear(background);
    drawChunks();
    SDL_Surface* b = r.ReadPixels();
    // Whole cells, not rims: each visible cell is sampled about its middle, where rounding a
    // pixel either way cannot reach (a misplaced, missing or stale piece differs there).
    int bad = 0;
    for (const V3Int& c : layer.Cells()) {
      const Vec3 w = layer.CellToWorld(c);
      for (Vec2 d : {Vec2{0, 0.25f}, Vec2{0.15f, 0.25f}, Vec2{-0.15f, 0.25f}, Vec2{0, 0.18f}, Vec2{0, 0.32f}}) {
        const Vec2 p = cam.WorldToScreen({w.x + d.x, w.y + d.y});
        const int x = int(p.x), y = int(p.y);
        if (x < 0 || y < 0 || x >= a->w || y >= a->h) continue;
        const uint8_t* pa = static_cast<uint8_t*>(a->pixels) + y * a->pitch + x * 4;
        const uint8_t* pb = static_cast<uint8_t*>(b->pixels) + y * b->pitch + x * 4;
        if (std::abs(pa[0] - pb[0]) > 8 || std::abs(pa[1] - pb[1]) > 8 || std::abs(pa[2] - pb[2]) > 8) ++bad;
      }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return bad;
  };
  // At rest: the same picture.
  EXPECT_EQ(differing([&] { cache.Draw(r, cam); }), 0);
  EXPECT_EQ(cache.DrewOntoScreenPixels(), GetParam());
  EXPECT_GT(cache.LastRendered(), 0);
  cache.Draw(r, cam);
  EXPECT_EQ(cache.LastRendered(), 0);  // nothing to draw afresh
  EXPECT_EQ(cache.LastStretched(), 0);

  // The zoom moves: the pieces are stretched, still the same ground (nearest pixels differ a
  // little more).
  cam.orthographicSize = 3.3f;
  EXPECT_EQ(differing([&] { cache.Draw(r, cam); }), 0);
  EXPECT_GT(cache.LastStretched(), 0);
  // Once the zoom rests, the pieces are drawn afresh at its scale, a few a frame.
  int frames = 0;
  do {
    cache.Draw(r, cam);
  } while ((cache.LastStretched() > 0 || cache.LastRendered() > 0) && ++frames < 60);
  EXPECT_LT(frames, 60);
  EXPECT_EQ(differing([&] { cache.Draw(r, cam); }), 0);

  // One cell changes: only the pieces under its picture are drawn again, and it shows at once.
  ASSERT_EQ(layer.GetTile({0, 0, 0}), "t/b");
  layer.SetTile({0, 0, 0}, "t/a");
  cache.Sync(layer, r);
  direct.Territory().SetTile({0, 0, 0}, {r.LoadTexture("t/a"), {1, 1, 1, 1}});
  cache.Draw(r, cam);
  EXPECT_GE(cache.LastRendered(), 1);
  EXPECT_LE(cache.LastRendered(), 4);
  EXPECT_EQ(differing([&] { cache.Draw(r, cam); }), 0);
}

INSTANTIATE_TEST_SUITE_P(PixelsAndPictures, TerrainChunks, ::testing::Bool());

}  // namespace
}  // namespace tx::client
