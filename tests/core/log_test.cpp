/*
 * Checks how log entries become text and where they go. The first tests turn entries and colour
 * tags into lines without any output; the others send messages through Log to the console, to
 * captures and to files. The console switch and colour mode belong to the whole process, so tests
 * that change them set them back at the end.
 */
#include "core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/files.h"

namespace tx {
namespace {

// A Windows line break counts as one break: \r\n becomes a single written \n. An entry therefore
// always fills one line.
TEST(Log, HeadlessLineHasLevelPrefixAndWritesLineBreaksAsBackslashN) {
  struct Case {
    LogLevel level;
    std::string text, line;
  } cases[] = {
      {LogLevel::Info, "玩家0已灭亡", "[I] 玩家0已灭亡"},
      {LogLevel::Warning, "第一行\n第二行", "[W] 第一行\\n第二行"},
      {LogLevel::Error, "a\r\nb\n", "[E] a\\nb\\n"},
      {LogLevel::Info, "<color=#FF0000>红</color>", "[I] <color=#FF0000>红</color>"},
      {LogLevel::Info, "", "[I] "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatHeadlessLine({c.level, c.text}), c.line);
}

TEST(Log, ColourTagsBecomeTerminalColoursOrAreStripped) {
  const std::string text =
      "<color=#00FF00>绿<color=red>红</color>绿</color><b>粗</b> <size=20>大</size>";
  EXPECT_EQ(StripRichText(text), "绿红绿粗 大");
  // Closing the inner tag must bring back the outer green, not the terminal's default, so open
  // colours have to be remembered as a stack. The reset code comes only when the last one closes.
  EXPECT_EQ(RichTextToTerminal(text, true),
            "\x1b[38;2;0;255;0m绿\x1b[38;2;255;0;0m红\x1b[38;2;0;255;0m绿\x1b[0m粗 大");
  // Broken or unknown tags are left as they stand; a bad colour falls back to white.
  EXPECT_EQ(StripRichText("a < b <unknown> <color=#GG>x</color>"), "a < b <unknown> x");
  EXPECT_EQ(RichTextToTerminal("<color=#12>x</color>", true), "\x1b[38;2;255;255;255mx\x1b[0m");
  EXPECT_EQ(StripRichText("<color=\"#FFFFFF\">q</color><sprite=2>"), "q");
}

TEST(Log, ConsoleKeepsTagsUnlessColoursAreAsked) {
  Log::EnableConsole(true);
  Log::SetConsoleColours(ConsoleColours::Never);
  testing::internal::CaptureStdout();
  Log::Info("<color=#FF0000>攻击</color>\n完成");
  // Standard output is buffered, so it is flushed before the captured text is collected.
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[I] <color=#FF0000>攻击</color>\\n完成\n");

  Log::SetConsoleColours(ConsoleColours::Always);
  testing::internal::CaptureStdout();
  Log::Warning("<color=#FF0000>攻击</color>");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[W] \x1b[38;2;255;0;0m攻击\x1b[0m\n");
  Log::SetConsoleColours(ConsoleColours::Auto);

  // Switching the console off silences errors as well.
  Log::EnableConsole(false);
  testing::internal::CaptureStdout();
  Log::Error("silent");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  Log::EnableConsole(true);
}

TEST(Log, CaptureSeesEveryEntryWhileItLives) {
  Log::EnableConsole(false);
  {
    LogCapture outer;
    {
      LogCapture inner;
      Log::Info("一");
      Log::Error("二 一");
      EXPECT_EQ(inner.entries.size(), 2u);
      EXPECT_EQ(inner.entries[1].level, LogLevel::Error);
      // Both texts contain the character, the second one after a space, so the count is by part of
      // a text and not by equality.
      EXPECT_EQ(inner.Count("一"), 2u);
      EXPECT_FALSE(inner.Contains("三"));
    }
    Log::Warning("三");  // the inner capture is gone; writing must not touch it
    // The outer capture also received what was logged while the inner one lived.
    EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"一", "二 一", "三"}));
    outer.Clear();
    EXPECT_TRUE(outer.entries.empty());
  }
  Log::EnableConsole(true);
}

TEST(Log, FileSinkAppendsHeadlessLines) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tx_log_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "game.log").string();
  Log::EnableConsole(false);
  {
    // The inner block ends the sink's life, so the second sink opens the file after the first has
    // let go of it.
    FileLogSink sink(path);
    ASSERT_TRUE(sink.IsOpen());
    Log::Info("开始\n下一行");
  }
  {
    FileLogSink again(path);
    Log::Error("结束");
  }
  Log::Info("after the sinks are gone");
  Log::EnableConsole(true);
  // The first line is still there after the file was opened again, and the message logged between
  // sinks is absent.
  EXPECT_EQ(Files::ReadText(path).value_or(""), "[I] 开始\\n下一行\n[E] 结束\n");
  // The sink does not create missing folders. It stays alive, but closed, while the next message
  // is logged.
  FileLogSink bad((dir / "no/such/folder/x.log").string());
  EXPECT_FALSE(bad.IsOpen());
  Log::Info("a sink that failed to open is never written to");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tx
