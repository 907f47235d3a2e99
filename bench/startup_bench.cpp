// Start-up with the player's own maps: 30 maps in the user map folder, of the sizes people make
// (8 of 20 × 20, 10 of 40 × 40, 8 of 80 × 80 and 4 of 160 × 160, 27 MB of map files). Measured
// twice: reading the folder as the game does at start-up, and the whole game from its start to
// its first frame (the real binary on the offscreen driver, `--frames 1`, until it has quit),
// with the folder and without it. The aim: under 1 s to the first frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "game/so/MapData.h"
#include "game/manager/global/UserMaps.h"

extern char** environ;

namespace {

using namespace tx;
namespace fs = std::filesystem;

// The data folder with the 30 maps, made once.
const std::string& DataFolder() {
  static const std::string dir = [] {
    std::string d = "/tmp/tianxia_startup_bench_" + std::to_string(::getpid());
    const std::string maps = d + "/StreamingAssets/MapsJson";
    fs::create_directories(maps);
    std::vector<int> sides;
    sides.insert(sides.end(), 8, 20);
    sides.insert(sides.end(), 10, 40);
    sides.insert(sides.end(), 8, 80);
    sides.insert(sides.end(), 4, 160);
    for (size_t i = 0; i < sides.size(); ++i) {
      const int s = sides[i];
      MapData m(int(100 + i), "地图" + std::to_string(i));
      for (int x = -(s / 2); x < s - s / 2; ++x)
        for (int y = -(s / 2); y < s - s / 2; ++y) m.tiles.push_back(TileData({x, y, 0}, (x * y) % 3 == 0 ? 0 : 1));
      std::ofstream(maps + "/Map" + std::to_string(100 + i) + ".json") << m.ToJson().dump(4);
    }
    return d;
  }();
  return dir;
}

void BM_ReadThirtyUserMaps(benchmark::State& state) {
  Log::ClearSinks();
  const std::string folder = DataFolder() + "/StreamingAssets/MapsJson";
  size_t tiles = 0;
  for (auto _ : state) {
    std::vector<MapData> maps;
    UserMaps::AppendTo(maps, folder);
    tiles = 0;
    for (const MapData& m : maps) tiles += m.tiles.size();
    benchmark::DoNotOptimize(maps.data());
  }
  state.counters["tiles"] = double(tiles);
}

// The binary from its start until it has drawn one frame and quit.
double RunToFirstFrame(const std::string& dataDir) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    if (v.rfind("TIANXIA_DATA_DIR=", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0 ||
        v.rfind("SDL_AUDIODRIVER=", 0) == 0 || v.rfind("TIANXIA_ASSETS_DIR=", 0) == 0)
      continue;
    env.push_back(v);
  }
  env.push_back("TIANXIA_DATA_DIR=" + dataDir);
  env.push_back("TIANXIA_ASSETS_DIR=" TIANXIA_SOURCE_ASSETS);
  env.push_back("SDL_VIDEODRIVER=offscreen");
  env.push_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string bin = TIANXIA_BINARY, frames = "--frames", one = "1";
  char* argv[] = {bin.data(), frames.data(), one.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, bin.c_str(), &quiet, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&quiet);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// state.range(0): 1 with the 30 user maps, 0 with an empty data folder.
void BM_StartToFirstFrame(benchmark::State& state) {
  const std::string dir = state.range(0) ? DataFolder() : DataFolder() + "/empty";
  fs::create_directories(dir);
  for (auto _ : state) {
    const double s = RunToFirstFrame(dir);
    if (s < 0) {
      state.SkipWithError("the game did not start and quit cleanly");
      return;
    }
    state.SetIterationTime(s);
  }
}

}  // namespace

BENCHMARK(BM_ReadThirtyUserMaps)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(1)->ArgName("userMaps")->UseManualTime()->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(DataFolder(), ec);
  return 0;
}
