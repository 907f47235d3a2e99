// One match: built from the match settings, it owns the match's state and managers (board,
// players, turn, events, card pool, actions, skill trees) and is what the rules, effects and
// computer players work on. A screen holds one:
//
//   auto match = std::make_unique<Match>(*GameManager::Instance());  // the configured match
//   match->Events().turnBegan.AddListener(this, "OnTurn", ...);       // subscribe the views
//   match->Start();            // the set-up routine; the first turn begins at the end of a frame
//   ... each frame the application's frame loop runs the match's routines on game time ...
//   match->Board()             // read-only board for the views
//   match->Operations()        // every player operation and its check
//   match.reset();             // the screen closes: the match and everything in it is gone
//
// One match exists at a time. Its routines run on the process's runtime (Runtime::Frame); a
// loop without the application's frame loop (headless, tests) drives it with RunDueRoutines and
// PassGameTime.
#pragma once
#include <memory>

#include "game/match/BoardReader.h"
#include "game/match/MatchEvents.h"
#include "game/match/PlayerOperations.h"

namespace tx {

class CardPoolManager;
class EventManager;
class GameManager;
class GridMapManager;
class MatchManager;
class PlayerActionManager;
class ScoringManager;
class SkillTreeManager;
class TurnManager;
class UnitActionManager;
class Scene;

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

  // Without the application's frame loop: runs frames without letting game time pass until no
  // routine waits for the end of a frame (a set-up, a turn change).
  void RunDueRoutines();
  // Lets `seconds` of game time pass; routines and their waits run as they come due. False when
  // game time stands still (the match is over).
  bool PassGameTime(double seconds);

  // ---- For the rules: the match's managers (screens use Board, Operations and Events) -----
  GridMapManager& Map() const;
  TurnManager& Turns() const;
  MatchManager& Players() const;
  EventManager& Hub() const;
  ScoringManager& Scoring() const;
  CardPoolManager& Cards() const;
  PlayerActionManager& Actions() const;
  UnitActionManager& UnitActions() const;
  SkillTreeManager& Skills() const;

 private:

  Options options_;
  Scene* scene_ = nullptr;

  MatchEvents events_;
  BoardReader board_{*this};
  PlayerOperations operations_{*this};
  bool started_ = false;
};

}  // namespace tx
