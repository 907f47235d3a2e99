// The one place influence is awarded: records the award, rewards a change of country stage, and
// ends the match when a country reaches the last stage.
#pragma once
#include <string>

#include "core/scene.h"

namespace tx {

class ScoringManager : public SelfRegistering<ScoringManager> {
 public:
  static constexpr int kDebugPoints = 5;

  void PlayerScore(int playerID, int points, const std::string& description, int turnEarned);
  // The S key: 5 points to the player on screen.
  void DebugScore();
};

}  // namespace tx
