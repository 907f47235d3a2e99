// What the match HUD costs a frame: the match screen's widgets (the HUD with its band, heads,
// lasting effects and an open unit list; the board's own widgets aside) updated and drawn at
// 1920×1080 on the software renderer, four players on the largest shipped map. The HUD only
// changes when the match tells it to, so a still frame is layout and drawing alone; the second
// case also refreshes the person's whole information every frame, as a busy turn might.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "client/SoundManager.h"
#include "client/hud/UIManager.h"
#include "ui/RenderCache.h"
#include "client/screens/MatchScreen.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "headless/MatchHarness.h"
#include "headless/headless.h"
#include "game/manager/EventManager.h"
#include "game/manager/global/DataManager.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/TextRenderer.h"

using namespace tx;

namespace {

int LargestMapId() {
  int best = -1;
  size_t size = 0;
  for (const MapData& m : DataManager::Instance()->mapDatas)
    if (m.tiles.size() > size) size = m.tiles.size(), best = m.mapId;
  return best;
}

void BM_HudFrame(benchmark::State& state) {
  const bool refreshing = state.range(0) == 1;
  setenv("TIANXIA_ASSETS_DIR", TIANXIA_SOURCE_ASSETS, 0);
  Log::ClearSinks();
  TTF_Init();
  auto renderer = platform::Renderer::CreateOffscreen(1920, 1080);
  platform::TextRenderer text(*renderer);
  text.Open();
  platform::Audio audio;
  platform::Input input;
  input.SimulatePointer({-100, -100});
  SceneHub::Reset();
  Runtime::Reset();
  client::SoundManager::Instance()->Attach(&audio);
  std::string error;
  if (!headless::LoadGameData(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  headless::MatchOptions options;
  for (int i = 0; i < 4; ++i) options.seats.push_back({i != 0, i});
  options.hasMap = true;
  options.mapId = LargestMapId();
  options.hasSeed = true;
  options.seed = 3;
  std::string why;
  headless::ConfigureMatch(options, why);
  SceneHub::Load(client::MatchScreen::kName);
  auto screen = std::make_unique<client::MatchScreen>(options);
  screen->SetName(client::MatchScreen::kName);
  platform::FrameContext ctx{nullptr, input, *renderer, text, audio, 1.0f / 120, false, 1.0f};
  screen->Enter(ctx);
  client::UIManager* ui = client::UIManager::Attach(*screen, {});
  for (int i = 0; i < 4; ++i) {
    screen->Update(ctx);
    Runtime::Get().Frame(1.0f / 120);
  }
  ui->hudPanel->ToggleUnitList();
  if (ui::Widget* board = screen->Canvas().Root().FindByName("BoardLayer")) board->active = false;
  ui::Canvas& canvas = screen->Canvas();
  for (int i = 0; i < 3; ++i) {  // pictures and glyphs load on the first frames, as in the game
    canvas.Update(input, text, 1.0f / 120);
    canvas.Draw(*renderer, text);
  }
  const int person = ui->Board().ControlPlayerID();
  for (auto _ : state) {
    if (refreshing) {
      ui->hudPanel->UpdateActionPlayerText();
      ui->hudPanel->UpdateResourceText(person);
      ui->hudPanel->UpdateBuffView();
    }
    canvas.Update(input, text, 1.0f / 120);
    canvas.Draw(*renderer, text);
    benchmark::ClobberMemory();
  }
  // The band is drawn into its picture once; a refreshing HUD makes it again every frame.
  if (auto* band = dynamic_cast<ui::RenderCache*>(screen->Canvas().Root().FindByName("TopBar")))
    state.counters["bandPictures"] = band->RenderCount();
  screen->Exit();
  screen.reset();
  SceneHub::Reset();
  Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_HudFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
