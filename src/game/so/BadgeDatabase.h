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
  // The row id of the name (无 when there is none).
  static BadgeID IdOf(std::string_view name);
  // The row of the id, or null for 无.
  static const BadgeData* Get(BadgeID id);
  // The row's value for the tier; 0 for 无 or the special tier.
  static float GetEffectValue(BadgeID id, BadgeTier tier);
  // True and the tier of the first badge with that id in the list; otherwise false and 铜.
  static bool CheckHasBadge(const std::vector<EquippedBadge>& equippedBadges, BadgeID id, BadgeTier& tier);
  // The description with each x replaced by the tier's value as a whole number (halves away
  // from zero); empty for an unknown name.
  static std::string GetBadgeDescriptionWithValue(std::string_view name, BadgeTier tier);
};

}  // namespace tx
