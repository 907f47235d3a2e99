#include "client/app_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "client/SoundManager.h"
#include "client/automation/Automation.h"
#include "client/screens/BoardViewerScreen.h"
#include "client/screens/MapDrawScreen.h"
#include "core/files.h"
#include "core/log.h"
#include "core/numbers.h"
#include "platform/Application.h"

namespace tx::client {

namespace {

struct ClientArgs {
  platform::AppOptions app;
  int mapId = -1;
  std::string e2eDir;
  bool editor = false;  // --editor: the map editor
  bool ok = true;
};

const char kWindowUsage[] =
    "usage: tianxia [--map ID | --editor] [--software] [--screenshot FILE [--frames N]] [--e2e-dir DIR]\n"
    "       tianxia --help lists every way to run the game";

// An option of the window's command line: its name, whether a value follows it, and what it
// sets. A value that does not fit is refused with the reason `apply` gives.
struct WindowOption {
  const char* name;
  bool takesValue;
  std::function<bool(ClientArgs&, const std::string& value, std::string& why)> apply;
};

const std::vector<WindowOption>& WindowOptions() {
  static const std::vector<WindowOption> options = {
      {"--screenshot", true,
       [](ClientArgs& c, const std::string& v, std::string&) {
         c.app.screenshotPath = v;
         return true;
       }},
      {"--frames", true,
       [](ClientArgs& c, const std::string& v, std::string& why) {
         why = "--frames needs a whole number from 1 to 1000000";
         return ParseIntegerAs(v, 1, 1000000, c.app.frames);
       }},
      {"--map", true,
       [](ClientArgs& c, const std::string& v, std::string& why) {
         why = "--map needs a map id";
         return ParseIntegerAs(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                               c.mapId);
       }},
      {"--e2e-dir", true,
       [](ClientArgs& c, const std::string& v, std::string&) {
         c.e2eDir = v;
         return true;
       }},
      {"--software", false,
       [](ClientArgs& c, const std::string&, std::string&) {
         c.app.software = true;
         return true;
       }},
      {"--editor", false,
       [](ClientArgs& c, const std::string&, std::string&) {
         c.editor = true;
         return true;
       }},
  };
  return options;
}

ClientArgs ParseArgs(const std::vector<std::string>& args) {
  ClientArgs c;
  auto refuse = [&c](const std::string& why) {
    std::fprintf(stderr, "tianxia: %s\n%s\n", why.c_str(), kWindowUsage);
    c.ok = false;
    return c;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto& options = WindowOptions();
    auto option = std::find_if(options.begin(), options.end(),
                               [&a](const WindowOption& o) { return a == o.name; });
    if (option == options.end()) return refuse("unknown option " + a);
    std::string value;
    if (option->takesValue) {
      if (i + 1 >= args.size()) return refuse(a + " needs a value");
      value = args[++i];
    }
    std::string why;
    if (!option->apply(c, value, why)) return refuse(why + " (got " + value + ")");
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

  const int mapId = parsed.mapId;
  app.Screens().Register(BoardViewerScreen::kName,
                         [mapId] { return std::make_unique<BoardViewerScreen>(mapId); });
  app.Screens().Register(MapDrawScreen::kName, [] { return std::make_unique<MapDrawScreen>(); });
  app.Screens().Load(parsed.editor ? MapDrawScreen::kName : BoardViewerScreen::kName);
  int code = app.Run();
  SoundPlayer::Set(nullptr);
  return code;
}

}  // namespace tx::client
