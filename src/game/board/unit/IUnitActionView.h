// What the unit actions ask of the screen: the overlay of movable cells, the selected-cell
// marker, the path line, the attack line and markers, and the unit and territory panels. The
// client implements it; headless runs leave it null and tests record the calls with a fake.
#pragma once
#include <vector>

#include "core/types.h"

namespace tx {

class Unit;

class IUnitActionView {
 public:
  virtual ~IUnitActionView() = default;
  // The overlay layer of the map and its marker for movable cells.
  virtual bool HasMoveOverlay() const { return true; }
  virtual void ClearOverlay() {}
  virtual void SetMoveMarker(V3Int cell) {}
  // The marker on the selected cell (shown at a world point).
  virtual void ShowSelectedCellMarker(Vec3 position) {}
  virtual void HideSelectedCellMarker() {}
  // The hovered path: world points above the map, or none.
  virtual void SetPathLine(const std::vector<Vec3>& points) {}
  // The line a strike draws from the striker's cell to its target's.
  virtual void ShowAttackLine(Vec3 from, Vec3 to) {}
  // The attack marker on a city the selected unit may attack.
  virtual void ShowCityAttackMarker(V3Int cell, bool shown) {}
  // The unit operation panel (found city / occupy / destroy / details) for the selected unit.
  virtual void ShowUnitOperationPanel(Unit& unit) {}
  virtual void HideUnitOperationPanel() {}
  virtual void ShowUnitDetailPanel(Unit& unit) {}
  // The territory detail panel for a cell of that owner.
  virtual void ShowTerritoryDetailPanel(int playerID) {}
  virtual bool IsTerritoryDetailPanelShown() const { return false; }
  virtual void HideTerritoryDetailPanel() {}
};

}  // namespace tx
