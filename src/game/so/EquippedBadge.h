// A badge on a unit: its name in the badge table, the row id that name resolves to (found once,
// when the badge is made from its name, so that combat compares ids) and its tier. Unit kinds
// list the badges their new units start with; each unit gets its own clones.
#pragma once
#include <string>

#include "game/so/Enums.h"

namespace tx {

enum class BadgeTier { 铜 = 0, 银 = 1, 金 = 2, 特殊 = 3 };
TX_ENUM_NAMES(BadgeTier, "铜", "银", "金", "特殊")

// The rows of the badge table by id; 无 for a name the table does not hold.
enum class BadgeID {
  无 = -1,
  骑兵克星 = 0,
  重甲,
  后发制人,
  冲击,
  沉舟,
  破舰者,
  拓荒者,
  爆伤,
  远程抗性,
  专注,
  军团,
  凯旋,
  破城,
};

struct EquippedBadge {
  std::string badgeName;
  BadgeTier tier = BadgeTier::铜;
  BadgeID id = BadgeID::无;

  EquippedBadge() = default;
  // Resolves the name to its row id (无 when the table has no such badge).
  EquippedBadge(std::string name, BadgeTier t);
  EquippedBadge Clone() const { return *this; }
  bool operator==(const EquippedBadge&) const = default;
};

}  // namespace tx
