// The computer players' decision log lines.
#include "game/tool/AILogger.h"

#include <string>

#include "core/log.h"
#include "game/ai/AIWorld.h"

namespace tx {

// Levels other than Error and Warning share white, just as Write sends them to Log::Info.
const char* AILogger::GetColorCode(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "red";
    case LogLevel::Warning: return "yellow";
    default: return "white";
  }
}

// For leader "A", message "go" and level Warning the line is <color=yellow>[AI A] go</color>.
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

// The level picks the log channel here and the colour in GetColorCode; a new level needs a case in
// both, or it is treated as information.
void AILogger::Write(LogLevel level, const std::string& line) {
  switch (level) {
    case LogLevel::Error: Log::Error(line); break;
    case LogLevel::Warning: Log::Warning(line); break;
    default: Log::Info(line); break;
  }
}

void AILogger::LogAI(const PlayerBoard* player, std::string_view message, LogLevel level) {
  std::string name = AIWorld::LeaderName(player);
  // The view points into name, which lives until the finished line has been written.
  Write(level, AILine(name.empty() ? std::string_view("未知AI") : std::string_view(name), message, level));
}

// Goes from id to player to leader name, with a fixed text when that name is empty, so the
// brackets in UnitLine are not left blank.
std::string AILogger::OwnerName(int playerID) {
  std::string name = AIWorld::LeaderName(AIWorld::Player(playerID));
  return name.empty() ? "未知玩家" : name;
}

void AILogger::LogUnit(const Unit* unit, std::string_view message, LogLevel level) {
  if (!unit) return;
  std::string unitName = AIWorld::UnitName(unit);
  // The temporary strings behind these views last until the whole statement ends, and UnitLine
  // copies them into its own string.
  Write(level, UnitLine(OwnerName(AIWorld::OwnerID(unit)), unitName.empty() ? "未知单位" : unitName,
                        message, level));
}

void AILogger::LogSeparator() { Log::Info(SeparatorLine()); }

}  // namespace tx
