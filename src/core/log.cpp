// Log sinks and the headless line form.
#include "core/log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace tx {
namespace {

// The state behind all Log calls. The sinks are raw pointers that nothing here owns, so a sink
// must be removed before it is destroyed, as LogCapture and FileLogSink do in their destructors.
struct LogState {
  std::vector<ILogSink*> sinks;
  bool console = true;
  ConsoleColours colours = ConsoleColours::Auto;
};

LogState& State() {
  // Never destroyed: objects closed at exit may still log.
  static LogState* state = new LogState;
  return *state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[I] ";
    case LogLevel::Warning:
      return "[W] ";
    case LogLevel::Error:
      return "[E] ";
  }
  // Reached only by a value outside the enum, which is then shown as info.
  return "[I] ";
}

// Named colours that rich text may use, as terminal 24-bit colours.
bool NamedColour(std::string_view name, int& r, int& g, int& b) {
  struct Named {
    const char* n;
    int r, g, b;
  };
  static const Named table[] = {
      {"red", 255, 0, 0},          {"green", 0, 255, 0},     {"blue", 0, 0, 255},
      {"yellow", 255, 255, 0},     {"white", 255, 255, 255}, {"black", 0, 0, 0},
      {"orange", 255, 165, 0},     {"purple", 160, 32, 240}, {"grey", 128, 128, 128},
      {"gray", 128, 128, 128},     {"cyan", 0, 255, 255},    {"magenta", 255, 0, 255},
      {"lightblue", 173, 216, 230}};
  for (const auto& n : table) {
    if (name == n.n) {
      r = n.r;
      g = n.g;
      b = n.b;
      return true;
    }
  }
  return false;
}

// Gives -1 for a character that is no hex digit, so callers can check a digit before computing
// with it.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Carriage returns are dropped and line feeds escaped, so one entry stays one line: a warning
// "a\r\nb" comes out as "[W] a\nb", with a visible backslash and n.
std::string FormatHeadlessLine(const LogEntry& entry) {
  std::string out = Prefix(entry.level);
  for (char c : entry.text) {
    if (c == '\n')
      out += "\\n";
    else if (c != '\r')
      out += c;
  }
  return out;
}

// One pass from left to right. A '<' with a later '>' is tried as a tag; known tags are consumed,
// while an unknown tag or a '<' that is never closed stays as plain text.
std::string RichTextToTerminal(std::string_view text, bool useColours) {
  std::string out;
  std::vector<std::string> colourStack;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
          std::string_view v = tag.substr(6);
          if (!v.empty() && v.front() == '"') v.remove_prefix(1);
          if (!v.empty() && v.back() == '"') v.remove_suffix(1);
          int r = 255, g = 255, b = 255;
          if (!v.empty() && v[0] == '#') {
            // #RRGGBB or #RRGGBBAA; anything else keeps white.
            bool ok = v.size() == 7 || v.size() == 9;
            // The last two digits of the long form are checked but not used. "#FF8000" gives 255,
            // 128, 0.
            for (size_t k = 1; ok && k < v.size(); ++k) ok = Hex(v[k]) >= 0;
            if (ok) {
              r = Hex(v[1]) * 16 + Hex(v[2]);
              g = Hex(v[3]) * 16 + Hex(v[4]);
              b = Hex(v[5]) * 16 + Hex(v[6]);
            }
          } else {
            NamedColour(v, r, g, b);
          }
          std::string esc = "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" +
                            std::to_string(b) + "m";
          // The stack holds whole escape sequences, so that closing an inner colour can restore
          // the outer one. In red text with a blue part, the first closing tag sends red again and
          // the second sends the reset.
          colourStack.push_back(esc);
          if (useColours) out += esc;
        } else if (tag == "/color") {
          if (!colourStack.empty()) colourStack.pop_back();
          if (useColours) out += colourStack.empty() ? "\x1b[0m" : colourStack.back();
        } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                   tag.rfind("size=", 0) == 0 || tag.rfind("sprite", 0) == 0 ||
                   tag.rfind("link", 0) == 0 || tag == "/link") {
          // layout tags have no terminal form
        } else {
          // Only the '<' is copied and the scan goes on at the next character, so a tag further in
          // is still found: "<x<b>" gives "<x".
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i];
    ++i;
  }
  // A colour left open would otherwise run on into whatever the terminal prints next.
  if (useColours && !colourStack.empty()) out += "\x1b[0m";
  return out;
}

std::string StripRichText(std::string_view text) { return RichTextToTerminal(text, false); }

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogEntry entry{level, std::string(text)};
  auto& s = State();
  if (s.console) {
    // Asked once, at the first console write, and kept for the rest of the run.
    static const bool tty = isatty(fileno(stdout));
    const bool colours =
        s.colours == ConsoleColours::Always || (s.colours == ConsoleColours::Auto && tty);
    std::string line = FormatHeadlessLine(entry);
    // On a terminal the tags become colours; elsewhere they stay in the text as written.
    if (colours) line = RichTextToTerminal(line, true);
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
  }
  // Copy: a sink may remove itself while being written to.
  auto sinks = s.sinks;
  // Sinks get the raw text with its tags and line breaks; each chooses its own form. A sink added
  // during this loop sees later entries only.
  for (ILogSink* sink : sinks) sink->Write(entry);
}

void Log::AddSink(ILogSink* sink) {
  auto& s = State().sinks;
  // A sink added twice is kept once, or it would get each entry twice.
  if (std::find(s.begin(), s.end(), sink) == s.end()) s.push_back(sink);
}

void Log::RemoveSink(ILogSink* sink) {
  auto& s = State().sinks;
  s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}

// The sink objects themselves are not destroyed. The console stays silent until
// EnableConsole(true).
void Log::ClearSinks() {
  State().sinks.clear();
  State().console = false;
}

void Log::EnableConsole(bool on) { State().console = on; }

void Log::SetConsoleColours(ConsoleColours mode) { State().colours = mode; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts entries, not occurrences: an entry holding the text twice counts once. An empty text
// matches every entry.
size_t LogCapture::Count(std::string_view text) const {
  size_t n = 0;
  for (const auto& e : entries)
    if (e.text.find(text) != std::string::npos) ++n;
  return n;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.text);
  return out;
}

FileLogSink::FileLogSink(const std::string& path) {
  // Opened for appending, so earlier lines are kept. If opening fails, the sink is never
  // registered and IsOpen() stays false.
  file_ = std::fopen(path.c_str(), "a");
  if (file_) Log::AddSink(this);
}

FileLogSink::~FileLogSink() {
  if (file_) {
    // Unregistered before the file is closed, so that no entry reaches a closed file.
    Log::RemoveSink(this);
    std::fclose(file_);
  }
}

void FileLogSink::Write(const LogEntry& entry) {
  if (!file_) return;
  std::string line = FormatHeadlessLine(entry);
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  // Flushed after each line, so that lines already written are not lost in the buffer if the
  // process crashes.
  std::fflush(file_);
}

}  // namespace tx
