#include "client/app_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "client/SoundManager.h"
#include "client/card_view/CardPanels.h"
#include "client/automation/Automation.h"
#include "client/screens/BoardViewerScreen.h"
#include "client/screens/MainMenuScreen.h"
#include "client/hud/UIManager.h"
#include "client/screens/MapDrawScreen.h"
#include "client/screens/MatchScreen.h"
#include "headless/headless.h"
#include "core/files.h"
#include "core/log.h"
#include "core/numbers.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/DataLoader.h"
#include "platform/Application.h"
#include "platform/ErrorMessage.h"

namespace tx::client {

namespace {

struct ClientArgs {
  platform::AppOptions app;
  int mapId = -1;
  std::string e2eDir;
  bool match = false;
  bool editor = false;  // --editor: the map editor
  // The match options (checked by the headless runner's own parser).
  std::vector<std::string> matchArgs;
  bool ok = true;
};

const char kWindowUsage[] =
    "usage: tianxia [--map ID] [--software] [--screenshot FILE [--frames N]] [--e2e-dir DIR]\n"
    "       tianxia --editor [other window options]\n"
    "       tianxia --match [--map ID] [--players human,human,ai] [--victory N] [--seed N]\n"
    "               [--max-rounds N] [other window options]\n"
    "       tianxia --help lists every way to run the game";

// An option of the window's command line: its name, whether a value follows it, and what it
// sets. A value that does not fit is refused with the reason `apply` gives.
struct WindowOption {
  const char* name;
  bool takesValue;
  std::function<bool(ClientArgs&, const std::string& value, std::string& why)> apply;
};

const std::vector<WindowOption>& WindowOptions() {
  auto matchOption = [](const char* name) {
    return WindowOption{name, true, [name](ClientArgs& c, const std::string& v, std::string&) {
                          c.matchArgs.insert(c.matchArgs.end(), {name, v});
                          return true;
                        }};
  };
  static const std::vector<WindowOption> options = {
      matchOption("--players"), matchOption("--victory"), matchOption("--seed"),
      matchOption("--max-rounds"), matchOption("--start-round"),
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
         c.matchArgs.insert(c.matchArgs.end(), {"--map", v});
         return ParseIntegerAs(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                               c.mapId);
       }},
      {"--match", false,
       [](ClientArgs& c, const std::string&, std::string&) {
         c.match = true;
         return true;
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

// The game's content and the chosen map, checked before a window opens: a data file that is
// broken or out of its ranges, or a map that is not there, stops the game with a message the
// person can read. False with that message otherwise.
bool CheckContent(int mapId, std::string& why) {
  DataManager* data = DataManager::Instance();
  std::string error;
  if (!DataLoader::LoadAll(*data, &error)) {
    why = "游戏数据有误，无法开始：\n" + error;
    return false;
  }
  if (mapId < 0 || data->FindMapById(mapId)) return true;
  std::string ids;
  for (const MapData& m : data->mapDatas) ids += (ids.empty() ? "" : "、") + std::to_string(m.mapId);
  why = "没有编号为 " + std::to_string(mapId) + " 的地图。现有地图：" + (ids.empty() ? "无" : ids);
  for (const std::string& problem : data->mapLoadProblems) why += "\n未能加载：" + problem;
  return false;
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
  headless::MatchOptions options;
  if (parsed.match) {
    // Without --players the window seats two people and a computer player.
    if (std::find(parsed.matchArgs.begin(), parsed.matchArgs.end(), "--players") == parsed.matchArgs.end())
      parsed.matchArgs.insert(parsed.matchArgs.end(), {"--players", "human,human,ai"});
    if (int code = headless::ParseMatchOptions(parsed.matchArgs, options)) return code;
  } else {
    for (size_t i = 0; i < parsed.matchArgs.size(); i += 2)
      if (parsed.matchArgs[i] != "--map") {
        std::fprintf(stderr, "tianxia: %s needs --match\n%s\n", parsed.matchArgs[i].c_str(), kWindowUsage);
        return 2;
      }
  }
  if (std::string why; !CheckContent(parsed.mapId, why)) {
    Log::Error(why);
    platform::ShowErrorMessage("天下 无法启动", why);
    return 1;
  }
  if (parsed.match) {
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

  SetUpFrontEnd(app);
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
  // The HUD and its panels on every match screen.
  MatchScreen::AddPanelFactory([&app](MatchContext& context) {
    UIManager::Host host;
    host.loadScreen = [&app](const std::string& name) { app.Screens().Load(name); };
    host.quitGame = [&app] { app.Quit(); };
    UIManager::Attach(context, std::move(host));
  });
  // The hand, the roll row, the card pools' panels and the skill tree on every match screen.
  MatchScreen::AddPanelFactory([](MatchContext& context) { CardPanels::Attach(context); });
  app.Screens().Register(MapDrawScreen::kName, [] { return std::make_unique<MapDrawScreen>(); });
  // The game opens on the main menu; --match opens a match, --editor the map editor, --map alone
  // the viewer of a map.
  const bool mapGiven =
      std::find(parsed.matchArgs.begin(), parsed.matchArgs.end(), "--map") != parsed.matchArgs.end();
  app.Screens().Load(parsed.match    ? MatchScreen::kName
                     : parsed.editor ? MapDrawScreen::kName
                     : mapGiven      ? BoardViewerScreen::kName
                                     : MainMenuScreen::kName);
  int code = app.Run();
  SoundPlayer::Set(nullptr);
  return code;
}

}  // namespace tx::client
