#include "client/hud/UIManager.h"

#include <SDL.h>

#include "client/CameraController.h"
#include "core/runtime.h"
#include "game/manager/ScoringManager.h"
#include "game/match/Match.h"
#include "platform/Input.h"
#include "ui/Canvas.h"

namespace tx::client {

using namespace hud;

namespace {

// A person's banner lasts this long; a hide that comes sooner after the latest banner belongs
// to an older one.
constexpr double kPersonBannerSeconds = 2.0;
constexpr float kListZoom = 5.0f;
constexpr float kListGlideSeconds = 0.5f;

Json CellArray(const std::vector<V3Int>& cells) {
  Json a = Json::array();
  for (const V3Int& c : cells) a.push_back({c.x, c.y});
  return a;
}

ui::Widget* AddLayer(ui::Widget& parent, const char* name) {
  auto* layer = parent.Add<ui::Widget>();
  layer->name = name;
  layer->Stretch();
  layer->raycastTarget = false;
  return layer;
}

}  // namespace

UIManager* UIManager::Attach(MatchContext& context, Host host) {
  ui::Widget& layer = context.PanelLayer();
  // The screen's own first end-turn control gives way to the HUD's.
  if (ui::Widget* first = layer.FindByName("EndTurnButton")) {
    first->active = false;
    first->name.clear();
  }
  auto* ui = layer.Add<UIManager>(context, std::move(host));
  // The HUD lies under every other panel of the screen.
  ui->SetAsFirstSibling();
  ui->RegisterPanels();
  return ui;
}

UIManager::UIManager(MatchContext& context, Host host)
    : context_(context), host_(std::move(host)), board_(context) {
  name = "UIManager";
  Stretch();
  raycastTarget = false;
  if (!host_.moveCamera)
    host_.moveCamera = [this](Vec3 target, float zoom, float seconds) {
      context_.Camera().SmoothMoveTo(target, zoom, seconds);
    };
  hudPanel = Add<HUDPanel>(board_);
  hudPanel->onInfluenceLog = [this] { ToggleInfluenceLog(); };
  hudPanel->onFunction = [this] { ShowFunctionPanel(); };
  hudPanel->onHelp = [this] { ShowInstructions(); };
  hudPanel->onSkillTree = [this] { ShowSkillTree(); };
  hudPanel->onResidentCards = [this] { ShowResidentCards(); };
  hudPanel->glideToCell = [this](V3Int cell) {
    host_.moveCamera(board_.CellWorldCenter(cell), kListZoom, kListGlideSeconds);
  };

  ui::Widget& parent = context.PanelLayer();
  ui::Widget* panels = AddLayer(parent, "HudPanels");
  influenceLogPanel = panels->Add<InfluenceLogPanel>(board_);
  instructionsPanel = panels->Add<InstructionsPanel>();
  matchSceneFunctionPanel = panels->Add<MatchSceneFunctionPanel>();
  matchSceneFunctionPanel->loadScreen = host_.loadScreen;
  matchSceneFunctionPanel->quitGame = host_.quitGame;
  ui::Widget* messages = AddLayer(parent, "HudMessages");
  turnEndPopPanel = messages->Add<TurnEndPopPanel>();
  useCardPopPanel = messages->Add<UseCardPopPanel>();
  useCardPopPanel->bringToFront = [this] { Raise(messagesLayer_.Get()); };
  ui::Widget* end = AddLayer(parent, "HudEnd");
  matchEndPanel = end->Add<MatchEndPanel>(board_);
  matchEndPanel->loadScreen = host_.loadScreen;
  panelsLayer_ = ui::WidgetRef(panels);
  messagesLayer_ = ui::WidgetRef(messages);
  endLayer_ = ui::WidgetRef(end);
  Subscribe();
}

// The other layers are the panel layer's children like this one and go with the screen's canvas.
UIManager::~UIManager() {
  MatchEvents& ev = context_.Events();
  ev.hudInit.RemoveAllOf(this);
  ev.actionPlayerText.RemoveAllOf(this);
  ev.playerInfo.RemoveAllOf(this);
  ev.resourceText.RemoveAllOf(this);
  ev.buffView.RemoveAllOf(this);
  ev.playerDied.RemoveAllOf(this);
  ev.turnBanner.RemoveAllOf(this);
  ev.turnBannerHidden.RemoveAllOf(this);
  ev.turnPanelsHidden.RemoveAllOf(this);
  ev.describeState.RemoveAllOf(this);
}

void UIManager::RegisterPanels() {
  PanelOptions hud;
  hud.shownAtStart = true;
  hud.hideAtTurnEnd = false;
  context_.RegisterPanel(kHud, hudPanel, hud);
  context_.RegisterPanel(kInfluenceLog, influenceLogPanel, {}, influenceLogPanel);
  context_.RegisterPanel(kFunction, matchSceneFunctionPanel, {}, matchSceneFunctionPanel);
  context_.RegisterPanel(kMatchEnd, matchEndPanel);
  PanelOptions lasting;
  lasting.hideAtTurnEnd = false;
  context_.RegisterPanel(kInstructions, instructionsPanel, lasting);
  context_.RegisterPanel(kUseCardPop, useCardPopPanel, lasting);
  // The banner of a computer player stays until its turn is over; the HUD takes it down then.
  context_.RegisterPanel(kTurnBanner, turnEndPopPanel, lasting);
}

void UIManager::Subscribe() {
  MatchEvents& ev = context_.Events();
  ev.hudInit.AddListener(this, "InitHUD", [this] { OnHudInit(); });
  ev.actionPlayerText.AddListener(this, "UpdateActionPlayerText", [this] { hudPanel->UpdateActionPlayerText(); });
  ev.playerInfo.AddListener(this, "ShowPlayerInfo", [this](int p) { hudPanel->ShowPlayerInfo(p); });
  ev.resourceText.AddListener(this, "UpdateResourceText", [this](int p) { hudPanel->UpdateResourceText(p); });
  ev.buffView.AddListener(this, "UpdateBuffView", [this] { hudPanel->UpdateBuffView(); });
  ev.playerDied.AddListener(this, "ShowPlayerDieEffect", [this](int p) { hudPanel->ShowPlayerDieEffect(p); });
  ev.turnBanner.AddListener(this, "ShowTurnBanner", [this](const std::string& t) { OnTurnBanner(t); });
  ev.turnBannerHidden.AddListener(this, "HideTurnBanner", [this] { OnTurnBannerHidden(); });
  ev.turnPanelsHidden.AddListener(this, "HideTurnPanels", [this] { OnTurnPanelsHidden(); });
  // What the screen does not pass on comes from the match itself: the end with its ranking and
  // reason, and the card warning. The match goes before the HUD's widgets when the screen
  // closes, so these listeners check that the HUD is still there and are never removed by it.
  tx::MatchEvents& facts = context_.GetMatch().Events();
  ui::WidgetRef self(this);
  facts.matchEnded.AddListener(this, "ShowMatchEnd", [this, self](const MatchEnded& e) {
    if (self) OnMatchEnded(e.ranking, e.reason);
  });
  facts.cardCostWarning.AddListener(this, "UseCardPop", [this, self](const CardCostWarning& e) {
    if (self) useCardPopPanel->Show(e.text);
  });
  ev.describeState.AddListener(this, "HUD", [this](Json& s) { DescribeState(s); });
}

void UIManager::Update(ui::UpdateContext& ctx) {
  // Not while a text field has the keys, nor once the match is over.
  if (!ctx.input.KeyDown(SDLK_s) || ctx.canvas.Focused() || board_.IsGameOver()) return;
  context_.GetMatch().Scoring().DebugScore();
}

void UIManager::Raise(ui::Widget* layer) {
  // Over whatever panels were added since. An open pop-up panel stays over the messages (a turn
  // banner must not cover the menu), and the end of the match is over everything.
  if (layer) layer->SetAsLastSibling();
  const bool popupOpen = influenceLogPanel->active || instructionsPanel->active ||
                         matchSceneFunctionPanel->active;
  if (ui::Widget* p = panelsLayer_.Get(); p && popupOpen && layer != p) p->SetAsLastSibling();
  if (ui::Widget* e = endLayer_.Get()) e->SetAsLastSibling();
}

void UIManager::ToggleInfluenceLog() {
  if (influenceLogPanel->IsShown()) {
    influenceLogPanel->Hide();
    return;
  }
  Raise(panelsLayer_.Get());
  influenceLogPanel->Show(board_.ControlPlayerID());
}

void UIManager::ShowFunctionPanel() {
  Raise(panelsLayer_.Get());
  matchSceneFunctionPanel->Show();
}

void UIManager::ShowInstructions() {
  Raise(panelsLayer_.Get());
  instructionsPanel->Show();
}

void UIManager::ShowSkillTree() {
  if (context_.FindPanel(kSkillTree)) context_.ShowPanel(kSkillTree);
}

void UIManager::ShowResidentCards() {
  if (context_.FindPanel(kResidentCards)) context_.ShowPanel(kResidentCards);
}

void UIManager::OnHudInit() {
  // The card panels registered themselves by now (the match sets itself up after a frame).
  hudPanel->skillTreeButton->interactable = context_.FindPanel(kSkillTree) != nullptr;
  hudPanel->permanentCardButton->interactable = context_.FindPanel(kResidentCards) != nullptr;
  hudPanel->InitHUD();
}

void UIManager::OnTurnBanner(const std::string& text) {
  Raise(messagesLayer_.Get());
  turnEndPopPanel->UpdatePanel(text);
  turnEndPopPanel->Show();
}

void UIManager::OnTurnBannerHidden() {
  // A person who ends the turn within two seconds leaves the end of that banner behind: it must
  // not take down the banner of whoever acts next. The end of a turn takes banners down itself.
  if (Clock().time - turnEndPopPanel->shownAt < kPersonBannerSeconds - 1e-3) return;
  turnEndPopPanel->Hide();
}

void UIManager::OnTurnPanelsHidden() {
  turnEndPopPanel->Hide();
  hudPanel->UpdateEndTurnButton();
}

void UIManager::OnMatchEnded(const std::vector<int>& ranking, const std::string& reason) {
  Raise(endLayer_.Get());
  // Game time stands still from here: a banner would never be taken down.
  turnEndPopPanel->Hide();
  matchEndPanel->Generate(ranking, reason);
  hudPanel->UpdateEndTurnButton();
}

std::vector<std::string> UIManager::OpenPanels() const {
  std::vector<std::string> out;
  auto add = [&out](const ui::Widget* w, const char* name) {
    if (w && w->IsActiveInHierarchy()) out.push_back(name);
  };
  add(hudPanel, kHud);
  add(hudPanel->cityList, "CityList");
  add(hudPanel->unitList, "UnitList");
  add(influenceLogPanel, kInfluenceLog);
  add(instructionsPanel, kInstructions);
  add(matchSceneFunctionPanel, kFunction);
  add(turnEndPopPanel, kTurnBanner);
  add(useCardPopPanel, kUseCardPop);
  add(matchEndPanel, kMatchEnd);
  return out;
}

void UIManager::DescribeState(Json& out) const {
  const HUDPanel& h = *hudPanel;
  Json hud;
  hud["controlPlayerID"] = board_.ControlPlayerID();
  hud["round"] = h.roundText->text;
  hud["money"] = h.moneyText->text;
  hud["moneySpeed"] = h.moneySpeedText->text;
  hud["cities"] = h.cityCountText->text;
  hud["units"] = h.unitCountText->text;
  hud["influence"] = h.influenceText->text;
  hud["influenceFill"] = h.influenceBar->fillAmount;
  hud["stage"] = h.stageText->text;
  hud["endTurnEnabled"] = h.endTurnButton->interactable;
  Json buffs = Json::array();
  for (const hud::PlayerBuffView* b : h.buffViews)
    buffs.push_back({{"label", b->label->text}, {"effectName", b->buff.effectName}, {"tipShown", b->tip->active}});
  hud["buffs"] = buffs;
  Json heads = Json::array();
  for (const LeaderHeadView* head : h.leaderHeads)
    heads.push_back({{"playerID", head->thisBoardPlayerID},
                     {"scale", head->scale.x},
                     {"control", head->controlMarker->active},
                     {"acting", head->actingMarker->active},
                     {"dead", head->deathMarker->active}});
  hud["leaderHeads"] = heads;
  hud["cityList"] = CellArray(h.cityListCells);
  hud["unitList"] = CellArray(h.unitListCells);
  hud["openPanels"] = OpenPanels();
  Json log;
  log["tab"] = influenceLogPanel->RankingTabShown() ? "ranking" : "log";
  log["playerID"] = influenceLogPanel->shownPlayerID;
  Json ranking = Json::array();
  for (const RankingItem* r : influenceLogPanel->rankingItems) ranking.push_back(r->playerID);
  log["ranking"] = ranking;
  log["text"] = influenceLogPanel->logText->text;
  hud["influenceLog"] = log;
  hud["turnBanner"] = turnEndPopPanel->active ? Json(turnEndPopPanel->contentText->text) : Json();
  hud["useCardPop"] = useCardPopPanel->active ? Json(useCardPopPanel->contentText->text) : Json();
  Json fn;
  fn["page"] = matchSceneFunctionPanel->ConfirmPageShown() ? "confirm" : "first";
  fn["mode"] = int(matchSceneFunctionPanel->matchSceneFunctionType);
  fn["tip"] = matchSceneFunctionPanel->tipText->text;
  hud["functionPanel"] = fn;
  Json end = Json::array();
  for (const RankingItem* r : matchEndPanel->rankingItems) end.push_back(r->playerID);
  hud["matchEnd"] = end;
  hud["matchEndResult"] = matchEndPanel->resultText->text;
  out["hud"] = hud;
}

}  // namespace tx::client
