// The card detail views (a first one opened by a long press on a card, a second one over it
// opened from a keyword link), the unit and building detail panels those links open, and the
// aiming arrow of pointed cards.
#pragma once
#include <string>

#include "core/types.h"

namespace tx {
struct BuildingDataSO;
struct CardDataSO;
struct UnitDataSO;
}  // namespace tx

namespace tx::ui {
class Widget;
}

namespace tx::client {

class BezierArrows;
class CardHoverView;
class CardLayer;

class InteractManager {
 public:
  explicit InteractManager(CardLayer& layer) : layer_(layer) {}

  // Makes the views under the parent (drawn over the rest of the screen); all start hidden.
  void Build(ui::Widget& parent);

  void ShowCardHoverFirst(const CardDataSO* card);
  void ShowCardHoverSecond(const CardDataSO* card);
  void ShowUnitDetailPanel(const UnitDataSO* unit);
  void ShowBuildingDetailPanel(const BuildingDataSO* building);
  // A keyword link pressed in a detail view.
  void OpenLink(const std::string& linkId);
  // Both card detail views hidden.
  void HideCardViews();

  void ShowArrow(Vec2 startScreenPosition);
  void HideArrow();
  bool ArrowShown() const;

  CardHoverView* cardHoverViewFirst() const { return first_; }
  CardHoverView* cardHoverViewSecond = nullptr;
  BezierArrows* arrowEmitter = nullptr;

 private:
  CardLayer& layer_;
  CardHoverView* first_ = nullptr;
};

}  // namespace tx::client
