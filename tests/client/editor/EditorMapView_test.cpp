// The editor's board picture kept in pieces: whatever was repainted in part (cells changed,
// added, taken away, at a piece's edge, under a tall picture) looks exactly like the board
// painted afresh, and a new zoom shows the old picture until the new one is painted.
#include "client/editor/EditorMapView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "client/editor/MapEditor.h"
#include "platform/RenderTestSupport.h"

namespace tx::client {
namespace {

constexpr int kW = 640, kH = 400;

// Pixels whose colour differs.
int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i + 3 < a.size(); i += 4) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
  return n;
}

std::vector<uint8_t> Pixels(platform::Renderer& r) {
  SDL_Surface* s = r.ReadPixels();
  std::vector<uint8_t> out;
  if (!s) return out;
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    out.insert(out.end(), row, row + s->w * 4);
  }
  SDL_FreeSurface(s);
  return out;
}

class EditorMapViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera.viewportWidth = kW;
    camera.viewportHeight = kH;
    camera.position = {0.3f, 3.1f};
    camera.orthographicSize = 5.5f;
    for (int x = -8; x < 8; ++x)
      for (int y = -8; y < 8; ++y) kinds[{x, y, 0}] = (x * 7 + y * 3) % 5 == 0 ? 2 : (x + y) % 4 == 0 ? 1 : 0;
  }
  void Prepare(EditorMapView& v) {
    v.pictureOf = [](int id) { return MapEditor().PictureOf(id); };
    // Small pieces: many piece edges cross the board.
    v.pieceSize = 96;
  }
  // What a view built from nothing shows for the kinds.
  std::vector<uint8_t> Fresh() {
    EditorMapView v;
    Prepare(v);
    for (auto& [c, k] : kinds) v.SetTile(c, k);
    return Draw(v);
  }
  std::vector<uint8_t> Draw(EditorMapView& v) {
    gfx.renderer->Clear(v.background);
    v.Draw(*gfx.renderer, camera);
    return Pixels(*gfx.renderer);
  }
  test::RenderFixture gfx{kW, kH};
  platform::Camera camera;
  std::map<V3Int, int> kinds;
};

TEST_F(EditorMapViewTest, RepaintingPartsLooksExactlyLikePaintingAfresh) {
  EditorMapView view;
  Prepare(view);
  for (auto& [c, k] : kinds) view.SetTile(c, k);
  Draw(view);
  EXPECT_GT(view.LastStats().piecesPainted, 4);
  // Changes of every sort: mountains (tall pictures reaching into the cells behind) put up and
  // taken down, cells added beyond the edge and taken away, a run across piece edges.
  const std::vector<std::pair<V3Int, int>> strokes[] = {
      {{{0, 0, 0}, 2}, {{1, 0, 0}, 2}, {{0, 1, 0}, 1}},
      {{{-8, -8, 0}, 1}, {{7, 7, 0}, 2}, {{9, 2, 0}, 2}, {{10, 2, 0}, 0}},
      {{{3, -5, 0}, 0}, {{4, -5, 0}, 0}, {{5, -5, 0}, 0}, {{6, -5, 0}, 2}, {{7, -5, 0}, 1}},
  };
  for (const auto& stroke : strokes) {
    for (auto& [c, k] : stroke) {
      kinds[c] = k;
      view.SetTile(c, k);
    }
    const auto got = Draw(view);
    EXPECT_EQ(view.LastStats().piecesPainted, 0);  // only parts of pieces were painted
    EXPECT_GT(view.LastStats().cellsPainted, 0);
    EXPECT_LT(view.LastStats().cellsPainted, 200);
    EXPECT_EQ(Differing(got, Fresh()), 0);
  }
  for (V3Int c : {V3Int{9, 2, 0}, V3Int{10, 2, 0}}) {
    kinds.erase(c);
    view.ClearTile(c);
  }
  EXPECT_EQ(Differing(Draw(view), Fresh()), 0);
}

TEST_F(EditorMapViewTest, ANewZoomShowsTheOldPictureScaledUntilItSettles) {
  EditorMapView view;
  Prepare(view);
  view.zoomSettleFrames = 3;
  for (auto& [c, k] : kinds) view.SetTile(c, k);
  Draw(view);
  camera.orthographicSize = 4.5f;
  Draw(view);
  EXPECT_TRUE(view.LastStats().showedOldZoom);
  EXPECT_EQ(view.LastStats().piecesPainted, 0);
  std::vector<uint8_t> got;
  for (int frame = 0; frame < 60 && (frame == 0 || view.LastStats().showedOldZoom); ++frame) got = Draw(view);
  EXPECT_FALSE(view.LastStats().showedOldZoom);
  EXPECT_EQ(Differing(got, Fresh()), 0);
  // A change while the old picture is shown drops it: the board is painted as it is now.
  camera.orthographicSize = 6.5f;
  Draw(view);
  kinds[{2, 2, 0}] = 2;
  view.SetTile({2, 2, 0}, 2);
  got = Draw(view);
  EXPECT_FALSE(view.LastStats().showedOldZoom);
  EXPECT_EQ(Differing(got, Fresh()), 0);
}

TEST_F(EditorMapViewTest, ANewMapReplacesTheWholePicture) {
  EditorMapView view;
  Prepare(view);
  for (auto& [c, k] : kinds) view.SetTile(c, k);
  Draw(view);
  view.ClearAllTiles();
  kinds.clear();
  for (int x = 0; x < 5; ++x) kinds[{x, 0, 0}] = 1, view.SetTile({x, 0, 0}, 1);
  EXPECT_EQ(Differing(Draw(view), Fresh()), 0);
  auto ext = view.WorldExtent();
  ASSERT_TRUE(ext);
  EXPECT_FLOAT_EQ(ext->minX, -0.5f);
  EXPECT_FLOAT_EQ(ext->maxX, 2.5f);
  view.ClearAllTiles();
  EXPECT_FALSE(view.WorldExtent());
  kinds.clear();
  EXPECT_EQ(Differing(Draw(view), Fresh()), 0);
}

}  // namespace
}  // namespace tx::client
