/*
 * Checks the HUD's wording and the fill of its influence bar by calling plain functions with fixed
 * values, so no match, canvas or renderer is set up. The expected strings are spelled out whole,
 * rich-text tags and line breaks included, so a change of even one space fails a test.
 */
#include "client/hud/HudTexts.h"

#include <gtest/gtest.h>

namespace tx::client::hud {
namespace {

TEST(HudTexts, RoundLineWritesTheActingColourInEightUpperCaseDigits) {
  // Each channel is held to 0..1, scaled by 255 and rounded: 0.8 gives 204 = CC. In the second
  // case 0.05 gives 12.75, so 0D, 1.3 becomes FF, -0.2 becomes 00, and 0.5 gives 127.5, so 80.
  EXPECT_EQ(RoundLineText(3, {0.8f, 0.2f, 0.2f, 1}, "刘邦", CountryType::大汉帝国),
            "<size= 30><b>当前回合:3</b></size>\n<color=#CC3333FF>行动中:刘邦(大汉帝国)</color>");
  // Alpha is written too, and a colour never spills past two digits a channel.
  EXPECT_EQ(RoundLineText(12, {0.05f, 1.3f, -0.2f, 0.5f}, "凯撒", CountryType::罗马帝国),
            "<size= 30><b>当前回合:12</b></size>\n<color=#0DFF0080>行动中:凯撒(罗马帝国)</color>");
}

TEST(HudTexts, LeaderHeadAndInfluenceLines) {
  EXPECT_EQ(LeaderHeadText(CountryType::蒙古帝国, "成吉思汗"), "蒙古帝国\n<size= 19>成吉思汗</size>");
  EXPECT_EQ(InfluenceText(-4), "影响力:-4");
}

TEST(HudTexts, StageLineNamesBothStagesAndWhereTheNextBegins) {
  EXPECT_EQ(StageText(CountryStageType::发展, CountryStageType::崛起, 20),
            "当前阶段:\"发展\"\n下一阶段\"崛起\":20");
  // After the last stage the cycle starts again at 0.
  EXPECT_EQ(StageText(CountryStageType::鼎盛, CountryStageType::发展, 0),
            "当前阶段:\"鼎盛\"\n下一阶段\"发展\":0");
}

TEST(HudTexts, BuffLabelKeepsThreeCharactersOfALongerName) {
  struct Case {
    const char* name;
    const char* label;
  } cases[] = {
      {"穷兵黩武效果", "穷兵黩..."},  // counted in characters, not bytes
      {"庆功宴", "庆功宴"},           // exactly three: no dots
      {"军械", "军械"},
      {"", ""},
      {"ABCD", "ABC..."},
      {"A国运x", "A国运..."},
  };
  for (const Case& c : cases) EXPECT_EQ(BuffLabel(c.name), c.label) << c.name;
}

TEST(HudTexts, InfluenceLogOneLinePerAwardInOrder) {
  EXPECT_EQ(InfluenceLogText({}), "暂无影响力记录");
  // Points, reason, round, player: the round and player come first in the printed line.
  std::vector<ScoreRecord> records{ScoreRecord(5, "通过建造城市获得影响力：", 2, 0),
                                   ScoreRecord(-3, "测试", 3, 1)};
  EXPECT_EQ(InfluenceLogText(records),
            "第2轮 玩家0的回合 通过建造城市获得影响力：5分\n第3轮 玩家1的回合 测试-3分\n");
}

TEST(HudTexts, InfluenceBarStaysWithinItsTrough) {
  EXPECT_FLOAT_EQ(InfluenceFill(65, 130), 0.5f);
  EXPECT_FLOAT_EQ(InfluenceFill(200, 130), 1.0f);
  EXPECT_FLOAT_EQ(InfluenceFill(-5, 130), 0.0f);
  // A target of 0 must not divide; the bar is full.
  EXPECT_FLOAT_EQ(InfluenceFill(3, 0), 1.0f);
}

}  // namespace
}  // namespace tx::client::hud
