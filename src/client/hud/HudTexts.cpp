/*
 * Builds the HUD's strings and the influence bar's fraction from the passed values alone; the
 * functions keep no state and can be called in any order.
 */
#include "client/hud/HudTexts.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace tx::client::hud {

std::string RoundLineText(int round, RGBA actingColor, const std::string& leaderName,
                          CountryType country) {
  return "<size= 30><b>当前回合:" + std::to_string(round) + "</b></size>\n<color=#" +
         actingColor.Hex8() + ">行动中:" + leaderName + "(" + EnumName(country) + ")</color>";
}

std::string LeaderHeadText(CountryType country, const std::string& leaderName) {
  return EnumName(country) + "\n<size= 19>" + leaderName + "</size>";
}

std::string InfluenceText(int influence) { return "影响力:" + std::to_string(influence); }

std::string StageText(CountryStageType current, CountryStageType next, int nextStageInfluence) {
  return "当前阶段:\"" + EnumName(current) + "\"\n下一阶段\"" + EnumName(next) +
         "\":" + std::to_string(nextStageInfluence);
}

std::string BuffLabel(const std::string& effectName) {
  // Counted in code points, because cutting the UTF-8 bytes could split a character: four Chinese
  // characters become the first three plus the dots.
  std::vector<uint32_t> cps = platform::DecodeUtf8(effectName);
  if (cps.size() <= 3) return effectName;
  cps.resize(3);
  return platform::EncodeUtf8(cps) + "...";
}

std::string InfluenceLogText(const std::vector<ScoreRecord>& records) {
  if (records.empty()) return "暂无影响力记录";
  std::string out;
  for (const ScoreRecord& r : records)
    out += r.description + std::to_string(r.points) + "分\n";
  return out;
}

float InfluenceFill(int influence, int victoryInfluence) {
  // Without a positive winning influence there is nothing to divide by, so the bar is either full
  // or empty.
  if (victoryInfluence <= 0) return influence > 0 ? 1.0f : 0.0f;
  // 30 of 120 gives 0.25, while 150 of 120 stops at 1.
  return std::clamp(float(influence) / float(victoryInfluence), 0.0f, 1.0f);
}

}  // namespace tx::client::hud
