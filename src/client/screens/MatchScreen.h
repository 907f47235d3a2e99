// The match screen "MatchScene": holds the match GameManager describes (the command line's, set
// up exactly as the headless runner sets it up, or the configuration screen's), draws the board
// with its cities, units and markers, turns the person's pointer into selections and orders,
// lets the person end the turn, and lets the computer players' turns play out over frames while
// the board shows what they did. Panels plug in through the MatchContext it hands them; the
// screen hears the rules through the match's events.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/automation/Automation.h"
#include "client/board_view/BoardViewManager.h"
#include "client/input/PlayerController.h"
#include "client/screens/MatchContext.h"
#include "headless/headless.h"
#include "game/match/Match.h"
#include "platform/Screen.h"
#include "ui/Canvas.h"

namespace tx::ui {
class Button;
class Label;
}  // namespace tx::ui

namespace tx::client {

class MatchPanels;

class MatchScreen : public platform::Screen, public AutomationTarget, public MatchContext {
 public:
  static constexpr const char* kName = "MatchScene";
  static constexpr RGBA kBackground{0.07f, 0.09f, 0.11f, 1};
  // Where the top of the hand's cards stands, as a share of the window's height.
  static constexpr float kHandRise = 0.69f;

  // GameManager holds the match to play. With options (the command line's): its first and last
  // round. Without: the configuration screen's match, played to its end.
  explicit MatchScreen(std::optional<headless::MatchOptions> options = std::nullopt);
  ~MatchScreen() override;

  // A hook every new match screen calls once its own panels exist, so that other parts of the
  // game add theirs (HUD, cards) with a few lines at start-up.
  using PanelFactory = std::function<void(MatchContext&)>;
  static void AddPanelFactory(PanelFactory factory);

  // ---- Screen ----
  void Enter(platform::FrameContext& ctx) override;
  void Exit() override;
  void Update(platform::FrameContext& ctx) override;
  void Draw(platform::FrameContext& ctx) override;

  // ---- AutomationTarget ----
  std::vector<ui::Canvas*> AutomationCanvases() override { return {&canvas_}; }
  void DescribeForAutomation(Json& out) override;
  // "cell X Y": the cell's centre in window pixels and whether it is on the map and on screen;
  // "state": the headless dump plus the screen's own state; "check": the board's invariants;
  // set-up help: "summon", "look X Y [zoom]", "timescale S".
  bool HandleAutomationRequest(const std::string& command, const std::vector<std::string>& args,
                               Json& reply) override;
  // The screen's own state (operation state, selection, open panels, camera, views).
  Json ScreenState();

  // ---- MatchContext ----
  ui::Canvas& Canvas() override { return canvas_; }
  ui::Widget& PanelLayer() override { return *panelLayer_; }
  CameraController& Camera() override;
  Match& GetMatch() override { return *match_; }
  const BoardReader& Board() const override { return *reader_; }
  tx::PlayerOperations& Operations() override { return match_->Operations(); }
  MatchEvents& Events() override { return events_; }
  BoardViewManager& BoardViews() override { return boardViews_; }
  int PersonOnScreen() const override;
  bool PersonActs() const override;
  bool CanEndTurn() const override;
  void EndTurn() override;
  void PlaySound(const std::string& path) override;
  void RegisterPanel(const std::string& name, ui::Widget* root, PanelOptions options = {},
                     IBasePanel* panel = nullptr) override;
  ui::Widget* FindPanel(const std::string& name) override;
  void ShowPanel(const std::string& name) override;
  void HidePanel(const std::string& name) override;
  bool IsPanelShown(const std::string& name) override;
  void ShowUnitDetail(const UnitDataSO* unit) override;
  void ShowBuildingDetail(const BuildingDataSO* building) override;
  void GlideCameraTo(Vec3 point, float zoom, float seconds) override;
  Vec2 FocusPixel() const override;
  V3Int CellAtScreen(Vec2 pixel) const override;
  Vec2 CellToScreen(V3Int cell) const override;

  // ---- for tests and benchmarks that drive the screen by hand ----
  PlayerController& Pointer() { return pointer_; }
  bool Started() const { return started_; }
  // The text of the turn banner while it shows; empty otherwise.
  const std::string& BannerText() const { return banner_; }
  MatchPanels* Panels() { return panels_.get(); }

 private:
  struct PanelEntry {
    std::string name;
    ui::Widget* root = nullptr;
    PanelOptions options;
    IBasePanel* panel = nullptr;
  };
  bool SetUpMatch();
  // The close button of the pop-up on top, or nothing when no pop-up is open.
  ui::Button* TopCloseButton();
  void Listen();
  void BuildInterface();
  void FitCamera(int width, int height);
  // The panels follow the rules' selection: the unit's panel, the cell's panel.
  void ShowSelectionPanels();
  void HideTurnPanels();

  std::optional<headless::MatchOptions> options_;
  bool started_ = false;
  std::unique_ptr<Match> match_;
  std::unique_ptr<BoardReader> reader_;
  MatchEvents events_;
  BoardViewManager boardViews_;
  PlayerController pointer_{*this};
  ui::Canvas canvas_;
  ui::Widget* boardLayer_ = nullptr;
  ui::Widget* panelLayer_ = nullptr;
  ui::Button* endTurnButton_ = nullptr;
  ui::Label* endTurnLabel_ = nullptr;
  std::vector<PanelEntry> panelEntries_;
  std::unique_ptr<MatchPanels> panels_;
  std::string banner_;
  bool cameraPlaced_ = false;
};

}  // namespace tx::client
