/*
 * Creates a match's detail and operation panels on one shared layer, fits them to it, and reports
 * their state as JSON. The constructor's order matters: the operation panel takes the unit detail
 * panel by reference, and later siblings lie in front of earlier ones. Each root is then
 * registered with the MatchContext under a name. Describe reads the panels through their getters
 * without changing them, and DetailJson serves both unit detail panels.
 */
#include "client/panels/MatchPanels.h"

#include "client/panels/BuildingDetailPanel.h"
#include "client/panels/TerritoryDetailPanel.h"
#include "client/panels/UnitDetailPanel.h"
#include "client/panels/UnitOperationPanel.h"
#include "client/screens/MatchContext.h"
#include "game/board/PlayerBoard.h"
#include "game/match/BoardReader.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace tx::client {

MatchPanels::MatchPanels(MatchContext& ctx) {
  ui::Widget& layer = ctx.PanelLayer();
  territory_ = std::make_unique<TerritoryDetailPanel>(layer, ctx);
  // The operation panel's own detail panel sits above it; the preview one above everything.
  unitDetail_ = std::make_unique<UnitDetailPanel>(layer, "UnitDetailPanel", false);
  // The lambda holds ctx by reference, so the context must outlive the panel; an ID without a
  // player board gets a fixed dark red.
  unitDetail_->ownerColor = [&ctx](int playerID) {
    const PlayerBoard* owner = ctx.Board().Player(playerID);
    return owner ? owner->color : RGBA{0.62f, 0.16f, 0.12f, 1};
  };
  unitOperation_ = std::make_unique<UnitOperationPanel>(layer, *unitDetail_, ctx);
  // Built before the operation panel, it would lie behind it; moved last, it comes in front, and
  // the building and preview panels are then added on top.
  unitDetail_->Root()->SetAsLastSibling();
  building_ = std::make_unique<BuildingDetailPanel>(layer);
  previewUnitDetail_ = std::make_unique<UnitDetailPanel>(layer, "PreviewUnitDetailPanel", true);
  ctx.RegisterPanel("TerritoryDetailPanel", territory_->Root());
  ctx.RegisterPanel("UnitOperationPanel", unitOperation_->Root());
  ctx.RegisterPanel("UnitDetailPanel", unitDetail_->Root());
  ctx.RegisterPanel("BuildingDetailPanel", building_->Root());
  ctx.RegisterPanel("PreviewUnitDetailPanel", previewUnitDetail_->Root());
}

// Defined here, where the includes make the panel types complete, as unique_ptr needs in order to
// delete them.
MatchPanels::~MatchPanels() = default;

// A panel added to the constructor needs its call here as well.
void MatchPanels::Fit() {
  unitOperation_->Fit();
  territory_->Fit();
  unitDetail_->Fit();
  previewUnitDetail_->Fit();
  building_->Fit();
}

namespace {
Json DetailJson(const UnitDetailPanel& d) {
  Json j;
  j["shown"] = d.Shown();
  // A hidden panel yields only "shown" as false, so texts left from its last use are not reported.
  if (!d.Shown()) return j;
  j["name"] = d.NameText();
  j["health"] = d.HealthText();
  j["attack"] = d.AttackText();
  j["range"] = d.RangeText();
  j["move"] = d.MoveText();
  // Any tab other than Detail or Badge is reported as "skill".
  j["tab"] = d.CurrentTab() == UnitDetailPanel::Tab::Detail  ? "detail"
             : d.CurrentTab() == UnitDetailPanel::Tab::Badge ? "badge"
                                                              : "skill";
  j["badges"] = d.Badges().size();
  j["tip"] = d.Tip().Shown() ? Json(d.Tip().Title()) : Json();
  return j;
}
}  // namespace

Json MatchPanels::Describe() const {
  Json j;
  Json op;
  op["shown"] = unitOperation_->Shown();
  if (unitOperation_->Shown()) {
    auto button = [](const ui::Button* b) {
      // An inactive button is "hidden" whatever its interactable flag says.
      return b->active ? Json(b->interactable ? "usable" : "unusable") : Json("hidden");
    };
    op["health"] = unitOperation_->HealthText();
    op["attack"] = unitOperation_->AttackText();
    op["buildCity"] = button(unitOperation_->BuildCityButton());
    op["occupy"] = button(unitOperation_->OccupyButton());
    op["destroy"] = button(unitOperation_->DestroyButton());
    op["detail"] = button(unitOperation_->DetailButton());
  }
  j["unitOperation"] = op;
  j["unitDetail"] = DetailJson(*unitDetail_);
  j["previewUnitDetail"] = DetailJson(*previewUnitDetail_);
  Json t;
  t["shown"] = territory_->Shown();
  if (territory_->Shown()) {
    t["title"] = territory_->TitleText();
    t["owner"] = territory_->OwnerText();
    t["defense"] = territory_->DefenseText();
    t["building"] = territory_->BuildingShown();
    // The "city" key is set even without a city, to an empty Json, while "cityPeople" appears only
    // with one.
    t["city"] = territory_->CityShown() ? Json(territory_->CityTitleText()) : Json();
    if (territory_->CityShown()) t["cityPeople"] = territory_->CityPeopleText();
  }
  j["territoryDetail"] = t;
  Json b;
  b["shown"] = building_->Shown();
  if (building_->Shown()) {
    b["name"] = building_->NameText();
    b["type"] = building_->TypeText();
    b["terrain"] = building_->TerrainText();
  }
  j["buildingDetail"] = b;
  return j;
}

}  // namespace tx::client
