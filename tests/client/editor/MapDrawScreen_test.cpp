// The editor's screen driven frame by frame: keys and the brush under the pointer, the brush
// lifted over a panel, and closing the window with unsaved changes.
#include "client/screens/MapDrawScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "client/CameraController.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"

namespace tx::client {
namespace {

namespace fs = std::filesystem;

class MapDrawScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::EnableConsole(false);
    dir = ::testing::TempDir() + "tx_mapdraw_" + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    const char* old = std::getenv("TIANXIA_DATA_DIR");
    oldData = old ? old : "";
    setenv("TIANXIA_DATA_DIR", dir.c_str(), 1);
    Runtime::Reset();
    SceneHub::Reset();
    SceneHub::Load(MapDrawScreen::kName);
    screen = std::make_unique<MapDrawScreen>();
    screen->SetName(MapDrawScreen::kName);
    screen->Enter(ctx);
    Frame();
  }
  void TearDown() override {
    screen->Exit();
    screen.reset();
    SceneHub::Reset();
    Runtime::Reset();
    setenv("TIANXIA_DATA_DIR", oldData.c_str(), 1);
    fs::remove_all(dir);
    Log::EnableConsole(true);
  }
  // One frame; `keys` go down in it.
  void Frame(std::initializer_list<int> keys = {}) {
    for (int k : keys) input.SimulateKey(k, true);
    ctx.pointerTaken = false;
    screen->Update(ctx);
    screen->Draw(ctx);
    input.BeginFrame();
    for (int k : keys) input.SimulateKey(k, false);
  }
  Vec2 CellOnScreen(V3Int cell) {
    const Vec3 w = screen->View().CellToWorldCenter(cell);
    return CameraController::Instance()->camera.WorldToScreen({w.x, w.y});
  }

  std::string dir, oldData;
  test::RenderFixture gfx{1280, 800};
  platform::Audio audio;
  platform::Input input;
  platform::FrameContext ctx{nullptr, input, *gfx.renderer, *gfx.text, audio, 1.0f / 60, false, 1};
  std::unique_ptr<MapDrawScreen> screen;
};

TEST_F(MapDrawScreenTest, TheBrushPaintsUnderThePointerAndLiftsOverAPanel) {
  Frame({SDLK_c});
  ASSERT_TRUE(screen->Editor().currentMap);
  Frame({SDLK_b, SDLK_3});
  screen->Editor().brushID = 2;
  Frame();  // the camera fits the new map
  input.SimulatePointer(CellOnScreen({0, 0, 0}));
  input.SimulateButton(platform::PointerButton::Left, true);
  Frame();
  EXPECT_EQ(screen->Editor().TileAt({1, 1, 0})->tileID, 2);
  // The side panels are not drawn again while the brush moves (they are a picture then).
  const int redraws = screen->PanelRedraws();
  input.SimulatePointer(CellOnScreen({0, -1, 0}));
  Frame();
  input.SimulatePointer(CellOnScreen({0, 0, 0}));
  Frame();
  EXPECT_EQ(screen->PanelRedraws(), redraws);
  // Over the left panel nothing is painted; back on the board the stroke goes on, not joined.
  input.SimulatePointer({100, 400});
  Frame();
  input.SimulatePointer(CellOnScreen({-4, 3, 0}));
  Frame();
  input.SimulateButton(platform::PointerButton::Left, false);
  Frame();
  const auto kinds = screen->StateJson()["currentMap"]["kinds"];
  EXPECT_EQ(kinds.value("2", 0), 12 + 9);  // the dabs at (0, 0) and (0, −1), then (−4, 3): nothing between
  EXPECT_EQ(screen->Editor().UndoDepth(), 1u);
  // A click whose press and release come in one frame paints its cell.
  input.SimulatePointer(CellOnScreen({3, -3, 0}));
  input.SimulateButton(platform::PointerButton::Left, true);
  input.SimulateButton(platform::PointerButton::Left, false);
  Frame();
  EXPECT_EQ(screen->Editor().TileAt({3, -3, 0})->tileID, 2);
  EXPECT_EQ(screen->Editor().UndoDepth(), 2u);
  screen->Editor().Undo();
  // Space held: the press pans, nothing is painted.
  input.SimulateKey(SDLK_SPACE, true);
  input.SimulatePointer(CellOnScreen({2, -3, 0}));
  input.SimulateButton(platform::PointerButton::Left, true);
  Frame();
  input.SimulateButton(platform::PointerButton::Left, false);
  input.SimulateKey(SDLK_SPACE, false);
  Frame();
  EXPECT_EQ(screen->Editor().UndoDepth(), 1u);
  // Ctrl+Z takes the stroke back, and does not save.
  input.SimulateKey(SDLK_LCTRL, true);
  Frame({SDLK_z});
  input.SimulateKey(SDLK_LCTRL, false);
  EXPECT_EQ(screen->Editor().UndoDepth(), 0u);
  EXPECT_FALSE(screen->Editor().HasUnsavedChanges());  // back to the state of the file
}

TEST_F(MapDrawScreenTest, ClosingWithUnsavedChangesAsksFirst) {
  EXPECT_TRUE(screen->AllowQuit());
  Frame({SDLK_c});
  screen->Editor().brushID = 1;
  screen->Editor().PaintTile({0, 0, 0});
  EXPECT_FALSE(screen->AllowQuit());
  EXPECT_TRUE(screen->DialogOpen());
  Frame({SDLK_ESCAPE});  // Esc cancels the question
  EXPECT_FALSE(screen->DialogOpen());
  EXPECT_TRUE(screen->Editor().currentMap);
  // Keys other than Esc do nothing while the question is open.
  screen->AllowQuit();
  Frame({SDLK_z});
  EXPECT_TRUE(screen->Editor().HasUnsavedChanges());
  Frame({SDLK_ESCAPE});
  Frame({SDLK_z});
  EXPECT_FALSE(screen->Editor().HasUnsavedChanges());
  EXPECT_TRUE(screen->AllowQuit());
}

}  // namespace
}  // namespace tx::client
