#include "client/screens/MatchScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
#include "game/headless/MatchHarness.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/TurnManager.h"
#include "game/manager/UnitActionManager.h"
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
  if (options_) {
    headless::CreateConfiguredMatchScene(*options_);
  } else {
    headless::CreateMatchScene();
    bool anyPerson = false;
    for (const auto& c : gm->playerConfigs) anyPerson |= c && !c->isAI;
    TurnManager::Instance()->continueWithoutPerson = !anyPerson;
  }
  return true;
}

void MatchScreen::AttachToRules() {
  MatchManager* mm = MatchManager::Instance();
  mm->hudView = this;
  mm->boardView = &boardViews_;
  PlayerActionManager::Instance()->unitViewFactory = &boardViews_;
  UnitActionManager* actions = UnitActionManager::Instance();
  actions->view = this;
  tx::PlayerController::Instance();
  GridMapManager::Instance();
  const void* me = &listenToken_;
  actions->OnActionCancle.AddListener(me, "MatchScreen", [this] { events_.selectionCancelled.Raise(); });
  TurnManager::resetPlayerActionEvent.AddListener(me, "MatchScreen", [this] { CloseCityDetail(); });
  EventManager::actionPlayerChangedEvent.AddListener(me, "MatchScreen",
                                                     [this](int p) { events_.turnStarted.Raise(p); });
  EventManager::roundChangedEvent.AddListener(me, "MatchScreen",
                                              [this](int r) { events_.roundChanged.Raise(r); });
}

void MatchScreen::DetachFromRules() {
  const void* me = &listenToken_;
  if (UnitActionManager* actions = UnitActionManager::Existing()) {
    actions->OnActionCancle.RemoveAllOf(me);
    if (actions->view == this) actions->view = nullptr;
  }
  TurnManager::resetPlayerActionEvent.RemoveAllOf(me);
  EventManager::actionPlayerChangedEvent.RemoveAllOf(me);
  EventManager::roundChangedEvent.RemoveAllOf(me);
  if (MatchManager* mm = MatchManager::Instance()) {
    if (mm->hudView == this) mm->hudView = nullptr;
    if (mm->boardView == &boardViews_) mm->boardView = nullptr;
  }
  if (PlayerActionManager* pa = PlayerActionManager::Existing())
    if (pa->unitViewFactory == &boardViews_) pa->unitViewFactory = nullptr;
  boardViews_.DetachAll();
}

void MatchScreen::Enter(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  started_ = SetUpMatch();
  BuildInterface();
  if (!started_) return;
  panels_ = std::make_unique<MatchPanels>(*this);
  endTurnButton_->SetAsLastSibling();
  AttachToRules();
  CameraController* cam = CameraController::Instance();
  cam->flagScaling = true;
  cam->onFlagScale = [this](float s) { boardViews_.CapitalFlagScaleControl(s); };
  for (auto& f : Factories()) f(*this);
  Log::Info("对局界面已打开");
}

void MatchScreen::Exit() {
  CloseCityDetail();
  DetachFromRules();
  panels_.reset();
  if (CameraController* cam = CameraController::Existing()) cam->onFlagScale = nullptr;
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
  // The camera's centre stays over the board, so the board never leaves the screen.
  cam->customMin = {r.minX, r.minY};
  cam->customMax = {r.maxX, r.maxY};
  cam->enableBoundary = true;
  cam->camera.position = cam->ClampToBounds({(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2});
  cam->SetZoom(5);
}

void MatchScreen::CloseCityDetail() {
  for (const auto& v : boardViews_.CityViews())
    if (v->DetailShown()) v->CityDetailHide();
  tx::PlayerController* st = tx::PlayerController::Existing();
  if (st && st->operationState == OperationState::城市细览) st->operationState = OperationState::默认;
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
  CameraController* cam = CameraController::Instance();
  // A minimised window has no size: nothing on the board moves until it comes back.
  if (w > 0 && h > 0) {
    if (!cameraPlaced_ && board_.IsSetUp()) {
      FitCamera(w, h);
      cameraPlaced_ = true;
    }
    cam->camera.viewportWidth = w;
    cam->camera.viewportHeight = h;
  }
  boardViews_.PlaceWidgets(ctx.renderer, ctx.text, cam->camera, canvas_.uiScale);
  canvas_.Frame(ctx);
  endTurnButton_->interactable = CanEndTurn();
  if (w > 0 && h > 0) {
    cam->Tick(ctx.input, ctx.pointerTaken, Name());
    pointer_.Tick(ctx.input, cam->camera, ctx.pointerTaken);
    if (GridMapManager* grid = GridMapManager::Existing()) {
      Vec2 world = cam->camera.ScreenToWorld(ctx.input.PointerPosition());
      grid->pointerWorldPosition = {world.x, world.y, 0};
    }
  }
  boardViews_.Update(ctx.renderer, Clock().time, Clock().deltaTime);
}

void MatchScreen::Draw(platform::FrameContext& ctx) {
  ctx.renderer.Clear(kBackground);
  if (started_)
    boardViews_.Draw(ctx.renderer, ctx.text, CameraController::Instance()->camera, canvas_.uiScale);
  canvas_.Draw(ctx.renderer, ctx.text);
}

// ---------------------------------------------------------------------------------------------
// MatchContext

int MatchScreen::PersonOnScreen() const {
  tx::PlayerController* st = tx::PlayerController::Existing();
  return st ? st->currentControlPlayerID : 0;
}

bool MatchScreen::CanEndTurn() const {
  if (!started_ || !board_.IsSetUp() || board_.IsGameOver()) return false;
  const PlayerBoard* acting = board_.Player(board_.CurrentTurnPlayerID());
  return acting && !acting->isAI && acting->playerID == PersonOnScreen();
}

void MatchScreen::EndTurn() {
  if (!CanEndTurn()) return;
  if (TurnManager* tm = TurnManager::Instance()) tm->EndTurn();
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

V3Int MatchScreen::CellAtScreen(Vec2 pixel) const {
  CameraController* cam = CameraController::Existing();
  if (!cam) return {9999, 9999, 0};
  Vec2 w = cam->camera.ScreenToWorld(pixel);
  return MouseTool::CellAt({w.x, w.y, 0});
}

Vec2 MatchScreen::CellToScreen(V3Int cell) const {
  CameraController* cam = CameraController::Existing();
  Vec3 w = board_.CellCenter(cell);
  return cam ? cam->camera.WorldToScreen({w.x, w.y}) : Vec2{};
}

// ---------------------------------------------------------------------------------------------
// IHUDView: the HUD's panels hear these as events.

void MatchScreen::InitHUD() { events_.hudInit.Raise(); }
void MatchScreen::UpdateActionPlayerText() { events_.actionPlayerText.Raise(); }
void MatchScreen::ShowPlayerInfo(int playerID) { events_.playerInfo.Raise(playerID); }
void MatchScreen::UpdateResourceText(int playerID) { events_.resourceText.Raise(playerID); }
void MatchScreen::UpdateBuffView() { events_.buffView.Raise(); }
void MatchScreen::ShowPlayerDieEffect(int playerID) { events_.playerDied.Raise(playerID); }

void MatchScreen::ShowTurnBanner(const std::string& text) {
  banner_ = text;
  events_.turnBanner.Raise(text);
}

void MatchScreen::HideTurnBanner() {
  banner_.clear();
  events_.turnBannerHidden.Raise();
}

void MatchScreen::HideTurnPanels() {
  for (auto& e : panelEntries_)
    if (e.options.hideAtTurnEnd && e.root->active) {
      if (e.panel) e.panel->Hide();
      else e.root->active = false;
    }
  // A computer player's banner stays until the end of its turn.
  HideTurnBanner();
  events_.turnPanelsHidden.Raise();
}

void MatchScreen::ShowMatchEnd() {
  CloseCityDetail();
  events_.matchEnded.Raise();
}

void MatchScreen::MoveCamera(Vec3 target, float zoom, float seconds) {
  CameraController::Instance()->SmoothMoveTo(target, zoom, seconds);
}

void MatchScreen::ShowPlayerHandCards(int playerID) { events_.handCards.Raise(playerID); }

// ---------------------------------------------------------------------------------------------
// IUnitActionView

void MatchScreen::ClearOverlay() { boardViews_.ClearOverlay(); }
void MatchScreen::SetMoveMarker(V3Int cell) { boardViews_.SetMoveMarker(cell); }
void MatchScreen::ShowSelectedCellMarker(Vec3 p) { boardViews_.ShowSelectedCellMarker(p); }
void MatchScreen::HideSelectedCellMarker() { boardViews_.HideSelectedCellMarker(); }
void MatchScreen::SetPathLine(const std::vector<Vec3>& points) { boardViews_.SetPathLine(points); }
void MatchScreen::ShowAttackLine(Vec3 from, Vec3 to) { boardViews_.ShowAttackLine(from, to); }
void MatchScreen::ShowCityAttackMarker(V3Int cell, bool shown) {
  boardViews_.ShowCityAttackMarker(cell, shown);
}
void MatchScreen::ShowUnitOperationPanel(Unit&) {
  if (panels_) panels_->UnitOperation().Show(PersonOnScreen());
}
void MatchScreen::HideUnitOperationPanel() {
  if (panels_) panels_->UnitOperation().Hide();
}
void MatchScreen::ShowUnitDetailPanel(Unit& unit) {
  if (panels_) panels_->UnitDetail().Show(unit);
}
void MatchScreen::ShowTerritoryDetailPanel(int playerID) {
  if (panels_) panels_->TerritoryDetail().Show(playerID);
}
bool MatchScreen::IsTerritoryDetailPanelShown() const {
  return panels_ && panels_->TerritoryDetail().Shown();
}
void MatchScreen::HideTerritoryDetailPanel() {
  if (panels_) panels_->TerritoryDetail().Hide();
}

// ---------------------------------------------------------------------------------------------
// Automation

Json MatchScreen::ScreenState() {
  Json s;
  tx::PlayerController* st = tx::PlayerController::Existing();
  s["OperationState"] = st ? StateName(st->operationState) : "";
  s["personOnScreen"] = PersonOnScreen();
  s["canEndTurn"] = CanEndTurn();
  s["banner"] = banner_;
  s["timeScale"] = Clock().timeScale;
  s["victoryInfluence"] = board_.VictoryInfluence();
  Json sel;
  if (UnitActionManager* a = UnitActionManager::Existing()) {
    GridMapManager* map = GridMapManager::Existing();
    sel["cell"] = a->selectedTerritory && map ? CellJson(map->GetVector3Int(a->selectedTerritory)) : Json();
    sel["unit"] = a->selectedUnit ? CellJson(a->selectedUnit->currentGridPos) : Json();
    sel["city"] = a->selectedCity ? CellJson(a->selectedCity->currentV3Int) : Json();
    Json range = Json::array(), targets = Json::array(), path = Json::array();
    for (const V3Int& c : a->currentMovableRange) range.push_back(CellJson(c));
    for (const V3Int& c : a->canAttackTargets) targets.push_back(CellJson(c));
    for (const V3Int& c : a->currentPath) path.push_back(CellJson(c));
    sel["movableRange"] = range;
    sel["attackTargets"] = targets;
    sel["path"] = path;
  }
  s["selection"] = sel;
  Json panels = Json::object();
  for (auto& e : panelEntries_) panels[e.name] = e.root->active;
  s["panels"] = panels;
  if (CameraController* cam = CameraController::Existing()) {
    s["camera"] = {{"position", {cam->camera.position.x, cam->camera.position.y}},
                   {"zoom", cam->Zoom()},
                   {"dragging", cam->IsDragging()}};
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
  tx::PlayerController* st = tx::PlayerController::Existing();
  out["OperationState"] = st ? StateName(st->operationState) : "";
  out["currentTurnPlayerID"] = board_.CurrentTurnPlayerID();
  out["round"] = board_.Round();
  out["gameOver"] = board_.IsGameOver();
}

bool MatchScreen::HandleAutomationRequest(const std::string& command,
                                          const std::vector<std::string>& args, Json& reply) {
  if (command == "cell" && args.size() >= 2) {
    V3Int cell{std::atoi(args[0].c_str()), std::atoi(args[1].c_str()), 0};
    Vec2 screen = CellToScreen(cell);
    reply["screen"] = {screen.x, screen.y};
    GridMapManager* map = GridMapManager::Existing();
    reply["hasTile"] = map && map->territoryTilemap.HasTile(cell);
    CameraController* cam = CameraController::Existing();
    reply["onScreen"] = cam && screen.x >= 0 && screen.y >= 0 &&
                        screen.x < cam->camera.viewportWidth && screen.y < cam->camera.viewportHeight;
    return true;
  }
  if (command == "state") {
    reply["dump"] = board_.Dump();
    reply["screen"] = ScreenState();
    return true;
  }
  if (command == "check") {
    Json problems = Json::array();
    for (const std::string& p : BoardInvariants::Check()) problems.push_back(p);
    reply["problems"] = problems;
    reply["sound"] = problems.empty();
    return true;
  }
  return false;
}

}  // namespace tx::client
