// A unit kind: its pictures, arm, base attributes and starting badges.
#pragma once
#include <string>
#include <vector>

#include "game/so/EquippedBadge.h"
#include "game/so/Enums.h"
#include "game/so/UnitAttr.h"

namespace tx {

struct UnitDataSO {
  int unitID = 0;
  std::string unitName;
  std::string unitImageRight;  // picture facing right
  std::string unitImageLeft;   // picture facing left (new units, panels)
  UnitType unitType = UnitType::步;
  bool isHero = false;
  UnitAttr baseUnitAttr;
  std::vector<EquippedBadge> equippedBadges;
};

}  // namespace tx
