#include "client/screens/MatchScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "client/CameraController.h"
#include "client/SoundManager.h"
#include "client/board_view/CityView.h"
#include "client/board_view/UnitView.h"
#include "client/input/MouseTool.h"
#include "client/panels/BuildingDetailPanel.h"
#include "client/panels/MatchPanels.h"
#include "client/panels/TerritoryDetailPanel.h"
#include "client/panels/UnitDetailPanel.h"
#include "client/panels/UnitOperationPanel.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/BoardInvariants.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/Enums.h"
#include "game/tool/AudioPathConst.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {

// A person's turn opens with the camera gliding onto their capital at this zoom.
constexpr float kTurnCameraZoom = 5.0f;
constexpr float kTurnCameraSeconds = 0.5f;

std::vector<MatchScreen::PanelFactory>& Factories() {
  static std::vector<MatchScreen::PanelFactory> factories;
  return factories;
}

const char* StateName(OperationState s) {
  switch (s) {
    case OperationState::默认: return "默认";
    case OperationState::初步选择: return "初步选择";
    case OperationState::城市细览: return "城市细览";
    case OperationState::单位操作: return "单位操作";
  }
  return "";
}

Json CellJson(V3Int c) { return Json::array({c.x, c.y}); }

}  // namespace

void MatchScreen::AddPanelFactory(PanelFactory factory) { Factories().push_back(std::move(factory)); }

MatchScreen::MatchScreen(std::optional<headless::MatchOptions> options)
    : options_(std::move(options)) {}

MatchScreen::~MatchScreen() = default;

CameraController& MatchScreen::Camera() { return *CameraController::Instance(); }

// ---------------------------------------------------------------------------------------------
// Set-up and lifetime

bool MatchScreen::SetUpMatch() {
  DataManager* data = DataManager::Instance();
  if (data->territoryDataSOs.empty()) {
    std::string error;
    if (!headless::LoadGameData(&error)) {
      Log::Error("数据文件无法读取：" + error);
      return false;
    }
  }
  GameManager* gm = GameManager::Instance();
  if (gm->playerConfigs.empty()) {
    Log::Error("对局没有配置玩家");
    return false;
  }
  Match::Options options;
  bool anyPerson = false;
  for (const auto& c : gm->playerConfigs) anyPerson |= c && !c->isAI;
  // A match of computer players only is watched to its end.
  options.continueWithoutPerson = !anyPerson;
  if (options_) {
    options.startRound = int(options_->startRound);
    options.lastRound = int(options_->startRound + options_->maxRounds - 1);
  }
  match_ = std::make_unique<Match>(*gm, options);
  // A computer player's turn is taken a step a frame (the same decisions and log as at once), so
  // that a big map's long turn never stops the window.
  match_->SetComputerTurnPacing(ComputerTurnPacing::StepPerFrame);
  reader_ = std::make_unique<BoardReader>(*match_);
  return true;
}

void MatchScreen::Listen() {
  tx::MatchEvents& ev = match_->Events();
  ev.matchSetUp.AddListener(this, "MatchScreen", [this](const MatchSetUp&) { events_.hudInit.Raise(); });
  ev.turnBegan.AddListener(this, "MatchScreen", [this](const TurnBegan& e) {
    events_.actionPlayerText.Raise();
    events_.turnStarted.Raise(e.playerID);
    if (e.isAI) return;
    // A person's turn opens on their capital, with their hand.
    GlideCameraTo(match_->Board().CellCenter(match_->Board().CapitalCell(e.playerID)), kTurnCameraZoom,
                  kTurnCameraSeconds);
    events_.handCards.Raise(e.playerID);
  });
  ev.roundChanged.AddListener(this, "MatchScreen", [this](const RoundChanged& e) { events_.roundChanged.Raise(e.round); });
  ev.playerInfoChanged.AddListener(this, "MatchScreen",
                                   [this](const PlayerInfoChanged& e) { events_.playerInfo.Raise(e.playerID); });
  ev.playerResourcesChanged.AddListener(
      this, "MatchScreen", [this](const PlayerResourcesChanged& e) { events_.resourceText.Raise(e.playerID); });
  ev.effectApplied.AddListener(this, "MatchScreen", [this](const EffectApplied&) { events_.buffView.Raise(); });
  ev.effectExpired.AddListener(this, "MatchScreen", [this](const EffectExpired&) { events_.buffView.Raise(); });
  ev.playerDefeated.AddListener(this, "MatchScreen",
                                [this](const PlayerDefeated& e) { events_.playerDied.Raise(e.playerID); });
  ev.matchEnded.AddListener(this, "MatchScreen", [this](const MatchEnded&) { events_.matchEnded.Raise(); });
  ev.turnAnnounced.AddListener(this, "MatchScreen", [this](const TurnAnnounced& e) {
    banner_ = e.text;
    events_.turnBanner.Raise(e.text);
  });
  ev.turnAnnouncementEnded.AddListener(this, "MatchScreen", [this](const TurnAnnouncementEnded&) {
    banner_.clear();
    events_.turnBannerHidden.Raise();
  });
  ev.turnEnded.AddListener(this, "MatchScreen", [this](const TurnEnded&) {
    // A computer player's banner stays until its turn is over.
    if (!banner_.empty()) {
      banner_.clear();
      events_.turnBannerHidden.Raise();
    }
    HideTurnPanels();
    events_.turnPanelsHidden.Raise();
  });
  ev.selectionChanged.AddListener(this, "MatchScreen", [this](const SelectionChanged&) {
    ShowSelectionPanels();
    if (match_->Board().CurrentSelection().state == OperationState::默认) events_.selectionCancelled.Raise();
  });
  ev.unitChanged.AddListener(this, "MatchScreen", [this](const UnitChanged& e) {
    // The selected unit's panel follows its unit (a strike landing, an occupation begun).
    if (panels_ && e.unit && e.unit == match_->Board().CurrentSelection().unit) ShowSelectionPanels();
  });
}

void MatchScreen::Enter(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  started_ = SetUpMatch();
  BuildInterface();
  if (!started_) return;
  panels_ = std::make_unique<MatchPanels>(*this);
  endTurnButton_->SetAsLastSibling();
  boardViews_.SetBackground(kBackground);
  boardViews_.Attach(*match_);
  Listen();
  CameraController* cam = CameraController::Instance();
  cam->flagScaling = true;
  cam->wheelOverUI = false;
  cam->onFlagScale = [this](float s) { boardViews_.CapitalFlagScaleControl(s); };
  for (auto& f : Factories()) f(*this);
  Log::Info("对局界面已打开");
  match_->Start();
}

void MatchScreen::Exit() {
  if (match_) match_->Events().RemoveAllOf(this);
  boardViews_.Detach();
  panels_.reset();
  if (CameraController* cam = CameraController::Existing()) cam->onFlagScale = nullptr;
  reader_.reset();
  match_.reset();
  // A match left from its end panel or the function panel never leaves the game frozen.
  Clock().timeScale = 1;
}

void MatchScreen::BuildInterface() {
  using namespace ui;
  Widget& root = canvas_.Root();
  boardLayer_ = root.Add<Widget>();
  boardLayer_->name = "BoardLayer";
  boardLayer_->raycastTarget = false;
  boardLayer_->Stretch();
  boardViews_.SetDetailLayer(boardLayer_);
  panelLayer_ = root.Add<Widget>();
  panelLayer_->name = "PanelLayer";
  panelLayer_->raycastTarget = false;
  panelLayer_->Stretch();

  endTurnButton_ = panelLayer_->Add<Button>();
  endTurnButton_->name = "EndTurnButton";
  endTurnButton_->picture = "images/ui/end_turn_normal";
  endTurnButton_->hoverPicture = "images/ui/end_turn_hover";
  endTurnButton_->pressedPicture = "images/ui/end_turn_pressed";
  endTurnButton_->disabledPicture = "images/ui/end_turn_disabled";
  endTurnButton_->outline = false;
  endTurnButton_->anchorMin = endTurnButton_->anchorMax = {1, 1};
  endTurnButton_->pivot = {1, 1};
  endTurnButton_->anchoredPosition = {-24, -24};
  endTurnButton_->sizeDelta = {128, 128};
  endTurnButton_->tooltip = "结束本回合，轮到下一位玩家";
  endTurnLabel_ = endTurnButton_->SetText("<b>结束回合</b>", 22);
  endTurnLabel_->Stretch(8, 78, 8, 4);
  endTurnButton_->AddListener([this] { EndTurn(); });
}

void MatchScreen::FitCamera(int w, int h) {
  CameraController* cam = CameraController::Instance();
  cam->camera.viewportWidth = w;
  cam->camera.viewportHeight = h;
  platform::WorldRect r = boardViews_.BoardExtent();
  if (r.maxX <= r.minX) return;
  // The camera's centre stays over the board, so the board never leaves the screen; above the
  // board's top it may go as far as a glide takes it to show a cell of the top row below the
  // HUD and the card shop (GlideCameraTo).
  cam->customMin = {r.minX, r.minY};
  cam->customMax = {r.maxX, r.maxY + 0.4f * cam->maxZoom};
  cam->enableBoundary = true;
  cam->camera.position = cam->ClampToBounds({(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2});
  cam->SetZoom(5);
}

void MatchScreen::ShowSelectionPanels() {
  if (!panels_) return;
  const Selection sel = match_->Board().CurrentSelection();
  UnitOperationPanel& op = panels_->UnitOperation();
  if (sel.state == OperationState::单位操作 && sel.unit) {
    op.Show(PersonOnScreen());
  } else if (op.Shown()) {
    op.Hide();
  }
  TerritoryDetailPanel& territory = panels_->TerritoryDetail();
  if (sel.cell) territory.Show(PersonOnScreen());
  else if (territory.Shown()) territory.Hide();
}

void MatchScreen::HideTurnPanels() {
  for (auto& e : panelEntries_)
    if (e.options.hideAtTurnEnd && e.root->active) {
      if (e.panel) e.panel->Hide();
      else e.root->active = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Frames

void MatchScreen::Update(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  const int w = ctx.renderer.OutputWidth(), h = ctx.renderer.OutputHeight();
  if (!started_) {
    canvas_.Frame(ctx);
    return;
  }
  // Escape closes the pop-up on top, as its close button would (the settings panel over the
  // match takes the key first when it is open).
  if (ctx.input.TakeKeyDown(SDLK_ESCAPE))
    if (ui::Button* close = TopCloseButton()) close->Click();
  CameraController* cam = CameraController::Instance();
  // A minimised window has no size: nothing on the board moves until it comes back.
  if (w > 0 && h > 0) {
    if (!cameraPlaced_ && match_->IsSetUp()) {
      FitCamera(w, h);
      cameraPlaced_ = true;
    }
    cam->camera.viewportWidth = w;
    cam->camera.viewportHeight = h;
  }
  boardViews_.PlaceWidgets(ctx.renderer, ctx.text, cam->camera, canvas_.uiScale);
  if (panels_) panels_->Fit();
  canvas_.Frame(ctx);
  endTurnButton_->interactable = CanEndTurn();
  if (w > 0 && h > 0) {
    cam->Tick(ctx.input, ctx.pointerTaken, Name());
    pointer_.Tick(ctx.input, cam->camera, ctx.pointerTaken);
  }
  boardViews_.Update(ctx.renderer, Clock().time, Clock().deltaTime);
  // The panel of the selected unit follows it while its strike plays out or it walks.
  if (panels_ && panels_->UnitOperation().Shown()) panels_->UnitOperation().UpdatePanel(PersonOnScreen());
}

namespace {

// A pop-up's own way out: its close, cancel or "continue" button.
bool IsCloseButton(const std::string& name) {
  for (const char* end : {"/Close", "/CloseButton", "/CancelButton"})
    if (name.size() >= std::strlen(end) && name.compare(name.size() - std::strlen(end), std::string::npos, end) == 0)
      return true;
  return false;
}

void FindCloseButtons(ui::Widget& w, ui::Button*& last) {
  if (!w.active) return;
  if (auto* b = dynamic_cast<ui::Button*>(&w); b && IsCloseButton(b->name) && b->IsInteractableInHierarchy())
    last = b;
  for (const auto& child : w.Children()) FindCloseButtons(*child, last);
}

}  // namespace

ui::Button* MatchScreen::TopCloseButton() {
  // Widgets draw in the order of the tree, the overlay last: the last close button found is the
  // one of the pop-up standing over the others.
  ui::Button* last = nullptr;
  FindCloseButtons(canvas_.Root(), last);
  FindCloseButtons(canvas_.Overlay(), last);
  return last;
}

void MatchScreen::Draw(platform::FrameContext& ctx) {
  // The board's ground covers the screen with its background colour.
  if (started_)
    boardViews_.Draw(ctx.renderer, ctx.text, CameraController::Instance()->camera, canvas_.uiScale);
  else
    ctx.renderer.Clear(kBackground);
  canvas_.Draw(ctx.renderer, ctx.text);
}

// ---------------------------------------------------------------------------------------------
// MatchContext

int MatchScreen::PersonOnScreen() const { return match_ ? match_->Board().ControlPlayerID() : 0; }

bool MatchScreen::PersonActs() const {
  if (!match_ || !match_->IsSetUp() || match_->IsOver()) return false;
  const PlayerBoard* acting = match_->Board().Player(match_->Board().CurrentTurnPlayerID());
  return acting && !acting->isAI && acting->playerID == PersonOnScreen();
}

bool MatchScreen::CanEndTurn() const {
  return started_ && PersonActs() && match_->Operations().CanEndTurn(PersonOnScreen());
}

void MatchScreen::EndTurn() {
  if (!CanEndTurn()) return;
  match_->Operations().EndTurn(PersonOnScreen());
}

void MatchScreen::PlaySound(const std::string& path) { SoundManager::Instance()->PlaySound(path); }

void MatchScreen::RegisterPanel(const std::string& name, ui::Widget* root, PanelOptions options,
                                IBasePanel* panel) {
  if (!root) return;
  for (auto& e : panelEntries_)
    if (e.name == name) {
      e = {name, root, options, panel};
      root->active = options.shownAtStart;
      return;
    }
  panelEntries_.push_back({name, root, options, panel});
  root->active = options.shownAtStart;
}

ui::Widget* MatchScreen::FindPanel(const std::string& name) {
  for (auto& e : panelEntries_)
    if (e.name == name) return e.root;
  return nullptr;
}

void MatchScreen::ShowPanel(const std::string& name) {
  for (auto& e : panelEntries_)
    if (e.name == name) {
      if (e.panel) e.panel->Show(PersonOnScreen());
      else e.root->active = true;
    }
}

void MatchScreen::HidePanel(const std::string& name) {
  for (auto& e : panelEntries_)
    if (e.name == name) {
      if (e.panel) e.panel->Hide();
      else e.root->active = false;
    }
}

bool MatchScreen::IsPanelShown(const std::string& name) {
  ui::Widget* w = FindPanel(name);
  return w && w->active;
}

void MatchScreen::ShowUnitDetail(const UnitDataSO* unit) {
  if (panels_) panels_->PreviewUnitDetail().Show(unit);
}

void MatchScreen::ShowBuildingDetail(const BuildingDataSO* building) {
  if (panels_) panels_->BuildingDetail().Show(building);
}

Vec2 MatchScreen::FocusPixel() const {
  CameraController* cam = CameraController::Existing();
  if (!cam) return {};
  const float w = float(cam->camera.viewportWidth), h = float(cam->camera.viewportHeight);
  ui::Widget& root = const_cast<ui::Canvas&>(canvas_).Root();
  // What covers the board across its middle: the HUD's band and the card shop at the top, the
  // hand's cards at the bottom.
  auto across = [&](const ui::Widget* piece, platform::RectF& r) {
    if (!piece || !piece->IsActiveInHierarchy()) return false;
    r = piece->ScreenRect();
    return r.w > 0 && r.h > 0 && r.x < w * 0.75f && r.x + r.w > w * 0.25f;
  };
  // Without cards in hand the place they would take is kept: the hand rises about three tenths
  // of the window, and the next card bought must not cover what the camera was brought to.
  float top = 0, bottom = h * kHandRise;
  platform::RectF r;
  for (const char* name : {"TopBar", "CardHUDPanel"})
    if (across(root.FindByName(name), r) && r.y < h / 2) top = std::max(top, r.y + r.h);
  if (ui::Widget* hand = root.FindByName("HandView"))
    for (const auto& card : hand->Children())
      if (across(card.get(), r) && r.y > h / 2) bottom = std::min(bottom, r.y);
  return {w / 2, (top + bottom) / 2};
}

void MatchScreen::GlideCameraTo(Vec3 point, float zoom, float seconds) {
  CameraController* cam = CameraController::Instance();
  const float h = float(std::max(1, cam->camera.viewportHeight));
  const float z = std::clamp(zoom, cam->minZoom, cam->maxZoom);
  // At the glide's zoom a pixel is 2·zoom / height world units; the camera stands that far above
  // the point as the point is to stand below the window's middle.
  const float below = FocusPixel().y - h / 2;
  cam->SmoothMoveTo({point.x, point.y + below * 2 * z / h, point.z}, zoom, seconds);
}

V3Int MatchScreen::CellAtScreen(Vec2 pixel) const {
  CameraController* cam = CameraController::Existing();
  if (!cam || !match_) return {9999, 9999, 0};
  Vec2 w = cam->camera.ScreenToWorld(pixel);
  return MouseTool::CellAt({w.x, w.y, 0}, match_->Board().Tiles());
}

Vec2 MatchScreen::CellToScreen(V3Int cell) const {
  CameraController* cam = CameraController::Existing();
  if (!cam || !match_) return {};
  Vec3 w = match_->Board().CellCenter(cell);
  return cam->camera.WorldToScreen({w.x, w.y});
}

// ---------------------------------------------------------------------------------------------
// Automation

Json MatchScreen::ScreenState() {
  Json s;
  if (!match_) return s;
  const Selection sel = match_->Board().CurrentSelection();
  s["OperationState"] = StateName(sel.state);
  s["personOnScreen"] = PersonOnScreen();
  s["canEndTurn"] = CanEndTurn();
  s["banner"] = banner_;
  s["timeScale"] = Clock().timeScale;
  s["victoryInfluence"] = Board().VictoryInfluence();
  s["gameTime"] = Clock().time;
  Json j;
  j["cell"] = sel.cell ? CellJson(*sel.cell) : Json();
  j["unit"] = sel.unit ? CellJson(sel.unit->currentGridPos) : Json();
  j["city"] = sel.city ? CellJson(sel.city->currentV3Int) : Json();
  Json range = Json::array(), targets = Json::array(), path = Json::array();
  for (const V3Int& c : sel.movableRange) range.push_back(CellJson(c));
  for (const V3Int& c : sel.attackTargets) targets.push_back(CellJson(c));
  for (const V3Int& c : sel.path) path.push_back(CellJson(c));
  j["movableRange"] = range;
  j["attackTargets"] = targets;
  j["path"] = path;
  s["selection"] = j;
  Json panels = Json::object();
  for (auto& e : panelEntries_) panels[e.name] = e.root->active;
  s["panels"] = panels;
  if (CameraController* cam = CameraController::Existing()) {
    const Vec2 focus = FocusPixel();
    s["camera"] = {{"position", {cam->camera.position.x, cam->camera.position.y}},
                   {"zoom", cam->Zoom()},
                   {"dragging", cam->IsDragging()},
                   {"focus", {focus.x, focus.y}}};
  }
  s["views"] = boardViews_.Describe();
  if (panels_) s["panelViews"] = panels_->Describe();
  events_.describeState.Raise(s);
  return s;
}

void MatchScreen::DescribeForAutomation(Json& out) {
  if (CameraController* cam = CameraController::Existing())
    out["camera"] = {{"position", {cam->camera.position.x, cam->camera.position.y}},
                     {"zoom", cam->Zoom()}};
  if (!match_) return;
  out["OperationState"] = StateName(match_->Board().CurrentSelection().state);
  out["currentTurnPlayerID"] = match_->Board().CurrentTurnPlayerID();
  out["round"] = match_->Board().CurrentRound();
  out["gameOver"] = match_->IsOver();
}

bool MatchScreen::HandleAutomationRequest(const std::string& command,
                                          const std::vector<std::string>& args, Json& reply) {
  if (command == "cell" && args.size() >= 2) {
    V3Int cell{std::atoi(args[0].c_str()), std::atoi(args[1].c_str()), 0};
    Vec2 screen = CellToScreen(cell);
    reply["screen"] = {screen.x, screen.y};
    if (match_) {
      const Vec3 w = match_->Board().CellCenter(cell);
      reply["world"] = {std::round(w.x * 1000) / 1000, std::round(w.y * 1000) / 1000};
    }
    reply["hasTile"] = match_ && match_->Board().Tiles().HasTile(cell);
    CameraController* cam = CameraController::Existing();
    reply["onScreen"] = cam && screen.x >= 0 && screen.y >= 0 &&
                        screen.x < cam->camera.viewportWidth && screen.y < cam->camera.viewportHeight;
    return true;
  }
  if (command == "state") {
    if (!match_) return false;
    reply["dump"] = Json::parse(headless::DumpState(*match_).dump());
    reply["screen"] = ScreenState();
    return true;
  }
  // Set-up help for tests: a unit where a test needs one, and the camera over a cell.
  if (command == "summon" && args.size() >= 4 && match_) {
    const UnitDataSO* kind = DataManager::Instance()->FindUnitByName(args[1]);
    const V3Int cell{std::atoi(args[2].c_str()), std::atoi(args[3].c_str()), 0};
    OpCheck done = match_->Operations().Summon(std::atoi(args[0].c_str()), kind, cell);
    reply["ok"] = done.Allowed();
    if (!done) reply["error"] = done.reason;
    return true;
  }
  if (command == "look" && args.size() >= 2 && match_) {
    CameraController* cam = CameraController::Instance();
    const Vec3 c = match_->Board().CellCenter({std::atoi(args[0].c_str()), std::atoi(args[1].c_str()), 0});
    cam->SmoothMoveTo(c, args.size() >= 3 ? float(std::atof(args[2].c_str())) : cam->Zoom(), 0.01f);
    return true;
  }
  // Slower game time, so that a test can act in the middle of a walk or a strike however slowly
  // the machine runs (a frame adds at most a tenth of a second of real time to the game's).
  if (command == "timescale" && args.size() >= 1 && match_ && !match_->IsOver()) {
    Clock().timeScale = std::clamp(float(std::atof(args[0].c_str())), 0.05f, 1.0f);
    reply["timeScale"] = Clock().timeScale;
    return true;
  }
  if (command == "check") {
    if (!match_) return false;
    Json problems = Json::array();
    for (const std::string& p : BoardInvariants::Check(*match_)) problems.push_back(p);
    reply["problems"] = problems;
    reply["sound"] = problems.empty();
    return true;
  }
  // The panels' own requests.
  events_.automationRequest.Raise(command, args, reply);
  return reply.is_object() && reply.value("handled", false);
}

}  // namespace tx::client
