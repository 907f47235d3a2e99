// The computer players' decision log lines.
#include "game/ai/AILogger.h"

#include <string>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"
#include "game/so/UnitDataSO.h"

namespace tx {

// Turns decisions into colour-tagged text and sends it to the log channel of the same severity.
// LogAI and LogUnit first settle a name, with a placeholder for an empty one, then build the line
// and pass it to Write. The line builders just return text, so a format can be checked without
// logging. The separator bypasses Write and goes out as plain info.
const char* AILogger::GetColorCode(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "red";
    case LogLevel::Warning: return "yellow";
    default: return "white";
  }
}

std::string AILogger::AILine(std::string_view leaderName, std::string_view message, LogLevel level) {
  std::string line = "<color=";
  line += GetColorCode(level);
  line += ">[AI ";
  line += leaderName;
  line += "] ";
  line += message;
  line += "</color>";
  return line;
}

std::string AILogger::UnitLine(std::string_view ownerName, std::string_view unitName,
                               std::string_view message, LogLevel level) {
  std::string line = "<color=";
  line += GetColorCode(level);
  line += ">[单位 ";
  line += ownerName;
  line += " - ";
  line += unitName;
  line += "] ";
  line += message;
  line += "</color>";
  return line;
}

std::string AILogger::SeparatorLine() { return "<color=cyan>" + std::string(62, '=') + "</color>"; }

void AILogger::Write(LogLevel level, const std::string& line) {
  switch (level) {
    case LogLevel::Error: Log::Error(line); break;
    case LogLevel::Warning: Log::Warning(line); break;
    default: Log::Info(line); break;
  }
}

namespace {
// A missing player and a player without leader data both yield an empty string, which the callers
// turn into their own placeholder.
std::string LeaderName(const PlayerBoard* player) {
  return player && player->leaderBaseDataSO ? player->leaderBaseDataSO->leaderName : std::string();
}
}  // namespace

void AILogger::LogAI(const PlayerBoard* player, std::string_view message, LogLevel level) {
  std::string name = LeaderName(player);
  // The view points into the local name, which lives until Write has returned.
  Write(level, AILine(name.empty() ? std::string_view("未知AI") : std::string_view(name), message, level));
}

std::string AILogger::OwnerName(const Match* match, int playerID) {
  std::string name = LeaderName(match ? match->Player(playerID) : nullptr);
  return name.empty() ? "未知玩家" : name;
}

void AILogger::LogUnit(const Unit* unit, std::string_view message, LogLevel level) {
  if (!unit) return;
  const std::string& unitName = unit->UnitName();
  // Choosing between literal and name makes a temporary string; it lasts until the whole Write
  // call ends, so the view taken of it stays valid.
  Write(level, UnitLine(OwnerName(unit->match, unit->playerID), unitName.empty() ? "未知单位" : unitName,
                        message, level));
}

void AILogger::LogSeparator() { Log::Info(SeparatorLine()); }

}  // namespace tx
