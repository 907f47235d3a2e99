#include "client/screens/MatchScreen.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/CameraController.h"
#include "client/SoundManager.h"
#include "client/board_view/BoardViewManager.h"
#include "client/board_view/CityView.h"
#include "client/board_view/UnitView.h"
#include "client/panels/BuildingDetailPanel.h"
#include "client/panels/MatchPanels.h"
#include "client/panels/UnitDetailPanel.h"
#include "client/panels/TerritoryDetailPanel.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/DataManager.h"
#include "game/match/PlayerOperations.h"
#include "ui/Widget.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "headless/headless.h"
#include "game/manager/EventManager.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"

namespace tx::client {
namespace {

// Silences standard output while it lives (the headless runner prints every line).
class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    saved_ = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

void FreshProcess() {
  Runtime::Reset();
  SceneHub::Reset();
}

std::vector<std::string> Lines(const LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& e : log.entries) out.push_back(FormatHeadlessLine(e));
  return out;
}

// The match screen driven frame by frame on an offscreen renderer, as the frame loop drives it.
struct ScreenRun {
  test::RenderFixture gfx{1280, 800};
  platform::Audio audio;
  platform::Input input;
  std::unique_ptr<MatchScreen> screen;

  platform::FrameContext Context(float dt) {
    return platform::FrameContext{nullptr, input, *gfx.renderer, *gfx.text, audio, dt, false, 1};
  }
  void Open(const headless::MatchOptions& options) {
    screen = std::make_unique<MatchScreen>(options);
    screen->SetName(MatchScreen::kName);
    auto ctx = Context(1.0f / 60);
    screen->Enter(ctx);
  }
  // One frame: the screen's update, the routines and tweens, and now and then a picture.
  void Frame(float dt, bool draw) {
    input.BeginFrame();
    auto ctx = Context(dt);
    screen->Update(ctx);
    Runtime::Get().Frame(dt);
    if (draw) screen->Draw(ctx);
  }
  ~ScreenRun() {
    if (screen) screen->Exit();
    screen.reset();
    FreshProcess();
  }
};

// However the frames fall, a computer-only match in the window is the match the headless runner
// plays with the same seed: the screen changes nothing in the rules and draws no random number.
TEST(MatchScreenTest, ComputerMatchWritesTheSameLogAsTheHeadlessRunner) {
  const std::vector<std::string> args{"--players", "ai,ai,ai", "--seed", "11", "--map", "0",
                                      "--max-rounds", "12"};
  std::vector<std::string> headlessLines;
  {
    FreshProcess();
    LogCapture log;
    std::vector<std::string> run{"--headless"};
    run.insert(run.end(), args.begin(), args.end());
    {
      QuietStdout quiet;
      ASSERT_EQ(headless::RunHeadlessMatch(run), 0);
    }
    headlessLines = Lines(log);
  }

  FreshProcess();
  Log::EnableConsole(false);
  LogCapture log;
  headless::MatchOptions options;
  ASSERT_EQ(headless::ParseMatchOptions(args, options), 0);
  std::string why;
  ASSERT_EQ(headless::ConfigureMatch(options, why), 0) << why;
  std::vector<std::string> windowLines;
  {
    ScreenRun run;
    run.Open(options);
    // Uneven frames: fast ones, slow ones, and a stall now and then.
    const float steps[] = {1.0f / 120, 1.0f / 30, 1.0f / 60, 0.1f, 1.0f / 90};
    int frame = 0;
    while (!run.screen->GetMatch().IsOver() && frame < 20000) {
      run.Frame(steps[frame % 5], frame % 7 == 0);
      ++frame;
    }
    ASSERT_TRUE(run.screen->GetMatch().IsOver()) << "the match did not end in " << frame << " frames";
    windowLines = Lines(log);
  }
  // The screen's own line is the only one the headless runner has not.
  std::erase(windowLines, std::string("[I] 对局界面已打开"));
  // Long enough for the computer players to fight (strikes are where presentation and rules
  // meet).
  ASSERT_TRUE(std::any_of(windowLines.begin(), windowLines.end(),
                          [](const std::string& l) { return l.find(" 攻击了 ") != std::string::npos; }));
  EXPECT_EQ(windowLines.size(), headlessLines.size());
  for (size_t i = 0; i < std::min(windowLines.size(), headlessLines.size()); ++i)
    ASSERT_EQ(windowLines[i], headlessLines[i]) << "line " << i;
}

}  // namespace
}  // namespace tx::client

namespace tx::client {
namespace {

// A person's match (two people on the smallest map) in the screen, driven by simulated input.
class MatchScreenInput : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProcess();
    Log::EnableConsole(false);
    ASSERT_EQ(headless::ParseMatchOptions({"--players", "human,human", "--seed", "4", "--map", "0"}, options), 0);
    std::string why;
    ASSERT_EQ(headless::ConfigureMatch(options, why), 0) << why;
    run.Open(options);
    for (int i = 0; i < 200 && !run.screen->PersonActs(); ++i) run.Frame(1.0f / 60, false);
    ASSERT_TRUE(run.screen->PersonActs());
    Settle();
  }
  // Frames until the camera's glides are over.
  void Settle(double seconds = 0.8) {
    for (double t = 0; t < seconds; t += 1.0 / 60) run.Frame(1.0f / 60, false);
  }
  const BoardReader& Board() { return run.screen->Board(); }
  OperationState State() { return Board().CurrentSelection().state; }
  // A press on the pixel, held for `hold` seconds of game time, then released.
  void Click(Vec2 pixel, double hold = 0.05) {
    run.input.BeginFrame();
    run.input.SimulatePointer(pixel);
    run.input.SimulateButton(platform::PointerButton::Left, true);
    {
      auto ctx = run.Context(0);
      run.screen->Update(ctx);
    }
    Runtime::Get().Frame(hold);
    run.input.BeginFrame();
    run.input.SimulateButton(platform::PointerButton::Left, false);
    {
      auto ctx = run.Context(0);
      run.screen->Update(ctx);
    }
    Runtime::Get().Frame(1.0 / 120);
  }
  void ClickCell(V3Int cell, double hold = 0.05) { Click(run.screen->CellToScreen(cell), hold); }
  // A passable cell without anything on it, near the given one.
  V3Int EmptyNear(V3Int from) {
    for (int r = 1; r < 6; ++r)
      for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy) {
          V3Int c{from.x + dx, from.y + dy, 0};
          const TerritoryData* t = Board().Cell(c);
          if (t && !t->IsImpassable() && !t->unit && !t->city && !t->buildingSlot) return c;
        }
    return from;
  }

  headless::MatchOptions options;
  ScreenRun run;
};

TEST_F(MatchScreenInput, AClickIsAPressOfAtMostTheThresholdInGameTime) {
  const V3Int pioneer = Board().Player(0)->units.front()->currentGridPos;
  const V3Int cell = EmptyNear(pioneer);
  ClickCell(cell, 0.25);  // held too long: the camera's drag, not a click
  EXPECT_EQ(State(), OperationState::默认);
  ClickCell(cell, 0.2);   // exactly the threshold still clicks
  EXPECT_EQ(State(), OperationState::初步选择);
  ASSERT_TRUE(Board().CurrentSelection().cell);
  EXPECT_EQ(*Board().CurrentSelection().cell, cell);
}

TEST_F(MatchScreenInput, TheStatesFollowTheClicks) {
  PlayerOperations& ops = run.screen->Operations();
  const Unit* pioneer0 = Board().Player(0)->units.front();
  const V3Int home = pioneer0->currentGridPos;
  const V3Int other = Board().Player(1)->units.front()->currentGridPos;
  // Another person's unit: selected to be looked at, with nowhere to go; any click ends it.
  ClickCell(other);
  EXPECT_EQ(State(), OperationState::单位操作);
  EXPECT_TRUE(Board().CurrentSelection().movableRange.empty());
  EXPECT_TRUE(Board().CurrentSelection().attackTargets.empty());
  ClickCell(EmptyNear(other));
  EXPECT_EQ(State(), OperationState::默认);
  // The person's own pioneer: a click outside its cells only deselects, and it stays.
  ClickCell(home);
  ASSERT_EQ(State(), OperationState::单位操作);
  ASSERT_FALSE(Board().CurrentSelection().movableRange.empty());
  const V3Int far{home.x + 7, home.y - 7, 0};
  ClickCell(far);
  EXPECT_EQ(State(), OperationState::默认);
  EXPECT_EQ(pioneer0->currentGridPos, home);
  // The person's own city: select, open the detail, close it.
  ASSERT_TRUE(ops.FoundCityWithUnit(0, home));
  run.Frame(1.0f / 60, false);
  ClickCell(home);
  EXPECT_EQ(State(), OperationState::初步选择);
  ClickCell(home);
  EXPECT_EQ(State(), OperationState::城市细览);
  Settle();
  EXPECT_NEAR(run.screen->Camera().Zoom(), 3, 0.01);
  const CityView* view = run.screen->BoardViews().CityViewAt(home);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->DetailShown());
  EXPECT_EQ(view->TerritoryFlags().size(), Board().CityAt(home)->territorys.size());
  ClickCell(EmptyNear({home.x - 3, home.y + 3, 0}));
  EXPECT_EQ(State(), OperationState::默认);
  Settle();
  EXPECT_FALSE(view->DetailShown());
  EXPECT_NEAR(run.screen->Camera().Zoom(), 5, 0.01);
}

TEST_F(MatchScreenInput, APressOnAPanelNeverReachesTheMap) {
  const V3Int cell = EmptyNear(Board().Player(0)->units.front()->currentGridPos);
  ClickCell(cell);
  ASSERT_EQ(State(), OperationState::初步选择);
  Settle();
  ui::Widget* panel = run.screen->FindPanel("TerritoryDetailPanel");
  ASSERT_TRUE(panel && panel->active);
  const platform::RectF r = panel->ScreenRect();
  // The map under the panel is another cell; the click stays on the panel.
  Click({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_EQ(State(), OperationState::初步选择);
  EXPECT_EQ(*Board().CurrentSelection().cell, cell);
}

TEST_F(MatchScreenInput, UnitsAreDarkOnlyOnceTheyHaveMovedAndAttacked) {
  const V3Int home = Board().Player(0)->units.front()->currentGridPos;
  const V3Int cell = EmptyNear(home);
  const Unit* guard = nullptr;
  ASSERT_TRUE(run.screen->Operations().Summon(0, DataManager::Instance()->FindUnitByName("剑士"), cell, &guard));
  const UnitView* view = run.screen->BoardViews().FindUnitView(guard);
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(view->Tint().r, 0.25f);  // a new unit waits for its owner's next turn
  ASSERT_TRUE(run.screen->Operations().EndTurn(0));
  Settle();
  ASSERT_TRUE(run.screen->Operations().EndTurn(1));
  Settle();
  EXPECT_FLOAT_EQ(view->Tint().r, 1);
  ClickCell(cell);
  const auto range = Board().CurrentSelection().movableRange;
  ASSERT_FALSE(range.empty());
  ClickCell(range.front());
  EXPECT_TRUE(guard->isMoved);
  EXPECT_FALSE(guard->isAttacked);
  EXPECT_FLOAT_EQ(view->Tint().r, 1);  // moved but not attacked: drawn as it is
}

TEST_F(MatchScreenInput, TheTerritoryPanelOfANeutralCellAndOfACity) {
  const V3Int home = Board().Player(0)->units.front()->currentGridPos;
  ClickCell(EmptyNear(home));
  TerritoryDetailPanel& panel = run.screen->Panels()->TerritoryDetail();
  ASSERT_TRUE(panel.Shown());
  EXPECT_EQ(panel.OwnerText(), "中立");
  EXPECT_FALSE(panel.BuildingShown());
  EXPECT_FALSE(panel.CityShown());
  ASSERT_TRUE(run.screen->Operations().FoundCityWithUnit(0, home));
  ClickCell(home);
  ASSERT_TRUE(panel.CityShown());
  const City* city = Board().CityAt(home);
  EXPECT_EQ(panel.CityTitleText(), city->cityDataSO->cityName + "  <size=70%>(" +
                                       EnumName(Board().Player(0)->leaderBaseDataSO->countryType) + ")</size>");
  EXPECT_EQ(panel.OwnerText(), city->cityDataSO->cityName + "(" +
                                   EnumName(Board().Player(0)->leaderBaseDataSO->countryType) + ")");
}

// Cards open the building and unit detail panels with a data record (keyword links, previews).
TEST_F(MatchScreenInput, DetailPanelsOpenFromTheirRecords) {
  run.screen->ShowBuildingDetail(DataManager::Instance()->FindBuildingByName("农场"));
  BuildingDetailPanel& building = run.screen->Panels()->BuildingDetail();
  ASSERT_TRUE(building.Shown());
  EXPECT_EQ(building.NameText(), "农场");
  EXPECT_EQ(building.TypeText(), "类型：\n普通");
  EXPECT_EQ(building.TerrainText(), "<size=20><color=#D8C395>放置地形：</color></size>平原、草原");
  building.Close();
  Settle(0.3);
  EXPECT_FALSE(building.Shown());

  run.screen->ShowUnitDetail(DataManager::Instance()->FindUnitByName("长枪兵"));
  UnitDetailPanel& preview = run.screen->Panels()->PreviewUnitDetail();
  ASSERT_TRUE(preview.Shown());
  EXPECT_TRUE(preview.isPreview);
  // A kind shows its full health twice and its own badges.
  EXPECT_EQ(preview.HealthText(), "45/45");
  EXPECT_EQ(preview.AttackText(), "16~23");
  EXPECT_EQ(preview.Badges().size(), 2u);
  EXPECT_EQ(preview.CurrentTab(), UnitDetailPanel::Tab::Detail);
  EXPECT_FALSE(run.screen->Panels()->UnitDetail().Shown());  // the unit panel's own stays shut
}

}  // namespace
}  // namespace tx::client
