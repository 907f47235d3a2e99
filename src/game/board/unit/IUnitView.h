// What the rules ask of a unit's picture on the map. The client implements it; headless runs
// leave it null and tests record the calls with a fake.
#pragma once
#include "core/types.h"

namespace tx {

class Unit;

class IUnitView {
 public:
  virtual ~IUnitView() = default;
  // The new unit's picture: its kind facing left, its owner's colour, its place.
  virtual void Init(Unit& unit) {}
  // Health, countdown and occupy/destroy icons.
  virtual void UpdateUnitInfoIcon() {}
  // Drawn at a quarter brightness once the unit has both moved and attacked.
  virtual void UpdateAlpha() {}
  // 1: faces right, −1: faces left.
  virtual void UpdateDirection(int direction) {}
  // The floating damage number −value over the unit.
  virtual void ShowDamage(int value) {}
  // The hit flash of a struck unit.
  virtual void Flash() {}
  // The picture's place in the world (moves glide through it).
  virtual void SetWorldPosition(Vec3 position) {}
  // The selection ring under the selected unit.
  virtual void ShowSelectMarker(bool shown) {}
  // The marker on a unit the selected unit may attack.
  virtual void ShowAttackMarker(bool shown) {}
  // The unit has died: the picture disappears. The view must not touch the unit afterwards.
  virtual void Remove() {}
};

// Makes the picture of each new unit (the screen installs one on PlayerActionManager).
class IUnitViewFactory {
 public:
  virtual ~IUnitViewFactory() = default;
  virtual IUnitView* CreateUnitView(Unit& unit) = 0;
};

}  // namespace tx
