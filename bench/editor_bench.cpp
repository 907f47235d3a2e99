// Frame time of the map editor on the software renderer at 1920×1080: a 160 × 160 map fully in
// view, painted with the 5 × 5 brush while the pointer sweeps across the whole board (a new
// stroke cell or two every frame), and the same map standing still. One frame is 8.3 ms at
// 120 frames a second; the aim while painting is 8 ms or less.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "client/CameraController.h"
#include "client/SoundManager.h"
#include "client/screens/MapDrawScreen.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/TextRenderer.h"

using namespace tx;

namespace {

// state.range(0) == 1: painting while the pointer sweeps; 0: the board at rest.
void BM_EditorFrame160(benchmark::State& state) {
  const bool painting = state.range(0) == 1;
  setenv("TIANXIA_ASSETS_DIR", TIANXIA_SOURCE_ASSETS, 0);
  const std::string data = "/tmp/tianxia_editor_bench_" + std::to_string(::getpid());
  setenv("TIANXIA_DATA_DIR", data.c_str(), 1);
  Log::ClearSinks();
  TTF_Init();
  auto renderer = platform::Renderer::CreateOffscreen(1920, 1080);
  platform::TextRenderer text(*renderer);
  text.Open();
  platform::Audio audio;
  platform::Input input;
  SceneHub::Reset();
  Runtime::Reset();
  client::SoundManager::Instance()->Attach(&audio);
  SceneHub::Load(client::MapDrawScreen::kName);
  client::MapDrawScreen screen;
  screen.SetName(client::MapDrawScreen::kName);
  platform::FrameContext ctx{nullptr, input, *renderer, text, audio, 1.0f / 120, false, 1.0f};
  screen.Enter(ctx);
  client::MapEditor& editor = screen.Editor();
  editor.createMapID = 900;
  editor.mapSize = {160, 160};
  editor.CreateNewMap();
  editor.brushOpen = true;
  editor.brushSize = 5;
  editor.brushID = 1;
  input.SimulatePointer({-100, -100});
  for (int i = 0; i < 12; ++i) {  // the camera fits the map, the pieces are painted
    input.BeginFrame();
    ctx.pointerTaken = false;
    screen.Update(ctx);
    screen.Draw(ctx);
  }
  // The sweep: along rows of the board's diamond, inside the area the panels leave free.
  auto* cam = client::CameraController::Instance();
  std::vector<Vec2> path;
  for (int row = -70; row <= 70; row += 10)
    for (int col = -78; col <= 78; col += 2) {
      const Vec3 w = screen.View().CellToWorldCenter({row % 20 == 0 ? col : -col, row, 0});
      path.push_back(cam->camera.WorldToScreen({w.x, w.y}));
    }
  double seconds = 0;
  size_t step = 0;
  int redrawsBefore = 0;
  if (painting) {
    input.SimulatePointer(path[0]);
    input.BeginFrame();
    input.SimulateButton(platform::PointerButton::Left, true);
    screen.Update(ctx);
    screen.Draw(ctx);
  }
  redrawsBefore = screen.PanelRedraws();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    input.BeginFrame();
    ctx.pointerTaken = false;
    if (painting) {
      // Each sweep paints the other kind, so every frame changes cells.
      if (++step % path.size() == 0) editor.brushID = editor.brushID == 1 ? 2 : 1;
      input.SimulatePointer(path[step % path.size()]);
    }
    screen.Update(ctx);
    Runtime::Get().Frame(1.0 / 120);
    screen.Draw(ctx);
    benchmark::DoNotOptimize(renderer->Sdl());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = seconds / double(state.iterations()) * 1000.0;
  state.counters["share_of_8ms"] = seconds / double(state.iterations()) / 0.008;
  state.counters["tiles"] = double(editor.currentMap->tiles.size());
  // The side panels are drawn into their pictures again only when something in them changes.
  state.counters["panel_redraws"] = double(screen.PanelRedraws() - redrawsBefore);
  screen.Exit();
  SceneHub::Reset();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

}  // namespace

BENCHMARK(BM_EditorFrame160)->Arg(0)->Arg(1)->ArgName("painting")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)->MinTime(1.0);
BENCHMARK_MAIN();
