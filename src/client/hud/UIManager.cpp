#include "client/hud/UIManager.h"

#include "client/CameraController.h"
#include "client/hud/HudBoard.h"
#include "core/runtime.h"
#include "game/match/Match.h"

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

}  // namespace

void UIManager::Build(ui::Widget& root, Match& match, Host host) {
  host_ = std::move(host);
  match_ = &match;
  board_ = std::make_unique<HudBoard>(match);
  if (!host_.moveCamera)
    host_.moveCamera = [](Vec3 target, float zoom, float seconds) {
      CameraController::Instance()->SmoothMoveTo(target, zoom, seconds);
    };
  layers_.clear();
  const char* names[] = {"Layer/Hud", "Layer/Board", "Layer/Panels", "Layer/Messages", "Layer/End"};
  for (const char* n : names) {
    auto* layer = root.Add<ui::Widget>();
    layer->name = n;
    layer->Stretch();
    layer->raycastTarget = false;
    layers_.push_back(layer);
  }
  hudPanel = layers_[int(Layer::Hud)]->Add<HUDPanel>(*board_);
  hudRef_ = ui::WidgetRef(hudPanel);
  hudPanel->onInfluenceLog = [this] { ToggleInfluenceLog(); };
  hudPanel->onFunction = [this] { ShowFunctionPanel(); };
  hudPanel->onHelp = [this] { ShowInstructions(); };
  hudPanel->onSkillTree = [this] { ShowSkillTree(); };
  hudPanel->onResidentCards = [this] { ShowResidentCards(); };
  hudPanel->onResourceTextUpdated = [this](int playerID) {
    if (updateRollCardPrice) updateRollCardPrice(playerID);
  };
  hudPanel->glideToCell = [this](V3Int cell) {
    host_.moveCamera(board_->CellWorldCenter(cell), kListZoom, kListGlideSeconds);
  };

  ui::Widget* panels = layers_[int(Layer::Panels)];
  influenceLogPanel = panels->Add<InfluenceLogPanel>(*board_);
  instructionsPanel = panels->Add<InstructionsPanel>();
  matchSceneFunctionPanel = panels->Add<MatchSceneFunctionPanel>();
  matchSceneFunctionPanel->loadScreen = host_.loadScreen;
  matchSceneFunctionPanel->quitGame = host_.quitGame;
  ui::Widget* messages = layers_[int(Layer::Messages)];
  turnEndPopPanel = messages->Add<TurnEndPopPanel>();
  useCardPopPanel = messages->Add<UseCardPopPanel>();
  matchEndPanel = layers_[int(Layer::End)]->Add<MatchEndPanel>(*board_);
  matchEndPanel->loadScreen = host_.loadScreen;
  Subscribe(match.Events());
}

void UIManager::Subscribe(MatchEvents& ev) {
  ev.matchSetUp.AddListener(this, "InitHUD", [this](const MatchSetUp&) { OnMatchSetUp(); });
  ev.turnBegan.AddListener(this, "UpdateActionPlayerText", [this](const TurnBegan& e) { OnTurnBegan(e); });
  ev.playerResourcesChanged.AddListener(this, "UpdateResourceText", [this](const PlayerResourcesChanged& e) {
    if (Alive()) hudPanel->UpdateResourceText(e.playerID);
  });
  ev.playerInfoChanged.AddListener(this, "ShowPlayerInfo", [this](const PlayerInfoChanged& e) {
    if (Alive()) hudPanel->ShowPlayerInfo(e.playerID);
  });
  ev.effectApplied.AddListener(this, "UpdateBuffView", [this](const EffectApplied& e) {
    if (Alive() && e.playerID == board_->ControlPlayerID()) hudPanel->UpdateBuffView();
  });
  ev.effectExpired.AddListener(this, "UpdateBuffView", [this](const EffectExpired& e) {
    if (Alive() && e.playerID == board_->ControlPlayerID()) hudPanel->UpdateBuffView();
  });
  ev.playerDefeated.AddListener(this, "ShowPlayerDieEffect", [this](const PlayerDefeated& e) {
    if (Alive()) hudPanel->ShowPlayerDieEffect(e.playerID);
  });
  ev.turnAnnounced.AddListener(this, "ShowTurnBanner", [this](const TurnAnnounced& e) { OnTurnAnnounced(e); });
  ev.turnAnnouncementEnded.AddListener(this, "HideTurnBanner",
                                       [this](const TurnAnnouncementEnded& e) { OnTurnAnnouncementEnded(e); });
  ev.turnEnded.AddListener(this, "HideTurnPanels", [this](const TurnEnded& e) { OnTurnEnded(e); });
  ev.matchEnded.AddListener(this, "ShowMatchEnd", [this](const MatchEnded& e) { OnMatchEnded(e); });
  ev.cardCostWarning.AddListener(this, "UseCardPop", [this](const CardCostWarning& e) {
    if (Alive()) useCardPopPanel->Show(e.text);
  });
}

ui::Widget* UIManager::GetLayer(Layer layer) const {
  size_t i = size_t(layer);
  return i < layers_.size() ? layers_[i] : nullptr;
}

void UIManager::Start() {
  if (!Alive()) return;
  for (IBasePanel* p : {skillTreeUI, residentCardPoolPanel})
    if (p) p->Hide();
  if (matchEndPanel) matchEndPanel->active = false;
  if (influenceLogPanel) influenceLogPanel->Hide();
  if (turnEndPopPanel) turnEndPopPanel->Hide();
  if (useCardPopPanel) useCardPopPanel->Hide();
  if (territoryDetail) territoryDetail->active = false;
  if (unitOperationPanel) unitOperationPanel->active = false;
  if (matchSceneFunctionPanel) matchSceneFunctionPanel->Hide();
  if (instructionsPanel) instructionsPanel->active = false;
  hudPanel->active = true;
  if (cardHUDPanel) cardHUDPanel->active = true;
}

void UIManager::OnDestroy() {
  // The match outlives its screen objects only until its own scene closes; stop listening now.
  if (match_) match_->Events().RemoveAllOf(this);
  match_ = nullptr;
}

void UIManager::ToggleInfluenceLog() {
  if (!Alive()) return;
  if (influenceLogPanel->IsShown()) influenceLogPanel->Hide();
  else influenceLogPanel->Show(board_->ControlPlayerID());
}

void UIManager::ShowFunctionPanel() {
  if (Alive()) matchSceneFunctionPanel->Show();
}

void UIManager::ShowInstructions() {
  if (Alive()) instructionsPanel->Show();
}

void UIManager::ShowSkillTree() {
  if (Alive() && skillTreeUI) skillTreeUI->Show(board_->ControlPlayerID());
}

void UIManager::ShowResidentCards() {
  if (Alive() && residentCardPoolPanel) residentCardPoolPanel->Show(board_->ControlPlayerID());
}

void UIManager::OnMatchSetUp() {
  if (!Alive()) return;
  // The card panels may have registered since the HUD was built.
  hudPanel->skillTreeButton->interactable = skillTreeUI != nullptr;
  hudPanel->permanentCardButton->interactable = residentCardPoolPanel != nullptr;
  hudPanel->InitHUD();
}

void UIManager::OnTurnBegan(const TurnBegan&) {
  if (Alive()) hudPanel->UpdateActionPlayerText();
}

void UIManager::OnTurnAnnounced(const TurnAnnounced& e) {
  if (!Alive()) return;
  announcedPlayerID_ = e.playerID;
  turnEndPopPanel->UpdatePanel(e.text);
  turnEndPopPanel->Show();
}

void UIManager::OnTurnAnnouncementEnded(const TurnAnnouncementEnded& e) {
  if (!Alive()) return;
  // A person who ends the turn within two seconds leaves the end of that banner behind: it must
  // not take down the banner of whoever acts next (nor the same person's next one).
  if (e.playerID != announcedPlayerID_) return;
  if (Clock().time - turnEndPopPanel->shownAt < kPersonBannerSeconds - 1e-3) return;
  turnEndPopPanel->Hide();
}

void UIManager::OnTurnEnded(const TurnEnded&) {
  if (!Alive()) return;
  if (skillTreeUI) skillTreeUI->Hide();
  matchEndPanel->active = false;
  influenceLogPanel->Hide();
  turnEndPopPanel->Hide();
  if (territoryDetail) territoryDetail->active = false;
  if (unitOperationPanel) unitOperationPanel->active = false;
  if (residentCardPoolPanel) residentCardPoolPanel->Hide();
  matchSceneFunctionPanel->Hide();
}

void UIManager::OnMatchEnded(const MatchEnded& e) {
  if (!Alive()) return;
  matchEndPanel->Generate(e.ranking, e.reason);
  hudPanel->UpdateEndTurnButton();
}

std::vector<std::string> UIManager::OpenPanels() const {
  std::vector<std::string> out;
  if (!Alive()) return out;
  auto add = [&out](const ui::Widget* w, const char* name) {
    if (w && w->active) out.push_back(name);
  };
  add(hudPanel, "HUDPanel");
  add(hudPanel->cityList, "CityList");
  add(hudPanel->unitList, "UnitList");
  add(influenceLogPanel, "InfluenceLogPanel");
  add(instructionsPanel, "InstructionsPanel");
  add(matchSceneFunctionPanel, "MatchSceneFunctionPanel");
  add(turnEndPopPanel, "TurnEndPopPanel");
  add(useCardPopPanel, "UseCardPopPanel");
  add(matchEndPanel, "MatchEndPanel");
  add(territoryDetail, "TerritoryDetail");
  add(unitOperationPanel, "UnitOperationPanel");
  if (skillTreeUI && skillTreeUI->IsShown()) out.push_back("SkillTreePanel");
  if (residentCardPoolPanel && residentCardPoolPanel->IsShown()) out.push_back("ResidentCardPoolPanel");
  return out;
}

void UIManager::DescribeState(Json& out) const {
  if (!Alive()) return;
  const HUDPanel& h = *hudPanel;
  Json hud;
  hud["controlPlayerID"] = board_->ControlPlayerID();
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
  for (const PlayerBuffView* b : h.buffViews)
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
  out["hud"] = hud;
  out["openPanels"] = OpenPanels();
  Json log;
  log["tab"] = influenceLogPanel->RankingTabShown() ? "ranking" : "log";
  log["playerID"] = influenceLogPanel->shownPlayerID;
  Json ranking = Json::array();
  for (const RankingItem* r : influenceLogPanel->rankingItems) ranking.push_back(r->playerID);
  log["ranking"] = ranking;
  log["text"] = influenceLogPanel->logText->text;
  out["influenceLog"] = log;
  out["turnBanner"] = turnEndPopPanel->active ? Json(turnEndPopPanel->contentText->text) : Json();
  out["useCardPop"] = useCardPopPanel->active ? Json(useCardPopPanel->contentText->text) : Json();
  Json fn;
  fn["page"] = matchSceneFunctionPanel->ConfirmPageShown() ? "confirm" : "first";
  fn["mode"] = int(matchSceneFunctionPanel->matchSceneFunctionType);
  fn["tip"] = matchSceneFunctionPanel->tipText->text;
  out["functionPanel"] = fn;
  Json end = Json::array();
  for (const RankingItem* r : matchEndPanel->rankingItems) end.push_back(r->playerID);
  out["matchEnd"] = end;
}

}  // namespace tx::client
