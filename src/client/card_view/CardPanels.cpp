#include "client/card_view/CardPanels.h"

#include "client/card_view/CardHUDPanel.h"
#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/CardHoverView.h"
#include "client/card_view/HandCardView.h"
#include "client/card_view/InteractManager.h"
#include "client/card_view/ResidentCardPoolPanel.h"
#include "client/board_view/BoardViewManager.h"
#include "client/hud/PopPanels.h"
#include "client/hud/UIManager.h"
#include "client/panels/skill_tree/SkillTreeUIPanel.h"
#include "client/screens/MatchContext.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "ui/Canvas.h"

namespace tx::client {

// The screen's panel contract over the two panels that show a player's data.
struct CardPanels::Adapters {
  struct Resident : IBasePanel {
    ResidentCardPoolPanel* panel = nullptr;
    void Show(int p) override { panel->Show(p); }
    void Hide() override { panel->Hide(); }
    void UpdatePanel(int p) override { panel->UpdatePanel(p); }
  } resident;
  struct Tree : IBasePanel {
    SkillTreeUIPanel* panel = nullptr;
    void Show(int p) override { panel->Show(p); }
    void Hide() override { panel->Hide(); }
    void UpdatePanel(int p) override { panel->UpdatePanel(p); }
  } tree;
};

CardPanels* CardPanels::Attach(MatchContext& context) {
  // Under the HUD, whose lists and tips drop over the roll row.
  auto* panels = context.PanelLayer().Add<CardPanels>(context);
  panels->SetAsFirstSibling();
  panels->Build();
  return panels;
}

CardPanels::CardPanels(MatchContext& context)
    : context_(context), adapters_(std::make_unique<Adapters>()) {
  name = "CardPanels";
  raycastTarget = false;
  Stretch();
}

CardPanels::~CardPanels() {
  context_.Events().describeState.RemoveAllOf(this);
  context_.Events().turnPanelsHidden.RemoveAllOf(this);
  context_.Events().resourceText.RemoveAllOf(this);
  context_.Events().automationRequest.RemoveAllOf(this);
  // Every card widget refers to the layer: they go first, wherever they stand.
  for (ui::WidgetRef& ref : elsewhere_)
    if (ui::Widget* w = ref.Get())
      if (ui::Widget* parent = w->Parent()) parent->RemoveChild(w);
  ClearChildren();
  layer_.reset();
  rules_.reset();
}

void CardPanels::Build() {
  rules_ = std::make_unique<CardRules>(context_.GetMatch());
  CardViewHooks hooks;
  MatchContext* ctx = &context_;
  hooks.cellAtScreen = [ctx](Vec2 p) -> std::optional<V3Int> { return ctx->CellAtScreen(p); };
  hooks.cellToScreen = [ctx](V3Int c) { return ctx->CellToScreen(c); };
  hooks.showTargetEffects = [ctx](const V3IntSet& cells) { ctx->BoardViews().ShowTargetEffects(cells.Cells()); };
  hooks.clearTargetEffects = [ctx] { ctx->BoardViews().ClearTargetEffects(); };
  hooks.showUnitDetailPanel = [ctx](const UnitDataSO* u) { ctx->ShowUnitDetail(u); };
  hooks.showBuildingDetailPanel = [ctx](const BuildingDataSO* b) { ctx->ShowBuildingDetail(b); };
  // The card warning is the HUD's panel.
  hooks.showUseCardPop = [ctx](const std::string& text) {
    if (auto* pop = dynamic_cast<UseCardPopPanel*>(ctx->FindPanel(UIManager::kUseCardPop))) pop->Show(text);
  };
  layer_ = std::make_unique<CardLayer>(context_.Canvas(), *rules_, hooks);
  // The card pools' panel and the skill tree stand over the HUD; the detail views and the arrow
  // over everything.
  auto* popups = context_.PanelLayer().Add<ui::Widget>();
  popups->name = "CardPopups";
  popups->raycastTarget = false;
  popups->Stretch();
  elsewhere_.emplace_back(popups);
  ui::Widget& top = context_.Canvas().Overlay();
  const size_t before = top.Children().size();
  layer_->Build(*this, *popups, top);
  for (size_t i = before; i < top.Children().size(); ++i) elsewhere_.emplace_back(top.Children()[i].get());
  skillTree = popups->Add<SkillTreeUIPanel>(*rules_);

  PanelOptions always;
  always.shownAtStart = true;
  always.hideAtTurnEnd = false;
  context_.RegisterPanel(kCardHud, layer_->cardHUDPanel, always);
  adapters_->resident.panel = layer_->residentCardPoolPanel;
  adapters_->tree.panel = skillTree;
  context_.RegisterPanel(kResidentCards, layer_->residentCardPoolPanel, {}, &adapters_->resident);
  context_.RegisterPanel(kSkillTree, skillTree, {}, &adapters_->tree);
  context_.Events().turnPanelsHidden.AddListener(this, "CardPanels", [this] {
    // A finished turn closes the detail views too and puts a selected card down.
    layer_->Interact().HideCardViews();
    if (HandCardView::currentlyHoveredCard) HandCardView::currentlyHoveredCard->CancelHover();
  });
  context_.Events().describeState.AddListener(this, "CardPanels", [this](Json& s) { Describe(s); });
  context_.Events().automationRequest.AddListener(
      this, "CardPanels",
      [this](const std::string& c, const std::vector<std::string>& a, Json& r) { SetUpForTest(c, a, r); });
  // The re-roll price follows the resource line.
  context_.Events().resourceText.AddListener(
      this, "UpdateRollCardCostText", [this](int p) { layer_->cardHUDPanel->UpdateRollCardCostText(p); });
}

// Set-up help for end-to-end tests (only with --e2e-dir): a card in the hand or the resident
// pool of the person on screen, the person's money, a city's stock. They write the board the
// way the scenario runner's "giveCard" and "set" commands do.
void CardPanels::SetUpForTest(const std::string& command, const std::vector<std::string>& args,
                              Json& reply) {
  Match& match = context_.GetMatch();
  const int person = context_.PersonOnScreen();
  PlayerBoard* board = match.Players().GetBoard(person);
  auto number = [](const std::string& s, long& out) {
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0' && out >= -1000000 && out <= 1000000;
  };
  auto card = [&](size_t at) -> const CardDataSO* {
    std::string name;
    for (size_t i = at; i < args.size(); ++i) name += (i > at ? " " : "") + args[i];
    return DataManager::Instance()->FindCardByName(name);
  };
  if (command == "giveCard" || command == "giveResidentCard") {
    const CardDataSO* c = card(0);
    if (!board || !c) {
      reply["handled"] = true;
      reply["ok"] = false;
      return;
    }
    if (command == "giveCard") match.Cards().AddHandCardDirect(c, person);
    else board->permanentCards.push_back(c);
  } else if (command == "setMoney" && args.size() == 1) {
    long v = 0;
    if (!board || !number(args[0], v)) return;
    board->MoneyChange(int(v) - board->moneyNum);
  } else if (command == "setCity" && args.size() == 4) {
    long x = 0, y = 0, v = 0;
    if (!number(args[0], x) || !number(args[1], y) || !number(args[3], v)) return;
    City* city = match.Map().GetBelongCityV3Int({int(x), int(y), 0});
    if (!city) return;
    if (args[2] == "foodNum") city->foodNum = int(v);
    else if (args[2] == "productionNum") city->productionNum = int(v);
    else if (args[2] == "stabilityNum") city->stabilityNum = int(v);
    else return;
  } else {
    return;
  }
  reply["handled"] = true;
  reply["ok"] = true;
}

void CardPanels::Describe(Json& out) {
  Json cards = layer_->Describe();
  // The keyword links of the open detail views, where a test may press them.
  Json links = Json::array();
  for (CardHoverView* v : {layer_->Interact().cardHoverViewFirst(), layer_->Interact().cardHoverViewSecond})
    if (v && v->IsShown())
      for (const auto& [id, at] : v->LinkCenters())
        links.push_back({{"view", v->name}, {"id", id}, {"screen", {at.x, at.y}}});
  cards["links"] = links;
  Json tree;
  tree["shown"] = skillTree->IsShown();
  tree["playerID"] = skillTree->PlayerID();
  tree["markerAnchor"] = skillTree->MarkerAnchor();
  Json nodes = Json::array();
  for (const auto& n : skillTree->States())
    nodes.push_back({{"nodeID", n.nodeID}, {"unlocked", n.unlocked}, {"canUnlock", n.canUnlock}});
  tree["nodes"] = nodes;
  cards["skillTree"] = tree;
  out["cards"] = cards;
}

}  // namespace tx::client
