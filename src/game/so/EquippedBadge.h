// A badge on a unit (its name in the badge table and its tier). Unit kinds list the badges their
// new units start with; each unit gets its own clones.
#pragma once
#include <string>

#include "game/so/Enums.h"

namespace tx {

enum class BadgeTier { 铜 = 0, 银 = 1, 金 = 2, 特殊 = 3 };
TX_ENUM_NAMES(BadgeTier, "铜", "银", "金", "特殊")

struct EquippedBadge {
  std::string badgeName;
  BadgeTier tier = BadgeTier::铜;

  EquippedBadge() = default;
  EquippedBadge(std::string name, BadgeTier t) : badgeName(std::move(name)), tier(t) {}
  EquippedBadge Clone() const { return *this; }
  bool operator==(const EquippedBadge&) const = default;
};

}  // namespace tx
