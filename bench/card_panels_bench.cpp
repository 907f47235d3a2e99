// Frame time of the card panels over the board: the largest shipped map fully in view at
// 1920×1080 on the software renderer (drawn as the map viewer draws it), ten cards in the
// person's hand, the roll row open and the skill tree panel shown (skillTree:1) or not. One
// frame is 8.3 ms at 120 frames a second; the aim is 4 ms or less.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "client/SoundManager.h"
#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/HandView.h"
#include "client/panels/skill_tree/SkillTreeUIPanel.h"
#include "client/screens/BoardViewerScreen.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "headless/MatchHarness.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/match/Match.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/TextRenderer.h"
#include "ui/Canvas.h"

using namespace tx;

namespace {

const MapData* LargestMap() {
  const MapData* best = nullptr;
  for (const MapData& m : DataManager::Instance()->mapDatas)
    if (!best || m.tiles.size() > best->tiles.size()) best = &m;
  return best;
}

void BM_CardPanelsOverBoard(benchmark::State& state) {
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
  SceneHub::Reset();
  Runtime::Reset();
  client::SoundManager::Instance()->Attach(&audio);
  std::string error;
  if (!headless::LoadGameData(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const MapData* map = LargestMap();
  // The board as the map viewer draws it: every cell of the largest map in view.
  SceneHub::Load(client::BoardViewerScreen::kName);
  client::BoardViewerScreen screen(map->mapId);
  screen.SetName(client::BoardViewerScreen::kName);
  platform::FrameContext ctx{nullptr, input, *renderer, text, audio, 1.0f / 120, false, 1.0f};
  screen.Enter(ctx);
  screen.Update(ctx);  // fits the camera to the map and takes the map's pictures
  screen.Draw(ctx);
  // A match of two people on that map, the first with ten cards in hand.
  GameManager* gm = GameManager::Instance();
  gm->ResetGameManager();
  gm->mapData = *map;
  gm->cardPoolConfigs = DataManager::Instance()->cardPoolConfigSO;
  for (int i = 0; i < 2; ++i)
    gm->playerConfigs.push_back(GameManager::PlayerConfig{DataManager::Instance()->leaderBaseDataSOs[size_t(i)], false});
  auto match = std::make_unique<Match>(*gm);
  match->Start();
  match->RunDueRoutines();
  // The match's screen has a camera of its own: fitted to the whole map again.
  screen.FitCamera(1920, 1080);
  const char* cards[] = {"招募剑士", "农场", "募兵令", "英雄来投", "开疆拓土",
                         "招财进宝", "名将·韩信", "五谷丰登", "坚壁清野", "庆功宴"};
  for (const char* c : cards) match->Cards().AddHandCardDirect(DataManager::Instance()->FindCardByName(c), 0);
  ui::Canvas canvas;
  canvas.SetScreenSize(1920, 1080);
  auto rules = std::make_unique<client::CardRules>(*match);
  auto layer = std::make_unique<client::CardLayer>(canvas, *rules);
  layer->Build(canvas.Root(), canvas.Root(), canvas.Overlay());
  auto* tree = canvas.Root().Add<client::SkillTreeUIPanel>(*rules);
  if (skillTree) tree->Show(0);
  auto frame = [&] {
    input.BeginFrame();
    ctx.pointerTaken = false;
    canvas.Frame(ctx);
    // The viewer's board stands still: it is only drawn (the match below has its own map).
    Runtime::Get().Frame(1.0 / 120);
    screen.Draw(ctx);
    canvas.Draw(*renderer, text);
    benchmark::DoNotOptimize(renderer->Sdl());
  };
  // The deal, the fan and the pop-up play out first (pictures are made once, as in the game).
  for (int i = 0; i < 150; ++i) frame();
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["share_of_8.3ms"] = seconds / double(state.iterations()) / (1.0 / 120);
  state.counters["hand"] = layer->hand->GetCardCount();
  canvas.Root().ClearChildren();
  canvas.Overlay().ClearChildren();
  layer.reset();
  rules.reset();
  match.reset();
  screen.Exit();
  SceneHub::Reset();
}

}  // namespace

BENCHMARK(BM_CardPanelsOverBoard)->Arg(0)->Arg(1)->ArgName("skillTree")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(1.0);
BENCHMARK_MAIN();
