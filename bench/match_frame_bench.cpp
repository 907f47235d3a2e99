// Frame time of the match screen on the largest shipped map at 1920×1080 in the software
// renderer, late in a four-player match (cities, units, borders and flags of every player):
// still, while the wheel zooms, while the camera glides; and the frames of computer players'
// turns played inside the frame loop, with the longest frame. One frame is 8.3 ms at 120
// frames a second; the aims are a median of 4 ms and no frame over 16 ms.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ComputerMatch.h"
#include "client/CameraController.h"
#include "client/screens/MatchScreen.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "headless/MatchHarness.h"
#include "headless/headless.h"
#include "game/manager/EventManager.h"
#include "game/manager/global/DataManager.h"
#include "game/match/BoardReader.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/TextRenderer.h"

// Under callgrind (--collect-atstart=no) only the measured frames are counted, so that the
// instructions a frame takes can be compared before and after a change whatever the machine's
// load.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TX_COUNT_FRAME_BEGIN() CALLGRIND_TOGGLE_COLLECT
#define TX_COUNT_FRAME_END() CALLGRIND_TOGGLE_COLLECT
#else
#define TX_COUNT_FRAME_BEGIN()
#define TX_COUNT_FRAME_END()
#endif

using namespace tx;

namespace {

constexpr int kLateRound = 40;

// The frame's own processor time: on a machine shared with other work the wall clock also
// counts the time the frame waited for a processor.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

struct LateMatch {
  std::unique_ptr<platform::Renderer> renderer;
  std::unique_ptr<platform::TextRenderer> text;
  platform::Audio audio;
  platform::Input input;
  std::unique_ptr<client::MatchScreen> screen;

  platform::FrameContext Context(float dt) {
    return platform::FrameContext{nullptr, input, *renderer, *text, audio, dt, false, 1};
  }

  // A four-computer match on the largest map, played headlessly on the screen to round 40.
  bool Open(uint64_t seed) {
    setenv("TIANXIA_ASSETS_DIR", TIANXIA_SOURCE_ASSETS, 0);
    Log::ClearSinks();
    TTF_Init();
  // Pictures made in code scale smoothly, as in the game's window.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer = platform::Renderer::CreateOffscreen(1920, 1080);
    text = std::make_unique<platform::TextRenderer>(*renderer);
    text->Open();
    input.SimulatePointer({-100, -100});
    Runtime::Reset();
    SceneHub::Reset();
    DataManager* dm = DataManager::Instance();
    std::string error;
    if (dm->territoryDataSOs.empty() && !headless::LoadGameData(&error)) return false;
    const MapData* largest = &dm->mapDatas.front();
    for (const MapData& m : dm->mapDatas)
      if (m.tiles.size() > largest->tiles.size()) largest = &m;
    headless::MatchOptions options;
    const std::vector<std::string> args{"--players", "ai,ai,ai,ai", "--map", std::to_string(largest->mapId),
                                        "--seed", std::to_string(seed), "--victory", "100000",
                                        "--max-rounds", "1000"};
    if (headless::ParseMatchOptions(args, options) != 0) return false;
    if (headless::ConfigureMatch(options, error) != 0) return false;
    screen = std::make_unique<client::MatchScreen>(options);
    screen->SetName(client::MatchScreen::kName);
    auto ctx = Context(1.0f / 120);
    screen->Enter(ctx);
    Match& match = screen->GetMatch();
    while (!match.IsOver() && match.Board().CurrentRound() < kLateRound) match.PassGameTime(1.0);
    // Pictures and glyphs load once, as on the first frames of the game.
    for (int i = 0; i < 10; ++i) Frame(1.0f / 120);
    return !match.IsOver();
  }
  void Frame(float dt) {
    input.BeginFrame();
    auto ctx = Context(dt);
    screen->Update(ctx);
    Runtime::Get().Frame(dt);
    screen->Draw(ctx);
    benchmark::DoNotOptimize(renderer->Sdl());
  }
  int Units() const {
    int n = 0;
    const BoardReader& b = screen->Board();
    for (int p = 0; p < b.PlayerCount(); ++p) n += int(b.Player(p)->units.size());
    return n;
  }
  int Cities() const {
    int n = 0;
    const BoardReader& b = screen->Board();
    for (int p = 0; p < b.PlayerCount(); ++p) n += int(b.Player(p)->cities.size());
    return n;
  }
  ~LateMatch() {
    if (screen) screen->Exit();
    screen.reset();
    SceneHub::Reset();
    Runtime::Reset();
  }
};

// state.range(0): 0 still, 1 the wheel zooming every frame, 2 the camera gliding (position and
// zoom every frame); state.range(1): the zoom (10: nearly the whole map, 5: a turn's view).
void BM_MatchScreenFrame(benchmark::State& state) {
  const int mode = int(state.range(0));
  const float zoom = float(state.range(1));
  LateMatch m;
  if (!m.Open(1)) {
    state.SkipWithError("the late-game match could not be set up");
    return;
  }
  client::CameraController* cam = client::CameraController::Instance();
  // Frozen game time: the computer players wait while the board is looked at.
  Clock().timeScale = 0;
  cam->SetZoom(zoom);
  // The ground's pictures at the new zoom are made before the frames are measured.
  for (int i = 0; i < 30; ++i) m.Frame(1.0f / 120);
  const Vec2 centre = cam->camera.position;
  std::vector<double> ms, cpu;
  long frame = 0;
  for (auto _ : state) {
    ++frame;
    if (mode == 1) {
      // One wheel notch in, one out: the zoom about the pointer changes every frame.
      cam->ApplyZoom(frame % 2 ? 0.02f : -0.02f, {960, 540});
    } else if (mode == 2) {
      const float t = float(frame % 120) / 120.0f;
      cam->camera.position = cam->ClampToBounds({centre.x + 4 * std::sin(t * 6.283f), centre.y + 2 * t});
      cam->SetZoom(zoom * (0.8f + 0.2f * t));
    }
    auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadMs();
    TX_COUNT_FRAME_BEGIN();
    m.Frame(1.0f / 120);
    TX_COUNT_FRAME_END();
    cpu.push_back(ThreadMs() - cpuStart);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["frames"] = double(ms.size());
  state.counters["median_ms"] = bench::Percentile(ms, 0.5);
  state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
  state.counters["cpu_median_ms"] = bench::Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = bench::Percentile(cpu, 0.99);
  state.counters["units"] = m.Units();
  state.counters["cities"] = m.Cities();
}

// Computer players' turns inside the frame loop: every frame as the game runs it at 120 frames
// a second, over three rounds of four computer players late in the match.
void BM_MatchScreenComputerTurns(benchmark::State& state) {
  std::vector<double> ms, cpu;
  int units = 0, cities = 0;
  for (auto _ : state) {
    LateMatch m;
    if (!m.Open(2)) {
      state.SkipWithError("the late-game match could not be set up");
      return;
    }
    Match& match = m.screen->GetMatch();
    const int endRound = match.Board().CurrentRound() + 3;
    while (!match.IsOver() && match.Board().CurrentRound() < endRound) {
      auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadMs();
      TX_COUNT_FRAME_BEGIN();
      m.Frame(1.0f / 120);
      TX_COUNT_FRAME_END();
      cpu.push_back(ThreadMs() - cpuStart);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    units = m.Units();
    cities = m.Cities();
  }
  state.counters["frames"] = double(ms.size());
  state.counters["median_ms"] = bench::Percentile(ms, 0.5);
  state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
  state.counters["longest_ms"] = bench::Percentile(ms, 1.0);
  state.counters["cpu_median_ms"] = bench::Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = bench::Percentile(cpu, 0.99);
  state.counters["cpu_longest_ms"] = bench::Percentile(cpu, 1.0);
  state.counters["units"] = units;
  state.counters["cities"] = cities;
}

}  // namespace

// TIANXIA_BENCH_FRAMES=N measures exactly N frames in one run of each case (for callgrind, where
// the run of a timed benchmark would be repeated with ever more frames).
int main(int argc, char** argv) {
  const char* frames = std::getenv("TIANXIA_BENCH_FRAMES");
  const long fixed = frames ? std::strtol(frames, nullptr, 10) : 0;
  auto* still = benchmark::RegisterBenchmark("BM_MatchScreenFrame", BM_MatchScreenFrame);
  still->Args({0, 10})->Args({1, 10})->Args({2, 10})->Args({0, 5})->Args({1, 5})->Args({2, 5});
  still->ArgNames({"mode", "zoom"})->Unit(benchmark::kMillisecond);
  if (fixed > 0) still->Iterations(fixed);
  else still->MinTime(1.0);
  benchmark::RegisterBenchmark("BM_MatchScreenComputerTurns", BM_MatchScreenComputerTurns)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
