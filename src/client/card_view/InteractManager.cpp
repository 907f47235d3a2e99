/*
 * Routes requests for card details, unit and building panels and the aiming arrow to the widgets
 * or hooks that show them. Build must run before anything can appear; until then the card and
 * arrow methods do nothing. Links pressed in either detail view come back through OpenLink, which
 * resolves the id and calls one of the show methods here.
 */
#include "client/card_view/InteractManager.h"

#include "client/card_view/BezierArrows.h"
#include "client/card_view/CardHoverView.h"
#include "client/card_view/CardLayer.h"
#include "client/card_view/KeywordLinks.h"
#include "ui/Widget.h"

namespace tx::client {

void InteractManager::Build(ui::Widget& parent) {
  first_ = parent.Add<CardHoverView>("CardHoverFirst");
  first_->offsetFromCentre = {-90, 0};
  cardHoverViewSecond = parent.Add<CardHoverView>("CardHoverSecond");
  // The second view stands over the first, a little to the right and lower, so both show.
  cardHoverViewSecond->offsetFromCentre = {120, 24};
  // The callbacks hold this manager's address, so it must stay in place for as long as the views
  // can call them.
  for (CardHoverView* v : {first_, cardHoverViewSecond})
    v->onLink = [this](const std::string& id) { OpenLink(id); };
  arrowEmitter = parent.Add<BezierArrows>();
  arrowEmitter->name = "AimArrow";
}

void InteractManager::ShowCardHoverFirst(const CardDataSO* card) {
  if (first_ && card) first_->Show(card);
}

void InteractManager::ShowCardHoverSecond(const CardDataSO* card) {
  if (cardHoverViewSecond && card) cardHoverViewSecond->Show(card);
}

// The unit and building panels stand under the card views: a link to one leaves the card views
// for it.
void InteractManager::ShowUnitDetailPanel(const UnitDataSO* unit) {
  // Tested before hiding, so that without a hook the card views stay open instead of leaving
  // nothing on screen.
  if (!layer_.Hooks().showUnitDetailPanel) return;
  HideCardViews();
  layer_.Hooks().showUnitDetailPanel(unit);
}

void InteractManager::ShowBuildingDetailPanel(const BuildingDataSO* building) {
  if (!layer_.Hooks().showBuildingDetailPanel) return;
  HideCardViews();
  layer_.Hooks().showBuildingDetailPanel(building);
}

void InteractManager::HideCardViews() {
  for (CardHoverView* v : {first_, cardHoverViewSecond})
    if (v) v->Hide();
}

void InteractManager::OpenLink(const std::string& id) {
  // The targets are needed only during the call. A card link goes to the second view, so the first
  // keeps its card.
  KeywordLinkTargets t;
  t.showCard = [this](const CardDataSO* c) { ShowCardHoverSecond(c); };
  t.showUnit = [this](const UnitDataSO* u) { ShowUnitDetailPanel(u); };
  t.showBuilding = [this](const BuildingDataSO* b) { ShowBuildingDetailPanel(b); };
  OpenKeywordLink(id, t);
}

void InteractManager::ShowArrow(Vec2 start) {
  if (!arrowEmitter) return;
  arrowEmitter->SetArrowStartPosition(start);
  arrowEmitter->active = true;
  // Moved last among its siblings so that it is drawn over the detail views made before it.
  arrowEmitter->SetAsLastSibling();
}

void InteractManager::HideArrow() {
  if (arrowEmitter) arrowEmitter->active = false;
}

bool InteractManager::ArrowShown() const { return arrowEmitter && arrowEmitter->active; }

}  // namespace tx::client
