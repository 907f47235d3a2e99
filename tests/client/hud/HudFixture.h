// The real match screen driven by hand on an offscreen renderer, with the HUD attached as the
// game attaches it: a match of the shipped data, people and computer players as the test asks,
// frames that run the screen and the game's routines, and a pointer to click widgets with.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/hud/UIManager.h"
#include "client/screens/MatchScreen.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "headless/MatchHarness.h"
#include "headless/headless.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"
#include "platform/Screen.h"
#include "ui/Canvas.h"

namespace tx::client::test {

struct RecordingSound : ISoundPlayer {
  std::vector<std::string> played;
  void PlaySound(const std::string& path) override { played.push_back(path); }
  int Count(const std::string& path) const {
    int n = 0;
    for (const auto& p : played) n += p == path;
    return n;
  }
};

struct Seat {
  int leader;
  bool ai;
};

class HudFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 800;
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    Log::EnableConsole(false);
    Runtime::Reset();
    SceneHub::Reset();
    std::string error;
    ASSERT_TRUE(headless::LoadGameData(&error)) << error;
  }

  void TearDown() override {
    if (screen) screen->Exit();
    screen.reset();
    SceneHub::Reset();
    Runtime::Reset();
    SoundPlayer::Set(nullptr);
    Clock().timeScale = 1;
  }

  // Opens the match screen on map 0 with the seats, attaches the HUD and runs the set-up to the
  // first turn.
  void StartMatch(const std::vector<Seat>& seats, int victory = 130, long long seed = 11) {
    headless::MatchOptions options;
    for (const Seat& s : seats) options.seats.push_back({s.ai, s.leader});
    options.hasMap = true;
    options.mapId = 0;
    options.hasSeed = true;
    options.seed = seed;
    options.victory = victory;
    std::string why;
    ASSERT_EQ(headless::ConfigureMatch(options, why), 0) << why;
    SoundPlayer::Set(&sound);  // after the configuration, which may set the player up
    SceneHub::Load(MatchScreen::kName);
    screen = std::make_unique<MatchScreen>(options);
    screen->SetName(MatchScreen::kName);
    platform::FrameContext ctx = Context();
    screen->Enter(ctx);
    UIManager::Host host;
    host.loadScreen = [this](const std::string& name) { loadedScreens.push_back(name); };
    host.quitGame = [this] { ++quits; };
    host.moveCamera = [this](Vec3 target, float zoom, float seconds) {
      cameraMoves.push_back({target, zoom, seconds});
    };
    ui = UIManager::Attach(*screen, host);
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_TRUE(M().Players().isSetUp);
  }

  platform::FrameContext Context(float dt = kFrame) {
    platform::FrameContext ctx{nullptr, input, *gfx.renderer, *gfx.text, audio, dt, false, uiScale};
    return ctx;
  }
  PlayerBoard* Board(int id) { return M().Players().GetBoard(id); }
  HUDPanel& Hud() { return *ui->hudPanel; }
  Match& M() const { return screen->GetMatch(); }
  int Turn() const { return M().Turns().currentTurnPlayerID; }

  // One frame as the game runs it: the screen (its canvas, camera and pointer), then routines
  // and tweens on game time.
  void Frame(float dt = kFrame) {
    platform::FrameContext ctx = Context(dt);
    screen->Update(ctx);
    Runtime::Get().Frame(dt);
    input.BeginFrame();
  }
  // Frames until `seconds` of game time have passed.
  void Pass(double seconds) {
    const double end = Clock().time + seconds - 1e-6;
    for (int i = 0; i < 100000 && Clock().time < end && Clock().timeScale > 0; ++i) Frame(0.05f);
    Frame(0);
  }
  // Frames until the player's turn has begun (at most `seconds` of game time).
  void PassUntilTurnOf(int playerID, double seconds = 30) {
    const double end = Clock().time + seconds;
    while (Turn() != playerID && Clock().time < end && Clock().timeScale > 0) Frame(0.05f);
    Frame(0);
  }
  // Clicks the middle of a widget through the screen, as the pointer would.
  void Click(const ui::Widget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsActiveInHierarchy()) << w->name;
    platform::RectF r = w->ScreenRect();
    Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, true);
    Frame(0);
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, false);
    Frame(0);
  }
  // The HUD and its panels alone (the board's own widgets hidden), for the golden pictures.
  void DrawHud() {
    if (ui::Widget* board = screen->Canvas().Root().FindByName("BoardLayer")) board->active = false;
    screen->Canvas().Layout();
    gfx.renderer->Clear({0.16f, 0.22f, 0.20f, 1});
    screen->Canvas().Draw(*gfx.renderer, *gfx.text);
  }

  struct CameraMove {
    Vec3 target;
    float zoom;
    float seconds;
  };

  RecordingSound sound;
  tx::test::RenderFixture gfx{kWidth, kHeight};
  platform::Input input;
  platform::Audio audio;
  float uiScale = 1;
  std::unique_ptr<MatchScreen> screen;
  UIManager* ui = nullptr;
  std::vector<std::string> loadedScreens;
  std::vector<CameraMove> cameraMoves;
  int quits = 0;
};

}  // namespace tx::client::test
