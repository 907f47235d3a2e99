// One row of the badge table: a named perk with a value for each of the three tiers.
#pragma once
#include <string>

#include "game/so/EquippedBadge.h"

namespace tx {

struct BadgeData {
  int id = 0;
  std::string badgeName;
  std::string effectDescription;  // the letter x stands for the tier's value
  float bronzeValue = 0;
  float silverValue = 0;
  float goldValue = 0;

  // The value of the tier; the special tier has none.
  float GetValue(BadgeTier tier) const {
    switch (tier) {
      case BadgeTier::铜: return bronzeValue;
      case BadgeTier::银: return silverValue;
      case BadgeTier::金: return goldValue;
      default: return 0;
    }
  }
};

}  // namespace tx
