// The unit and territory panels of the match screen: the unit operation panel with its unit
// detail panel, the territory detail panel, the building detail panel and the unit detail
// panel that previews unit kinds. The screen creates them and registers them as panels.
#pragma once
#include <memory>

#include "core/json.h"

namespace tx {
class Unit;
struct UnitDataSO;
struct BuildingDataSO;
}  // namespace tx

namespace tx::client {

class MatchContext;
class UnitOperationPanel;
class UnitDetailPanel;
class TerritoryDetailPanel;
class BuildingDetailPanel;

class MatchPanels {
 public:
  explicit MatchPanels(MatchContext& context);
  ~MatchPanels();

  UnitOperationPanel& UnitOperation() { return *unitOperation_; }
  UnitDetailPanel& UnitDetail() { return *unitDetail_; }
  UnitDetailPanel& PreviewUnitDetail() { return *previewUnitDetail_; }
  TerritoryDetailPanel& TerritoryDetail() { return *territory_; }
  BuildingDetailPanel& BuildingDetail() { return *building_; }

  // Keeps every panel inside the canvas (a small window, a large interface scale).
  void Fit();
  // What the panels show, for the screen's state answer.
  Json Describe() const;

 private:
  std::unique_ptr<UnitDetailPanel> unitDetail_;
  std::unique_ptr<UnitDetailPanel> previewUnitDetail_;
  std::unique_ptr<UnitOperationPanel> unitOperation_;
  std::unique_ptr<TerritoryDetailPanel> territory_;
  std::unique_ptr<BuildingDetailPanel> building_;
};

}  // namespace tx::client
