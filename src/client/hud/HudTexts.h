// The texts the HUD writes: the round line, a leader head's name plate, the influence and
// stage lines, a lasting effect's short label and the influence log.
#pragma once
#include <string>
#include <vector>

#include "core/types.h"
#include "game/board/ScoreRecord.h"
#include "game/so/Enums.h"

namespace tx::client::hud {

// "<size= 30><b>当前回合:3</b></size>\n<color=#CC3333FF>行动中:刘邦(大汉帝国)</color>": the
// acting player's colour in eight upper-case hexadecimal digits (red, green, blue, alpha).
std::string RoundLineText(int round, RGBA actingColor, const std::string& leaderName,
                          CountryType country);
// The country, then the leader's name a size larger on the next line.
std::string LeaderHeadText(CountryType country, const std::string& leaderName);
std::string InfluenceText(int influence);
// "当前阶段:"发展"\n下一阶段"崛起":20".
std::string StageText(CountryStageType current, CountryStageType next, int nextStageInfluence);
// A lasting effect's badge label: its first three characters, and "..." when it is longer.
std::string BuffLabel(const std::string& effectName);
// One line per award in award order, "{description}{points}分", each ended by a line break;
// "暂无影响力记录" when there is none.
std::string InfluenceLogText(const std::vector<ScoreRecord>& records);
// The fraction of the influence bar: influence over the winning influence, within 0 … 1.
float InfluenceFill(int influence, int victoryInfluence);

}  // namespace tx::client::hud
