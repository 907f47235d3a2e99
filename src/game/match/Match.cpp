// The match put together: its managers, the questions the rules ask of it, and the computer
// players plugged in on top of the rules.
#include "game/match/Match.h"

#include <algorithm>
#include <cmath>

#include "core/runtime.h"
#include "core/scene.h"
#include "game/ai/AIBlackBoard.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AISupMethods.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/ai/UnitAI.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/SkillTreeManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/tool/ISoundPlayer.h"

namespace tx {

// Lives on the match's scene and tells the match when the scene closes.
class Match::SceneAnchor : public SceneObject {
 public:
  Match* match = nullptr;
  void OnDestroy() override {
    if (match) match->scene_ = nullptr;
  }
};

Match::Match(const GameManager& settings) : Match(settings, Options{}) {}

Match::Match(const GameManager& settings, Options options) : options_(options) {
  mapSettings_ = std::make_unique<MapData>(settings.mapData);
  // An empty entry of the configuration is no player: ids count the seats that are taken.
  for (const auto& c : settings.playerConfigs)
    if (c) seats_.push_back(Seat{c->leaderBaseDataSO, c->isAI});
  cardPools_ = settings.cardPoolConfigs;
  victoryInfluence_ = settings.victoryInfluence;

  scene_ = &SceneHub::Load("MatchScene");
  // Tells the match when its scene closes before it does (another screen loaded).
  scene_->Add<SceneAnchor>()->match = this;
  hub_ = std::make_unique<EventManager>(*this);
  map_ = std::make_unique<GridMapManager>(this);
  controller_ = std::make_unique<PlayerController>();
  turns_ = std::make_unique<TurnManager>(*this);
  players_ = std::make_unique<MatchManager>(*this);
  scoring_ = std::make_unique<ScoringManager>(*this);
  cards_ = std::make_unique<CardPoolManager>(*this);
  actions_ = std::make_unique<PlayerActionManager>(*this);
  unitActions_ = std::make_unique<UnitActionManager>(*this);
  skills_ = std::make_unique<SkillTreeManager>(*this);
  cellIndex_ = std::make_unique<AIMapIndex>(*map_);
  cellIndex_->searchShortcuts = options_.computerSearchShortcuts;
  cellIndex_->verifyGrids = options_.verifyComputerGrids;
  cellIndex_->planWorkers = options_.computerPlanWorkers;

  turns_->currentRound = options_.startRound;
  turns_->lastRound = options_.lastRound;
  turns_->continueWithoutPerson = options_.continueWithoutPerson;
  players_->skipStartPioneers = !options_.startPioneers;
}

Match::~Match() {
  // The match's objects go first: a closing unit or card still tells its managers.
  if (scene_) SceneHub::Load("");
  hub_->ClearAllListeners();
}

void Match::Start() {
  if (started_) return;
  started_ = true;
  hub_->AddOwnListeners();
  SoundPlayer::BGMUPdate();
  players_->StartGame();
}

bool Match::IsSetUp() const { return players_->isSetUp; }
bool Match::IsOver() const { return players_->isGameOver; }

void Match::RunDueRoutines() {
  // A routine waiting for the end of a frame resumes in the next frame; a few hundred frames
  // without game time passing are far more than any set-up or turn needs.
  for (int i = 0; i < 1000; ++i) {
    SceneHub::Current().StartObjects();
    if (!Routines().HasEndOfFrameWaiters()) break;
    Runtime::Get().Frame(0);
  }
  SceneHub::Current().StartObjects();
}

bool Match::PassGameTime(double seconds) {
  GameClock& clock = Clock();
  const double target = clock.time + seconds;
  while (clock.time < target - 1e-9) {
    if (clock.timeScale <= 0) return false;
    SceneHub::Current().StartObjects();
    double next = Routines().NextWakeTime();
    if (Routines().HasEndOfFrameWaiters() || (next >= 0 && next <= target)) {
      Runtime::Get().FastForward(target - clock.time);
    } else {
      Runtime::Get().Frame((target - clock.time) / clock.timeScale);
      clock.time = std::max(clock.time, target);
    }
  }
  RunDueRoutines();
  return true;
}

const MapData& Match::MapSettings() const { return *mapSettings_; }

// Once another screen closed the match's scene, objects made later go on the current one.
Scene& Match::GetScene() const { return scene_ ? *scene_ : SceneHub::Current(); }

PlayerBoard* Match::Player(int playerID) const { return players_->GetBoard(playerID); }
int Match::PlayerCount() const { return static_cast<int>(players_->playerBoards.size()); }

bool Match::IsAI(int playerID) const {
  PlayerBoard* board = Player(playerID);
  return board && board->isAI;
}

int Match::CurrentRound() const { return turns_->currentRound; }
int Match::CurrentTurnPlayerID() const { return turns_->currentTurnPlayerID; }
int Match::ControlPlayerID() const { return controller_->currentControlPlayerID; }
TerritoryData* Match::Territory(V3Int cell) const { return map_->GetTerritoryData(cell); }

Unit* Match::UnitAt(V3Int cell) const {
  TerritoryData* t = Territory(cell);
  return t ? t->unit : nullptr;
}

V3Int Match::ActionTarget() const { return actions_->targetVector3Int; }

void Match::Score(int playerID, int points, const std::string& description) {
  scoring_->PlayerScore(playerID, points, description, CurrentRound());
}

void Match::OccupyTerritory(V3Int cityCell, V3Int cell) { unitActions_->OccupyTerritory(cityCell, cell); }
void Match::DestroyBuilding(int ownerID, V3Int cell) { unitActions_->BuildingDestroy(ownerID, cell); }
void Match::ForgetUnit(const Unit& unit) { unitActions_->ForgetUnit(&unit); }
void Match::TransferCity(int playerID, V3Int cell) { actions_->TransferCity(playerID, cell); }
void Match::UnitDestroyedTerritory(int playerID, V3Int cell) {
  hub_->CallUnitDestroyTerritoryEffectEvent(playerID, cell);
}
void Match::UnitDestroyedUnit(int playerID) { hub_->CallUnitDestroyTargetUnitEffectEvent(playerID); }

void Match::ApplyBuildingEffects(int playerID, Building* building, const BuildingDataSO* kind) {
  EffectApplyAndRemoveMethod::ApplyBuildingEffects(*this, playerID, building, kind);
}

void Match::RemoveBuildingEffects(int playerID, Building* building) {
  EffectApplyAndRemoveMethod::RemoveBuildingEffects(*this, playerID, building);
}

// ---- The computer players --------------------------------------------------------------------

void Match::MakeComputerPlayer(PlayerBoard& board) {
  auto tree = std::make_shared<PlayerAIBehaviorTree>();
  tree->match = this;
  board.playerAIBehaviorTreeOwner = tree;
  board.playerAIBehaviorTree = tree.get();
  if (board.isAI) tree->Activate(&board);
}

void Match::GiveUnitAI(Unit& unit) {
  unit.unitAI = std::make_shared<UnitAI>(&unit);
  unit.unitAI->Activate();
}

void Match::TellAttacked(int aiPlayerID, int enemyPlayerID) {
  PlayerBoard* board = Player(aiPlayerID);
  if (board && board->isAI && board->playerAIBehaviorTree)
    if (AIBlackBoard* memory = board->playerAIBehaviorTree->blackboard) memory->SetEnemyPlayer(enemyPlayerID);
}

void Match::ComputerStageReward(int playerID) { AISupMethods::AIBuildCity(*this, playerID); }

Routine Match::ComputerTurn(PlayerBoard& board) {
  PlayerAIBehaviorTree* tree = board.playerAIBehaviorTree;
  if (!tree) {
    // A player object without the computer-player components waits its 2 s and ends its turn.
    co_await WaitForSeconds(2);
    turns_->EndTurn();
    co_return;
  }
  if (!tree->IsActivated()) tree->Activate(&board);
  co_await tree->回合执行行为树根节点();
}

bool Match::ComputerDeciding(int playerID) const {
  PlayerBoard* board = Player(playerID);
  return board && board->playerAIBehaviorTree && board->playerAIBehaviorTree->IsDeciding();
}

}  // namespace tx
