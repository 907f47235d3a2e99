// Frame time of the match screen with its card panels: the largest shipped map fully in view at
// 1920×1080 on the software renderer, the HUD, ten cards in the person's hand, the roll row open,
// and the skill tree panel shown over it all (skillTree:1) or not (skillTree:0). One frame is
// 8.3 ms at 120 frames a second; the aim is a median of 4 ms.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "client/CameraController.h"
#include "client/card_view/CardLayer.h"
#include "client/card_view/CardPanels.h"
#include "client/card_view/HandView.h"
#include "client/hud/UIManager.h"
#include "client/panels/skill_tree/SkillTreeUIPanel.h"
#include "client/screens/MatchScreen.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "headless/MatchHarness.h"
#include "headless/headless.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/global/DataManager.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/TextRenderer.h"

using namespace tx;

namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_CardPanelsOverMatch(benchmark::State& state) {
  const bool skillTree = state.range(0) == 1;
  setenv("TIANXIA_ASSETS_DIR", TIANXIA_SOURCE_ASSETS, 0);
  Log::ClearSinks();
  TTF_Init();
  auto renderer = platform::Renderer::CreateOffscreen(1920, 1080);
  platform::TextRenderer text(*renderer);
  text.Open();
  platform::Audio audio;
  platform::Input input;
  input.SimulatePointer({-100, -100});
  Runtime::Reset();
  SceneHub::Reset();
  DataManager* dm = DataManager::Instance();
  std::string error;
  if (dm->territoryDataSOs.empty() && !headless::LoadGameData(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const MapData* largest = &dm->mapDatas.front();
  for (const MapData& m : dm->mapDatas)
    if (m.tiles.size() > largest->tiles.size()) largest = &m;
  headless::MatchOptions options;
  const std::vector<std::string> args{"--players", "human:0,ai,ai,ai", "--map", std::to_string(largest->mapId),
                                      "--seed", "3"};
  if (headless::ParseMatchOptions(args, options) != 0 || headless::ConfigureMatch(options, error) != 0) {
    state.SkipWithError("the match could not be configured");
    return;
  }
  // The screen with its HUD and card panels, as the game window builds it.
  static bool factories = false;
  static client::CardPanels* panels = nullptr;
  if (!factories) {
    factories = true;
    client::MatchScreen::AddPanelFactory([](client::MatchContext& c) { client::UIManager::Attach(c, {}); });
    client::MatchScreen::AddPanelFactory([](client::MatchContext& c) { panels = client::CardPanels::Attach(c); });
  }
  auto screen = std::make_unique<client::MatchScreen>(options);
  screen->SetName(client::MatchScreen::kName);
  platform::FrameContext ctx{nullptr, input, *renderer, text, audio, 1.0f / 120, false, 1};
  screen->Enter(ctx);
  auto frame = [&] {
    input.BeginFrame();
    ctx.pointerTaken = false;
    screen->Update(ctx);
    Runtime::Get().Frame(1.0 / 120);
    screen->Draw(ctx);
    benchmark::DoNotOptimize(renderer->Sdl());
  };
  for (int i = 0; i < 10; ++i) frame();  // the set-up and the person's first turn
  const char* cards[] = {"招募剑士", "农场", "募兵令", "英雄来投", "开疆拓土",
                         "招财进宝", "名将·韩信", "五谷丰登", "坚壁清野", "庆功宴"};
  for (const char* c : cards) screen->GetMatch().Cards().AddHandCardDirect(dm->FindCardByName(c), 0);
  // The whole map in view.
  client::CameraController* cam = client::CameraController::Instance();
  cam->SetZoom(cam->maxZoom);
  if (skillTree) panels->skillTree->Show(0);
  // The deal, the fan, the banner and the pop-up play out; pictures are made once, as on the
  // first frames of the game. Then game time stands still while the screen is looked at.
  for (int i = 0; i < 400; ++i) frame();
  Clock().timeScale = 0;
  std::vector<double> ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Median(ms);
  state.counters["hand"] = panels->Layer().hand->GetCardCount();
  state.counters["treeShown"] = panels->skillTree->IsShown();
  state.counters["treeRenders"] = panels->skillTree->RenderCount();
  Clock().timeScale = 1;
  screen->Exit();
  screen.reset();
  SceneHub::Reset();
  Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_CardPanelsOverMatch)->Arg(0)->Arg(1)->ArgName("skillTree")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
