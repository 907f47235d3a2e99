// Frame time of the board viewer: the largest shipped map fully in view at 1920×1080 on the
// software renderer, with the viewer's title bar and legend. One frame is 8.3 ms at 120 frames
// a second; the aim is 4 ms or less.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "client/CameraController.h"
#include "client/SoundManager.h"
#include "client/screens/BoardViewerScreen.h"
#include "core/files.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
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

// state.range(0) == 1: the zoom changes every frame (the wheel turning), so the board's picture
// is drawn afresh each time.
void BM_BoardViewerFrame(benchmark::State& state) {
  const bool zooming = state.range(0) == 1;
  setenv("TIANXIA_ASSETS_DIR", TIANXIA_SOURCE_ASSETS, 0);
  Log::ClearSinks();
  TTF_Init();
  // Pictures made in code scale smoothly, as in the game's window.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  auto renderer = platform::Renderer::CreateOffscreen(1920, 1080);
  platform::TextRenderer text(*renderer);
  text.Open();
  platform::Audio audio;
  platform::Input input;
  input.SimulatePointer({-100, -100});
  SceneHub::Reset();
  Runtime::Reset();
  client::SoundManager::Instance()->Attach(&audio);
  SceneHub::Load(client::BoardViewerScreen::kName);
  const int mapId = LargestMapId();
  client::BoardViewerScreen screen(mapId);
  platform::FrameContext ctx{nullptr, input, *renderer, text, audio, 1.0f / 120, false, 1.0f};
  screen.SetName(client::BoardViewerScreen::kName);
  screen.Enter(ctx);
  screen.Update(ctx);
  screen.Draw(ctx);  // pictures and glyphs are loaded once, as on the first frame of the game
  double seconds = 0;
  long frame = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    input.BeginFrame();
    ctx.pointerTaken = false;
    if (zooming) {
      auto* cam = client::CameraController::Instance();
      cam->camera.orthographicSize *= (++frame % 2) ? 1.001f : 1 / 1.001f;
    }
    screen.Update(ctx);
    Runtime::Get().Frame(1.0 / 120);
    screen.Draw(ctx);
    benchmark::DoNotOptimize(renderer->Sdl());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // The frame's share of the 8.3 ms a frame may take at 120 frames a second (target: under 0.48,
  // i.e. 4 ms).
  state.counters["share_of_8.3ms"] = seconds / double(state.iterations()) / (1.0 / 120);
  state.counters["tiles"] = double(screen.TileMap().LastDrawnTiles());
  state.counters["map"] = mapId;
  screen.Exit();
  SceneHub::Reset();
}

}  // namespace

BENCHMARK(BM_BoardViewerFrame)->Arg(0)->Arg(1)->ArgName("zooming")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(1.0);
BENCHMARK_MAIN();
