// A real match of the shipped data with the HUD built on an offscreen canvas: people and
// computer players as the test asks, the match's events driving the HUD as on the match screen,
// and a pointer to click its widgets.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>

#include "client/hud/UIManager.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "game/headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/match/Match.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"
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

  void SetUp() override {
    Log::EnableConsole(false);
    Runtime::Reset();
    SceneHub::Reset();
    EventManager::ClearAllListeners();
    SoundPlayer::Set(&sound);
    std::string error;
    ASSERT_TRUE(headless::LoadGameData(&error)) << error;
  }

  void TearDown() override {
    match.reset();
    SceneHub::Reset();
    Runtime::Reset();
    EventManager::ClearAllListeners();
    SoundPlayer::Set(nullptr);
  }

  // Sets a match up on map 0 and runs it to the first turn, the HUD built and connected.
  void StartMatch(const std::vector<Seat>& seats, int victory = 130, uint64_t seed = 11) {
    Random::Seed(seed);
    DataManager* dm = DataManager::Instance();
    GameManager* gm = GameManager::Instance();
    gm->ResetGameManager();
    for (const Seat& s : seats) {
      GameManager::PlayerConfig c;
      c.isAI = s.ai;
      c.leaderBaseDataSO = dm->FindLeaderByID(s.leader);
      gm->playerConfigs.push_back(c);
    }
    gm->mapData = *dm->FindMapById(0);
    gm->victoryInfluence = victory;
    gm->gameMode = GameManager::GameMode::热座游戏;
    match = std::make_unique<Match>(*gm);
    ui = SceneHub::Current().Add<UIManager>();
    UIManager::Host host;
    host.loadScreen = [this](const std::string& name) { loadedScreens.push_back(name); };
    host.quitGame = [this] { ++quits; };
    host.moveCamera = [this](Vec3 target, float zoom, float seconds) {
      cameraMoves.push_back({target, zoom, seconds});
    };
    ui->Build(canvas.Root(), *match, host);
    canvas.SetScreenSize(kWidth, kHeight);
    match->Start();
    match->RunDueRoutines();
    Frame();
  }

  PlayerBoard* Board(int id) { return match->Players().GetBoard(id); }
  HUDPanel& Hud() { return *ui->hudPanel; }

  // One frame of the canvas (layout, pointer, widgets), no game time.
  void Frame(float dt = 1.0f / 60) {
    canvas.Update(input, *gfx.text, dt);
    input.BeginFrame();
  }
  // Clicks the middle of a widget through the canvas, as the pointer would.
  void Click(const ui::Widget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsActiveInHierarchy());
    platform::RectF r = w->ScreenRect();
    Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, true);
    Frame();
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, false);
    Frame();
  }
  void Draw() {
    gfx.renderer->Clear({0.16f, 0.22f, 0.20f, 1});
    canvas.Draw(*gfx.renderer, *gfx.text);
  }
  // Passes game time with frames of the canvas in between.
  void Pass(double seconds) {
    match->PassGameTime(seconds);
    Frame();
  }

  struct CameraMove {
    Vec3 target;
    float zoom;
    float seconds;
  };

  RecordingSound sound;
  tx::test::RenderFixture gfx{kWidth, kHeight};
  platform::Input input;
  ui::Canvas canvas;
  std::unique_ptr<Match> match;
  UIManager* ui = nullptr;
  std::vector<std::string> loadedScreens;
  std::vector<CameraMove> cameraMoves;
  int quits = 0;
};

}  // namespace tx::client::test
