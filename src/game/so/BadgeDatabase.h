// The process-wide, read-only table of the thirteen badges and the look-ups combat and the
// occupy/destroy countdowns use.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/so/BadgeData.h"
#include "game/so/EquippedBadge.h"

namespace tx {

class BadgeDatabase {
 public:
  // All thirteen rows, in id order.
  static std::span<const BadgeData> AllBadges();
  // The first row with exactly this name, or null.
  static const BadgeData* GetBadgeByName(std::string_view name);
  // The row's value for the tier; 0 for an unknown name or the special tier.
  static float GetEffectValueByName(std::string_view name, BadgeTier tier);
  // True and the tier of the first badge of that name in the list; otherwise false and 铜.
  static bool CheckHasBadge(const std::vector<EquippedBadge>& equippedBadges,
                            std::string_view badgeName, BadgeTier& tier);
  // The description with each x replaced by the tier's value as a whole number (halves away
  // from zero); empty for an unknown name.
  static std::string GetBadgeDescriptionWithValue(std::string_view name, BadgeTier tier);
};

}  // namespace tx
