// One match: built from the match settings, it owns the match's state and managers (board,
// players, turn, events, card pool, actions, skill trees, the computer players' cell index) and
// is what the rules, effects and computer players work on — they are handed it by reference.
// A screen holds one:
//
//   auto match = std::make_unique<Match>(*GameManager::Instance());  // the configured match
//   match->Events().turnBegan.AddListener(this, "OnTurn", ...);       // subscribe the views
//   match->Start();            // the set-up routine; the first turn begins at the end of a frame
//   ... each frame the application's frame loop runs the match's routines on game time ...
//   match->Board()             // read-only board for the views
//   match->Operations()        // every player operation and its check
//   match.reset();             // the screen closes: the match and everything in it is gone
//
// One match exists at a time (its objects live on the current scene, "MatchScene"). Its
// routines run on the process's runtime (Runtime::Frame); a loop without the application's frame
// loop (headless, tests) drives it with RunDueRoutines and PassGameTime.
//
// This header declares the match for every layer of the rules and so names the managers only
// by declaration; what is declared here is defined on top of them all (Match.cpp), where the
// computer players are plugged in.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/routine.h"
#include "core/types.h"
#include "game/match/BoardReader.h"
#include "game/match/MatchEvents.h"
#include "game/match/PlayerOperations.h"
#include "game/so/leader/LeaderBaseDataSO.h"

namespace tx {

class AIMapIndex;
class Building;
class CardPoolManager;
class EventManager;
class GameManager;
class GridMapManager;
class MatchManager;
class PlayerActionManager;
class PlayerBoard;
class PlayerController;
class Scene;
class ScoringManager;
class SkillTreeManager;
class TerritoryData;
class TurnManager;
class Unit;
class UnitActionManager;
struct BuildingDataSO;
struct CardPoolConfigSO;
struct MapData;

// How a computer player's turn meets the frames: every decision inside the turn's first frame
// (as headless runs play), or one step of the decisions per frame (a screen that keeps drawing
// while the computer thinks). The decisions, their order and every log line are the same.
enum class ComputerTurnPacing { AtOnce, StepPerFrame };

class Match {
 public:
  struct Options {
    // A spectated match: computer players go on when no person takes part (or none is left).
    bool continueWithoutPerson = false;
    // When above 0, the turn that would begin round lastRound + 1 ends the match instead.
    int lastRound = 0;
    // The round the first turn counts as (headless --start-round).
    int startRound = 1;
    // Each player starts with a pioneer (scenarios may leave them out).
    bool startPioneers = true;
    // The computer players' search shortcuts (AIMapIndex::searchShortcuts); they change no
    // answer, and tests switch them off to show it.
    bool computerSearchShortcuts = true;
    // The computer players' cached grids are checked against the board at every use
    // (AIMapIndex::verifyGrids: tests and the invariant runs).
    bool verifyComputerGrids = false;
    // The workers that search ahead for the computer players' units on big maps
    // (AIMapIndex::planWorkers): −1 as the machine allows, 0 none. The decisions are the same.
    int computerPlanWorkers = -1;
  };
  // One configured seat, in player-id order.
  struct Seat {
    const LeaderBaseDataSO* leader = nullptr;  // null: a random leader
    bool isAI = false;
  };

  // Builds the match of the settings (map, players, card pools, winning influence) on a fresh
  // "MatchScene"; nothing runs until Start. The data assets must be loaded (DataManager).
  explicit Match(const GameManager& settings);
  Match(const GameManager& settings, Options options);
  ~Match();
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // Starts the music and the set-up routine: players, map, starting pioneers, card pools, then
  // MatchSetUp and the first turn once the first frame has ended. Call once.
  void Start();

  // The board as views read it, every player operation, and the events views subscribe to.
  const BoardReader& Board() const { return board_; }
  PlayerOperations& Operations() { return operations_; }
  MatchEvents& Events() { return events_; }

  bool IsSetUp() const;
  bool IsOver() const;

  // How a computer player's turn meets the frames (AtOnce unless set).
  void SetComputerTurnPacing(ComputerTurnPacing pacing) { pacing_ = pacing; }
  ComputerTurnPacing Pacing() const { return pacing_; }

  // Without the application's frame loop: runs frames without letting game time pass until no
  // routine waits for the end of a frame (a set-up, a turn change).
  void RunDueRoutines();
  // Lets `seconds` of game time pass; routines and their waits run as they come due. False when
  // game time stands still (the match is over).
  bool PassGameTime(double seconds);

  // ---- For the rules (screens use Board, Operations and Events) ---------------------------

  // The match's managers.
  GridMapManager& Map() const { return *map_; }
  TurnManager& Turns() const { return *turns_; }
  MatchManager& Players() const { return *players_; }
  EventManager& Hub() const { return *hub_; }
  ScoringManager& Scoring() const { return *scoring_; }
  CardPoolManager& Cards() const { return *cards_; }
  PlayerActionManager& Actions() const { return *actions_; }
  UnitActionManager& UnitActions() const { return *unitActions_; }
  SkillTreeManager& Skills() const { return *skills_; }
  PlayerController& Controller() const { return *controller_; }
  // The computer players' view of the cells (rebuilt at the start of each computer turn).
  AIMapIndex& CellIndex() const { return *cellIndex_; }
  // The scene the match's objects (players, cities, units, cards) live on.
  Scene& GetScene() const;

  // The settings the match was built from.
  const MapData& MapSettings() const;
  const std::vector<Seat>& Seats() const { return seats_; }
  const CardPoolConfigSO* CardPoolSettings() const { return cardPools_; }
  int VictoryInfluence() const { return victoryInfluence_; }
  // For tests and scenarios that set the winning influence after building the match.
  void SetVictoryInfluence(int influence) { victoryInfluence_ = influence; }

  // The questions the rules ask of the match, each with a neutral answer when the match has no
  // such part (a player id out of range, a cell off the map).
  PlayerBoard* Player(int playerID) const;
  int PlayerCount() const;
  bool IsAI(int playerID) const;
  int CurrentRound() const;
  int CurrentTurnPlayerID() const;
  // The person at the device (PlayerController::currentControlPlayerID).
  int ControlPlayerID() const;
  TerritoryData* Territory(V3Int cell) const;
  Unit* UnitAt(V3Int cell) const;
  // The cell the card being played was aimed at (PlayerActionManager::targetVector3Int).
  V3Int ActionTarget() const;
  // Awards influence to the player in the current round (ScoringManager::PlayerScore).
  void Score(int playerID, int points, const std::string& description);
  // What the board's pieces set going in the match (the managers above them do the work): an
  // occupation completed, a building destroyed, a unit leaving every selection, a city changing
  // hands, and the effect events of a unit's deeds.
  void OccupyTerritory(V3Int cityCell, V3Int cell);
  void DestroyBuilding(int ownerID, V3Int cell);
  void ForgetUnit(const Unit& unit);
  void TransferCity(int playerID, V3Int cell);
  void UnitDestroyedTerritory(int playerID, V3Int cell);
  void UnitDestroyedUnit(int playerID);
  // A building's lasting effects join its owner / leave the player (when its cell joins or
  // leaves a city).
  void ApplyBuildingEffects(int playerID, Building* building, const BuildingDataSO* kind);
  void RemoveBuildingEffects(int playerID, Building* building);

  // ---- The computer players, plugged in on top of the rules --------------------------------
  // The computer-player components of a new player object (every player has them; only
  // computer players run them).
  void MakeComputerPlayer(PlayerBoard& board);
  // Every unit carries a unit AI from its creation.
  void GiveUnitAI(Unit& unit);
  // The computer player aiPlayerID was attacked by enemyPlayerID.
  void TellAttacked(int aiPlayerID, int enemyPlayerID);
  // A computer player's reward for a change of country stage: a city founded at once.
  void ComputerStageReward(int playerID);
  // The turn of the computer player: its decisions (paced as set), 2 s of game time, the end of
  // the turn. Started by the turn-start upkeep.
  Routine ComputerTurn(PlayerBoard& board);
  // True while the computer player's decisions of this turn are still being taken (only ever
  // across frames with ComputerTurnPacing::StepPerFrame).
  bool ComputerDeciding(int playerID) const;

 private:
  class SceneAnchor;

  Options options_;
  ComputerTurnPacing pacing_ = ComputerTurnPacing::AtOnce;
  std::unique_ptr<MapData> mapSettings_;
  std::vector<Seat> seats_;
  const CardPoolConfigSO* cardPools_ = nullptr;
  int victoryInfluence_ = 0;

  Scene* scene_ = nullptr;
  MatchEvents events_;
  std::unique_ptr<EventManager> hub_;
  std::unique_ptr<GridMapManager> map_;
  std::unique_ptr<PlayerController> controller_;
  std::unique_ptr<TurnManager> turns_;
  std::unique_ptr<MatchManager> players_;
  std::unique_ptr<ScoringManager> scoring_;
  std::unique_ptr<CardPoolManager> cards_;
  std::unique_ptr<PlayerActionManager> actions_;
  std::unique_ptr<UnitActionManager> unitActions_;
  std::unique_ptr<SkillTreeManager> skills_;
  std::unique_ptr<AIMapIndex> cellIndex_;

  BoardReader board_{*this};
  PlayerOperations operations_{*this};
  bool started_ = false;
};

}  // namespace tx
