#include "client/app_entry.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "client/SoundManager.h"
#include "client/automation/Automation.h"
#include "client/screens/BoardViewerScreen.h"
#include "client/screens/MainMenuScreen.h"
#include "core/files.h"
#include "core/log.h"
#include "platform/Application.h"

namespace tx::client {

namespace {

struct ClientArgs {
  platform::AppOptions app;
  int mapId = -1;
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
    if (a == "--screenshot") {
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
  platform::Application app;
  if (!app.Init(parsed.app)) return 1;
  if (Automation::Get().Enabled())
    app.onFrameEnd = [&app](platform::FrameContext& ctx) { Automation::Get().FrameEnd(app, ctx); };

  SoundManager* sound = SoundManager::Instance();
  sound->Attach(&app.GetAudio());

  SetUpFrontEnd(app);
  const int mapId = parsed.mapId;
  app.Screens().Register(BoardViewerScreen::kName,
                         [mapId] { return std::make_unique<BoardViewerScreen>(mapId); });
  // The game opens on the main menu; --map opens the viewer of a shipped map.
  app.Screens().Load(mapId >= 0 ? BoardViewerScreen::kName : MainMenuScreen::kName);
  int code = app.Run();
  SoundPlayer::Set(nullptr);
  return code;
}

}  // namespace tx::client
