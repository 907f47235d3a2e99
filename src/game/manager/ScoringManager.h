// The one place influence is awarded: records the award, rewards a change of country stage, and
// ends the match when a country reaches the last stage.
#pragma once
#include <string>

namespace tx {

class Match;

class ScoringManager {
 public:
  static constexpr int kDebugPoints = 5;

  explicit ScoringManager(Match& match) : match_(match) {}
  ScoringManager(const ScoringManager&) = delete;
  ScoringManager& operator=(const ScoringManager&) = delete;

  void PlayerScore(int playerID, int points, const std::string& description, int turnEarned);
  // The S key: 5 points to the player on screen.
  void DebugScore();

 private:
  Match& match_;
};

}  // namespace tx
