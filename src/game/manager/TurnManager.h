// The turn cycle: whose turn it is, the round count, passing the turn on, the upkeep at the
// start of every turn, and the end of the match when no person is left.
#pragma once
#include "core/routine.h"

namespace tx {

class Match;

class TurnManager {
 public:
  explicit TurnManager(Match& match) : match_(match) {}
  TurnManager(const TurnManager&) = delete;
  TurnManager& operator=(const TurnManager&) = delete;
  ~TurnManager();

  int currentRound = 1;
  int currentTurnPlayerID = -1;  // −1 only during set-up

  // Spectated matches (every player a computer player) go on without a person.
  bool continueWithoutPerson = false;
  // When above 0, the turn that would begin round lastRound + 1 ends the match instead.
  int lastRound = 0;
  bool roundLimitReached = false;
  // Counts every turn that began (a turn that is skipped does not count).
  long turnSerial = 0;

  // Passes the turn to the next active player and begins it: actionPlayerChangedEvent (whose
  // first listener is the upkeep below), then actionStartEffectEvent.
  void StartTurn();
  void EndTurn();
  // Closes what the previous player left open.
  void ResetPlayerAction();

  // The upkeep of the player whose turn begins, in this order: a person takes the device; the
  // roll row is drawn free of charge; lasting effects count down; units get ready and their
  // countdowns advance; unless 穷兵黩武 holds, every city grows and so does the money; then the
  // turn is announced and a computer player plays it.
  void TurnStartUpkeep(int playerID);

 private:
  Routine BeginTurn(int playerID);
  Routine PersonTurnBanner(int playerID);

  Match& match_;
};

}  // namespace tx
