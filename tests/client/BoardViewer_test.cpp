#include "client/screens/BoardViewerScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "client/CameraController.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"

namespace tx::client {
namespace {

class BoardViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Reset();
    SceneHub::Reset();
    SceneHub::Load(BoardViewerScreen::kName);
  }
  void TearDown() override {
    SceneHub::Reset();
    Runtime::Reset();
  }
  test::RenderFixture gfx{1024, 600};
  platform::Audio audio;
  platform::Input input;
};

TEST_F(BoardViewerTest, ShowsEveryCellOfTheMapAndLogsTheCellUnderThePointer) {
  BoardViewerScreen screen(0);
  screen.SetName(BoardViewerScreen::kName);
  platform::FrameContext ctx{nullptr, input, *gfx.renderer, *gfx.text, audio, 1.0f / 60, false, 1};
  screen.Enter(ctx);
  const MapData* map = DataManager::Instance()->FindMapById(0);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(screen.TileMap().Territory().Count(), map->tiles.size());
  screen.Update(ctx);
  screen.Draw(ctx);
  EXPECT_EQ(screen.TileMap().LastDrawnTiles(), int(map->tiles.size()));  // the whole map in view
  // The middle of the screen shows a cell; F prints it.
  input.BeginFrame();
  input.SimulatePointer({512, 330});
  input.SimulateKey(SDLK_f, true);
  LogCapture log;
  ctx.pointerTaken = false;
  screen.Update(ctx);
  EXPECT_TRUE(log.Contains("=== 领土详细信息 ==="));
  // Zooming in about the pointer leaves fewer cells on screen.
  input.BeginFrame();
  input.SimulateKey(SDLK_f, false);
  input.SimulateWheel(10);
  ctx.pointerTaken = false;
  screen.Update(ctx);
  screen.Draw(ctx);
  EXPECT_LT(screen.TileMap().LastDrawnTiles(), int(map->tiles.size()));
  screen.Exit();
}

// The frame loop with a real (dummy-driver) window: the screenshot after N frames is written.
TEST(Application, SavesTheScreenshotAfterTheFramesAndQuits) {
  Runtime::Reset();
  SceneHub::Reset();
  // Other checkouts may run this test at the same moment: names of our own.
  std::string dir = ::testing::TempDir() + "tx_app_" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::AppOptions o;
  o.screenshotPath = dir + "/tx_shot.png";
  o.frames = 3;
  o.settingsPath = dir + "/tx_window_settings.json";
  platform::Application app;
  ASSERT_TRUE(app.Init(o));
  app.Screens().Register(BoardViewerScreen::kName, [] { return std::make_unique<BoardViewerScreen>(0); });
  app.Screens().Load(BoardViewerScreen::kName);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.FramesRun(), 3);
  SDL_Surface* s = IMG_Load(o.screenshotPath.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1280);
  EXPECT_EQ(s->h, 720);
  SDL_FreeSurface(s);
  // The window settings were written beside it, full screen off.
  auto saved = platform::WindowSettings::Load(o.settingsPath);
  EXPECT_FALSE(saved.fullscreen);
  app.Screens().CloseAll();
  SceneHub::Reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tx::client
