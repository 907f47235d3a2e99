#include "client/app_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "client/SoundManager.h"
#include "client/automation/Automation.h"
#include "client/screens/BoardViewerScreen.h"
#include "client/screens/MatchScreen.h"
#include "game/headless/headless.h"
#include "core/files.h"
#include "core/log.h"
#include "platform/Application.h"

namespace tx::client {

namespace {

struct ClientArgs {
  platform::AppOptions app;
  int mapId = -1;
  bool match = false;
  std::vector<std::string> matchArgs;  // --match and the match options that follow it
  std::string e2eDir;
  bool ok = true;
};

bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0') return false;
  out = int(v);
  return true;
}

ClientArgs ParseArgs(const std::vector<std::string>& args) {
  ClientArgs c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto next = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "tianxia: %s needs a value\n", a.c_str());
        c.ok = false;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--match") {
      c.match = true;
    } else if (a == "--players" || a == "--victory" || a == "--seed" || a == "--max-rounds" ||
               a == "--start-round") {
      c.matchArgs.push_back(a);
      if (next(v)) c.matchArgs.push_back(v);
    } else if (a == "--screenshot") {
      if (next(v)) c.app.screenshotPath = v;
    } else if (a == "--frames") {
      if (next(v) && (!ParseInt(v, c.app.frames) || c.app.frames < 1)) {
        std::fprintf(stderr, "tianxia: --frames needs a positive number\n");
        c.ok = false;
      }
    } else if (a == "--map") {
      if (next(v) && !ParseInt(v, c.mapId)) {
        std::fprintf(stderr, "tianxia: --map needs a number\n");
        c.ok = false;
      }
      if (c.ok) c.matchArgs.insert(c.matchArgs.end(), {a, v});
    } else if (a == "--e2e-dir") {
      if (next(v)) c.e2eDir = v;
    } else if (a == "--software") {
      c.app.software = true;
    }
  }
  if (!c.app.screenshotPath.empty() && c.app.frames < 0) c.app.frames = 3;
  return c;
}

}  // namespace

int RunApp(const std::vector<std::string>& args) {
  ClientArgs parsed = ParseArgs(args);
  if (!parsed.ok) return 2;
  Log::EnableConsole(true);
  // End-to-end tests read the log and the widgets from their folder.
  std::unique_ptr<FileLogSink> e2eLog;
  if (!parsed.e2eDir.empty()) {
    if (!Automation::Get().Enable(parsed.e2eDir)) return 2;
    e2eLog = std::make_unique<FileLogSink>(Files::Join(parsed.e2eDir, "log.txt"));
  }
  // A match given on the command line is checked and configured as the headless runner does it,
  // before the window opens.
  std::optional<headless::MatchOptions> match;
  if (parsed.match) {
    // Without --players the window seats two people and a computer player.
    if (std::find(parsed.matchArgs.begin(), parsed.matchArgs.end(), "--players") == parsed.matchArgs.end())
      parsed.matchArgs.insert(parsed.matchArgs.end(), {"--players", "human,human,ai"});
    headless::MatchOptions options;
    if (int code = headless::ParseMatchOptions(parsed.matchArgs, options)) return code;
    std::string why;
    if (int code = headless::ConfigureMatch(options, why)) {
      if (code == 2) std::fprintf(stderr, "tianxia: %s\n", why.c_str());
      return code;
    }
    match = options;
  }
  platform::Application app;
  if (!app.Init(parsed.app)) return 1;
  if (Automation::Get().Enabled())
    app.onFrameEnd = [&app](platform::FrameContext& ctx) { Automation::Get().FrameEnd(app, ctx); };

  SoundManager* sound = SoundManager::Instance();
  sound->Attach(&app.GetAudio());

  const int mapId = parsed.mapId;
  app.Screens().Register(BoardViewerScreen::kName,
                         [mapId] { return std::make_unique<BoardViewerScreen>(mapId); });
  // The command line's match is played once; a later match comes from GameManager.
  auto commandLineMatch = std::make_shared<std::optional<headless::MatchOptions>>(match);
  app.Screens().Register(MatchScreen::kName, [commandLineMatch] {
    auto screen = std::make_unique<MatchScreen>(*commandLineMatch);
    commandLineMatch->reset();
    return screen;
  });
  app.Screens().Load(parsed.match ? MatchScreen::kName : BoardViewerScreen::kName);
  int code = app.Run();
  SoundPlayer::Set(nullptr);
  return code;
}

}  // namespace tx::client
