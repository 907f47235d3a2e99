// The computer players' decision log: one colour-tagged line per decision, named after the
// player's leader or after the unit and its owner.
#pragma once
#include <string>
#include <string_view>

namespace tx {

class Match;
class PlayerBoard;
class Unit;

class AILogger {
 public:
  enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

  // "red", "yellow" or "white".
  static const char* GetColorCode(LogLevel level);
  // "<color=C>[AI 领袖] message</color>"; "未知AI" when the player or its leader is missing.
  static void LogAI(const PlayerBoard* player, std::string_view message, LogLevel level = LogLevel::Info);
  // "<color=C>[单位 领袖 - 单位名] message</color>"; nothing at all for a missing unit.
  static void LogUnit(const Unit* unit, std::string_view message, LogLevel level = LogLevel::Info);
  // A cyan line of 62 "=".
  static void LogSeparator();

  // The line texts themselves, for the writers above and for tests.
  static std::string AILine(std::string_view leaderName, std::string_view message, LogLevel level);
  static std::string UnitLine(std::string_view ownerName, std::string_view unitName,
                              std::string_view message, LogLevel level);
  static std::string SeparatorLine();

  // The leader name of the player with that id in the match, or "未知玩家".
  static std::string OwnerName(const Match* match, int playerID);

 private:
  static void Write(LogLevel level, const std::string& line);
};

}  // namespace tx
