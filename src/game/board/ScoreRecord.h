// One influence award: its points and its log line.
#pragma once
#include <string>

namespace tx {

struct ScoreRecord {
  int points = 0;
  std::string description;

  ScoreRecord() = default;
  // The line reads "第{round}轮 玩家{acting player}的回合 {description}".
  ScoreRecord(int points_, const std::string& description_, int turnEarned, int actionPlayerID)
      : points(points_),
        description("第" + std::to_string(turnEarned) + "轮 玩家" + std::to_string(actionPlayerID) +
                    "的回合 " + description_) {}
};

}  // namespace tx
