/*
 * Feeds simulated pointer, button and wheel input to the match camera and checks where the view
 * ends up. The fixture gives a fresh scene, a 1000 by 500 viewport and a zoom of 5, so pixel
 * distances turn into round world units. Input is simulated first and takes effect at the next
 * Frame, while the smooth glide runs on the runtime's own frames.
 */
#include "client/CameraController.h"

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "core/scene.h"
#include "platform/Input.h"

namespace tx::client {
namespace {

using platform::PointerButton;

class CameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Reset();
    SceneHub::Reset();
    SceneHub::Load("MatchScene");
    cam = CameraController::Instance();
    cam->camera.viewportWidth = 1000;
    cam->camera.viewportHeight = 500;
    cam->camera.orthographicSize = 5;
  }
  void TearDown() override {
    SceneHub::Reset();
    Runtime::Reset();
  }
  void Frame(bool overUI = false, const std::string& screen = "MatchScene") {
    // The camera reads the input before BeginFrame opens the next input frame; the other way
    // round, a press or wheel turn simulated just before would be gone.
    cam->Tick(in, overUI, screen);
    in.BeginFrame();
  }
  platform::Input in;
  CameraController* cam = nullptr;
};

TEST_F(CameraControllerTest, DraggingMovesTheBoardWithThePointer) {
  in.SimulatePointer({500, 250});
  in.SimulateButton(PointerButton::Left, true);
  Frame();
  in.SimulatePointer({600, 200});  // right and up by 100 and 50 pixels
  Frame();
  // 2 × zoom / height = 0.02 world units per pixel, against the pointer.
  EXPECT_NEAR(cam->camera.position.x, -2, 1e-4);
  // Screen y grows downwards, so 250 to 200 is a move up: the camera sinks by 50 × 0.02 = 1 and
  // the board follows the pointer.
  EXPECT_NEAR(cam->camera.position.y, -1, 1e-4);
  in.SimulateButton(PointerButton::Left, false);
  Frame();
  EXPECT_FALSE(cam->IsDragging());
  // A press on the interface starts no drag, nor does one in the editor without the space key.
  in.SimulateButton(PointerButton::Left, true);
  Frame(true);
  EXPECT_FALSE(cam->IsDragging());
  in.SimulateButton(PointerButton::Left, false);
  Frame();
  in.SimulateButton(PointerButton::Left, true);
  Frame(false, "MapDraw");
  EXPECT_FALSE(cam->IsDragging());
  in.SimulateButton(PointerButton::Left, false);
  Frame();
  // Dragging stops at the bounds.
  cam->camera.position = {49, 0};
  in.SimulatePointer({500, 250});
  in.SimulateButton(PointerButton::Left, true);
  Frame();
  // 500 pixels to the left ask for 500 × 0.02 = 10 units to the right, from 49 to 59; the bound
  // cuts that to 50.
  in.SimulatePointer({0, 250});
  Frame();
  EXPECT_FLOAT_EQ(cam->camera.position.x, 50);
}

TEST_F(CameraControllerTest, TheWheelZoomsAboutThePointerWithinTheLimits) {
  in.SimulatePointer({900, 100});
  // Taken before the wheel turns, because the same pixel must still show this world point at the
  // new zoom.
  Vec2 under = cam->camera.ScreenToWorld({900, 100});
  in.SimulateWheel(2);  // two notches towards the board: 2 × 0.1 × 5 = 1
  Frame();
  EXPECT_FLOAT_EQ(cam->Zoom(), 4);
  Vec2 still = cam->camera.ScreenToWorld({900, 100});
  EXPECT_NEAR(still.x, under.x, 1e-4);
  EXPECT_NEAR(still.y, under.y, 1e-4);
  cam->camera.orthographicSize = 2;
  Vec2 pos = cam->camera.position;
  in.SimulateWheel(3);
  Frame();
  EXPECT_FLOAT_EQ(cam->Zoom(), 2);  // already at the closest zoom
  EXPECT_EQ(cam->camera.position, pos);
  in.SimulateWheel(-100);
  Frame();
  EXPECT_FLOAT_EQ(cam->Zoom(), 10);
}

TEST_F(CameraControllerTest, SmoothMoveGlidesToTheClampedTargetAndZoom) {
  float flag = 0;
  cam->flagScaling = true;
  cam->onFlagScale = [&](float s) { flag = s; };
  cam->SmoothMoveTo({80, 3, 0}, 5, 0.5f);
  // 60 frames of 0.01 s make 0.6 s, enough to outlast the 0.5 s glide; its target x of 80 lies
  // beyond the bound of 50.
  for (int i = 0; i < 60; ++i) Runtime::Get().Frame(0.01);
  EXPECT_NEAR(cam->camera.position.x, 50, 1e-3);
  EXPECT_NEAR(cam->camera.position.y, 3, 1e-3);
  EXPECT_NEAR(cam->Zoom(), 5, 1e-4);
  EXPECT_NEAR(flag, 1, 1e-4);
  cam->SetZoom(10);
  // The flag scale is 1 at zoom 5, and doubling the zoom to 10 gives 2^0.9, about 1.87, so flags
  // grow a little slower than the zoom.
  EXPECT_NEAR(flag, std::pow(2.0f, 0.9f), 1e-4);
}

}  // namespace
}  // namespace tx::client
