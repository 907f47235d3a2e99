// The turn cycle: whose turn it is, the round count, passing the turn on, and the end of the
// match when no person is left.
#pragma once
#include "core/scene.h"
#include "game/manager/GameEvent.h"

namespace tx {

class TurnManager : public SelfRegistering<TurnManager> {
 public:
  int currentRound = 1;
  int currentTurnPlayerID = -1;  // −1 only during set-up

  // Spectated matches (every player a computer player) go on without a person.
  bool continueWithoutPerson = false;
  // When above 0, the turn that would begin round lastRound + 1 ends the match instead.
  int lastRound = 0;
  bool roundLimitReached = false;
  // Counts every turn that began (a turn that is skipped does not count).
  long turnSerial = 0;

  void StartTurn();
  void EndTurn();
  // Closes what the previous player left open.
  void ResetPlayerAction();

  // Raised by ResetPlayerAction after the unit actions' cancel: the screen closes an open city
  // detail and the panels of the finished turn.
  static inline GameEvent<> resetPlayerActionEvent;
};

}  // namespace tx
