// Game log: info, warning and error lines with rich-text colour tags kept in the text,
// written to any number of sinks (console, file, in-memory capture for tests).
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tx {

enum class LogLevel { Info, Warning, Error };

// Whether the console turns colour tags into terminal colours.
enum class ConsoleColours {
  Auto,  // only when standard output is a terminal
  Always,
  Never,  // the tags stay in the text
};

struct LogEntry {
  LogLevel level;
  std::string text;
};

class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// The headless line form: "[I] ", "[W] " or "[E] " and the text, line breaks written as \n.
std::string FormatHeadlessLine(const LogEntry& entry);
// Turns <color=#RRGGBB>..</color> and other rich-text tags into terminal colours (or strips them).
std::string RichTextToTerminal(std::string_view text, bool useColours);
// Removes every rich-text tag, leaving the plain text.
std::string StripRichText(std::string_view text);

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(ILogSink* sink);
  static void RemoveSink(ILogSink* sink);
  // Drops every sink, the console one included (tests and headless runs set their own).
  static void ClearSinks();
  // Writes to standard output in the headless line form (colours only on a terminal).
  static void EnableConsole(bool on);
  static void SetConsoleColours(ConsoleColours mode);
};

// Keeps every entry in memory; used by tests to read what was logged.
class LogCapture : public ILogSink {
 public:
  LogCapture() { Log::AddSink(this); }
  ~LogCapture() override { Log::RemoveSink(this); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  void Write(const LogEntry& entry) override { entries.push_back(entry); }
  bool Contains(std::string_view text) const;
  size_t Count(std::string_view text) const;
  std::vector<std::string> Texts() const;
  void Clear() { entries.clear(); }
  std::vector<LogEntry> entries;
};

// Appends headless lines to a file.
class FileLogSink : public ILogSink {
 public:
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  void Write(const LogEntry& entry) override;
  bool IsOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace tx
