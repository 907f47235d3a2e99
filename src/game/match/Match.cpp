#include "game/match/Match.h"

#include "core/scene.h"
#include "game/headless/MatchHarness.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/SkillTreeManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"

namespace tx {

Match::Match(const GameManager& settings) : Match(settings, Options{}) {}

Match::Match(const GameManager& settings, Options options) : options_(options) {
  GameManager* gm = GameManager::Instance();
  if (gm != &settings) {
    gm->mapData = settings.mapData;
    gm->playerConfigs = settings.playerConfigs;
    gm->cardPoolConfigs = settings.cardPoolConfigs;
    gm->victoryInfluence = settings.victoryInfluence;
    gm->gameMode = settings.gameMode;
  }
  headless::CreateMatchScene();
  scene_ = &SceneHub::Current();
  EventManager::Instance()->announce = &events_;
  TurnManager* turns = TurnManager::Instance();
  turns->currentRound = options_.startRound;
  turns->lastRound = options_.lastRound;
  turns->continueWithoutPerson = options_.continueWithoutPerson;
  MatchManager::Instance()->skipStartPioneers = !options_.startPioneers;
}

Match::~Match() {
  if (EventManager* hub = EventManager::Instance(); hub && hub->announce == &events_)
    hub->announce = nullptr;
  // The match's objects go with their scene.
  if (&SceneHub::Current() == scene_) SceneHub::Load("");
}

void Match::Start() {
  if (started_) return;
  started_ = true;
  scene_->StartObjects();
}

bool Match::IsSetUp() const { return Players().isSetUp; }
bool Match::IsOver() const { return Players().isGameOver; }

void Match::RunDueRoutines() { headless::RunDueRoutines(); }
bool Match::PassGameTime(double seconds) { return headless::PassGameTime(seconds); }

GridMapManager& Match::Map() const { return *GridMapManager::Instance(); }
TurnManager& Match::Turns() const { return *TurnManager::Instance(); }
MatchManager& Match::Players() const { return *MatchManager::Instance(); }
EventManager& Match::Hub() const { return *EventManager::Instance(); }
ScoringManager& Match::Scoring() const { return *ScoringManager::Instance(); }
CardPoolManager& Match::Cards() const { return *CardPoolManager::Instance(); }
PlayerActionManager& Match::Actions() const { return *PlayerActionManager::Instance(); }
UnitActionManager& Match::UnitActions() const { return *UnitActionManager::Instance(); }
SkillTreeManager& Match::Skills() const { return *SkillTreeManager::Instance(); }

}  // namespace tx
