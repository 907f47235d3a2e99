// A small match with the shipped content (real cards, leaders and skill trees) on a plain field,
// and the card elements of the match screen on a 1280×800 canvas with a pointer to drive. Cells
// are drawn as 40-pixel squares from (20, 330), below the roll row and left of a small hand, so
// that a test knows which pixel shows which cell.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/HandCardView.h"
#include "client/card_view/HandView.h"
#include "client/panels/skill_tree/SkillTreeUIPanel.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "headless/MatchHarness.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/manager/global/DataLoader.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"
#include "ui/Canvas.h"

namespace tx::test {

// Notes each requested path instead of playing it, so that tests can count how often a sound was
// asked for.
struct SoundRecord : ISoundPlayer {
  std::vector<std::string> played;
  void PlaySound(const std::string& p) override { played.push_back(p); }
  int Count(const std::string& p) const {
    int n = 0;
    for (auto& s : played) n += s == p;
    return n;
  }
};

// SetUp only loads the data and sizes the canvas. A test calls StartMatch before it uses the
// helpers that reach into the match, the rules or the layer, because those pointers are null until
// then.
class CardScreenFixture : public ::testing::Test {
 protected:
  static constexpr int kW = 1280, kH = 800;
  static constexpr float kCell = 40, kLeft = 20, kTop = 330;

  void SetUp() override {
    Log::EnableConsole(false);
    Runtime::Reset();
    SceneHub::Reset();
    // A fixed seed makes the random draws repeat from run to run.
    Random::Seed(5);
    SoundPlayer::Set(&sound);
    std::string error;
    ASSERT_TRUE(DataLoader::LoadAll(*DataManager::Instance(), &error)) << error;
    canvas.SetScreenSize(kW, kH);
  }
  void TearDown() override {
    // The widgets go first: they refer to the layer, the layer to the rules, those to the match.
    skills = nullptr;
    canvas.Root().ClearChildren();
    canvas.Overlay().ClearChildren();
    layer.reset();
    rules.reset();
    match.reset();
    // The recorder is a member of this fixture, so the global pointer to it must be dropped before
    // the fixture is destroyed.
    SoundPlayer::Set(nullptr);
    SceneHub::Reset();
    Runtime::Reset();
    Log::EnableConsole(true);
  }

  // A match of people (or computer players where `ai` says so) with the given leaders on a
  // plain field of size×size cells; no starting pioneers. Then the card elements.
  void StartMatch(std::vector<int> leaders = {0, 1}, std::vector<bool> ai = {}, int size = 10) {
    DataManager* dm = DataManager::Instance();
    GameManager* gm = GameManager::Instance();
    gm->ResetGameManager();
    gm->cardPoolConfigs = dm->cardPoolConfigSO;
    MapData map(70, "测试");
    // Filled in step with the tiles, row by row: on a field of size 10, cell (3, 2) is entry 23 in
    // both lists.
    std::vector<int> terrain;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        map.tiles.emplace_back(V3Int(x, y, 0), 0);
        terrain.push_back(0);
      }
    // Placed at the front, so a search from the start of the list meets this map before the
    // others.
    dm->mapDatas.insert(dm->mapDatas.begin(), map);
    gm->mapData = map;
    gm->playerConfigs.clear();
    for (size_t i = 0; i < leaders.size(); ++i)
      gm->playerConfigs.push_back(GameManager::PlayerConfig{
          // Players beyond the end of `ai` are people: {false, true} makes only player 1 a
          // computer player, and an empty list makes none.
          dm->FindLeaderByID(leaders[i]), i < ai.size() ? bool(ai[i]) : false});
    Match::Options options;
    options.startPioneers = false;
    match = std::make_unique<Match>(*gm, options);
    // Set before Start, so that the terrain is already pinned when the match begins.
    match->Map().pinnedTerrain = terrain;
    match->Start();
    match->RunDueRoutines();
    BuildLayer();
  }

  // Connects the card elements to this fixture in place of a map view and panels. What they ask to
  // be shown lands in `markers`, `pops` and the two detail lists, where tests read it.
  void BuildLayer() {
    client::CardViewHooks hooks;
    hooks.cellAtScreen = [this](Vec2 p) -> std::optional<V3Int> {
      // Pixel (220, 450) gives floor(200 / 40) = 5 and floor(120 / 40) = 3, so cell (5, 3).
      // Rounding down matters left of and above the field: x = 10 gives −1, where a plain cast
      // would give column 0.
      const int x = int(std::floor((p.x - kLeft) / kCell)), y = int(std::floor((p.y - kTop) / kCell));
      if (!match->Map().GetTerritoryData({x, y, 0})) return std::nullopt;
      return V3Int(x, y, 0);
    };
    hooks.cellToScreen = [](V3Int c) { return CellPixel(c.x, c.y); };
    hooks.showTargetEffects = [this](const V3IntSet& cells) { markers = cells; };
    hooks.clearTargetEffects = [this] { markers = V3IntSet(); };
    hooks.showUseCardPop = [this](const std::string& t) { pops.push_back(t); };
    hooks.showUnitDetailPanel = [this](const UnitDataSO* u) { unitDetails.push_back(u); };
    hooks.showBuildingDetailPanel = [this](const BuildingDataSO* b) { buildingDetails.push_back(b); };
    // Built before the layer and the skill panel, which both take a reference to it.
    rules = std::make_unique<client::CardRules>(*match);
    layer = std::make_unique<client::CardLayer>(canvas, *rules, hooks);
    layer->Build(canvas.Root(), canvas.Root(), canvas.Root());
    skills = canvas.Root().Add<client::SkillTreeUIPanel>(*rules);
    Frame();
  }

  // The centre of a cell, the reverse of cellAtScreen: cell (5, 3) is at (240, 470).
  static Vec2 CellPixel(int x, int y) { return {kLeft + kCell * (float(x) + 0.5f), kTop + kCell * (float(y) + 0.5f)}; }

  PlayerBoard* Board(int id) { return match->Players().GetBoard(id); }
  // BuildCity is given only the player; the place comes from the action manager's target cell,
  // which must be set first. The cell has to be on the field, since its territory is used without
  // a check.
  City* Found(int playerID, int x, int y) {
    PlayerActionManager* a = &match->Actions();
    a->targetVector3Int = {x, y, 0};
    a->BuildCity(playerID);
    return match->Map().GetTerritoryData({x, y, 0})->city;
  }
  City* CityOn(int x, int y) { return match->Map().GetTerritoryData({x, y, 0})->city; }
  PlayerBoard* MutableBoard(int id) { return match->Players().GetBoard(id); }
  // Gives the player influence enough for the stage.
  void ReachInfluence(int playerID, int points) {
    MutableBoard(playerID)->scoreRecords.push_back(ScoreRecord(points, "测试", 1, playerID));
  }
  client::HandCardView* HandCard(int i) { return layer->hand->handCardViews.at(size_t(i)); }
  // A missing name is reported but does not stop the test, because a fatal assertion cannot be
  // used in a function that returns a value. The caller then receives null.
  const CardDataSO* Card(const std::string& name) {
    const CardDataSO* c = DataManager::Instance()->FindCardByName(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void Give(int playerID, const std::string& name) {
    match->Cards().AddHandCardDirect(Card(name), playerID);
  }
  // Ends the turn of whichever player is on move, then runs the routines that are due, so the
  // caller sees their results without running a frame.
  void EndTurn() {
    match->Operations().EndTurn(match->Board().CurrentTurnPlayerID());
    match->RunDueRoutines();
  }

  // One frame: the interface, then game time (routines and tweens).
  void Frame(float dt = 1.0f / 60) {
    canvas.Update(input, *gfx.text, dt);
    Runtime::Get().Frame(dt);
    // Comes last, so that input simulated between two calls is still fresh when the next canvas
    // update reads it.
    input.BeginFrame();
  }
  void Frames(float seconds) {
    // Any positive time runs at least one frame.
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }
  void MoveTo(Vec2 p) {
    input.SimulatePointer(p);
    Frame();
  }
  void Press(Vec2 p) {
    // The pointer is placed before the button changes, so the press counts at p and not where the
    // pointer was before.
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, true);
    Frame();
  }
  void Release(Vec2 p) {
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, false);
    Frame();
  }
  // Takes two frames, one with the button down and one with it up.
  void Click(Vec2 p) {
    Press(p);
    Release(p);
  }
  // Presses at a, moves to b in steps, lets go there.
  void DragTo(Vec2 a, Vec2 b, int steps = 8) {
    // Both points are fixed when the call is made, so the path stays the same even if the dragged
    // card moves. With 8 steps from x = 100 to 180 the pointer stops at 110, 120 and so on, and it
    // is already at b before the button goes up.
    Press(a);
    for (int i = 1; i <= steps; ++i) MoveTo({a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps});
    Release(b);
  }
  Vec2 Center(const ui::Widget* w) {
    const platform::RectF r = w->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // The root is searched first, so it wins over the overlay when both hold the name.
  ui::Widget* Find(const std::string& name) {
    if (ui::Widget* w = canvas.Root().FindByName(name)) return w;
    return canvas.Overlay().FindByName(name);
  }
  void Draw() {
    gfx.renderer->Clear({0.16f, 0.2f, 0.17f, 1});
    // The field, so that pictures show where the cells are.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool mark = markers.Contains({x, y, 0});
        // One pixel is left free on every side, which leaves a gap of two between neighbouring
        // squares.
        gfx.renderer->FillRect({kLeft + kCell * x + 1, kTop + kCell * y + 1, kCell - 2, kCell - 2},
                               mark ? RGBA{0.85f, 0.75f, 0.3f, 1} : RGBA{0.32f, 0.45f, 0.28f, 1});
      }
    canvas.Draw(*gfx.renderer, *gfx.text);
  }
  // Does nothing unless the environment variable names a folder, so ordinary runs write no
  // pictures.
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("TIANXIA_REVIEW_DIR")) {
      Draw();
      gfx.renderer->SavePng(std::string(dir) + "/" + name + ".png");
    }
  }

  // Members are destroyed in reverse order, so the drawing context, declared first, outlives the
  // canvas and everything built on it.
  RenderFixture gfx{kW, kH};
  platform::Input input;
  ui::Canvas canvas;
  SoundRecord sound;
  std::unique_ptr<Match> match;
  std::unique_ptr<client::CardRules> rules;
  std::unique_ptr<client::CardLayer> layer;
  // Belongs to the canvas root, which is why TearDown sets it to null before clearing the widgets.
  client::SkillTreeUIPanel* skills = nullptr;
  // The cells marked at the moment; each new marking replaces the whole set.
  V3IntSet markers;
  std::vector<std::string> pops;
  std::vector<const UnitDataSO*> unitDetails;
  std::vector<const BuildingDataSO*> buildingDetails;
};

}  // namespace tx::test
