/*
 * Checks the exact text of the AI's log lines and the level they are logged at. The line builders
 * take plain names and return strings, so they are compared directly; the logging calls are run
 * with null arguments under a LogCapture.
 */
#include "game/ai/AILogger.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace tx {

TEST(AILogger, LineFormsAndColours) {
  using L = AILogger::LogLevel;
  EXPECT_STREQ(AILogger::GetColorCode(L::Error), "red");
  EXPECT_STREQ(AILogger::GetColorCode(L::Warning), "yellow");
  EXPECT_STREQ(AILogger::GetColorCode(L::Info), "white");
  EXPECT_EQ(AILogger::AILine("凯撒", "可解锁技能节点：0 个", L::Info),
            "<color=white>[AI 凯撒] 可解锁技能节点：0 个</color>");
  EXPECT_EQ(AILogger::UnitLine("刘邦", "骑兵", "无法找到到达目标 (1, 2, 0) 的路径", L::Warning),
            "<color=yellow>[单位 刘邦 - 骑兵] 无法找到到达目标 (1, 2, 0) 的路径</color>");
  const std::string sep = AILogger::SeparatorLine();
  EXPECT_EQ(sep, "<color=cyan>" + std::string(62, '=') + "</color>");
}

TEST(AILogger, MissingPlayerOrUnit) {
  LogCapture log;
  AILogger::LogUnit(nullptr, "不会写出");
  EXPECT_TRUE(log.entries.empty());
  AILogger::LogAI(nullptr, "错误：玩家 2 没有可攻击的城市", AILogger::LogLevel::Error);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, LogLevel::Error);
  EXPECT_EQ(log.entries[0].text, "<color=red>[AI 未知AI] 错误：玩家 2 没有可攻击的城市</color>");
  EXPECT_EQ(AILogger::OwnerName(nullptr, 7), "未知玩家");
  AILogger::LogSeparator();
  // The separator has its own cyan colour but is logged at Info level.
  EXPECT_EQ(log.entries.back().level, LogLevel::Info);
}

}  // namespace tx
