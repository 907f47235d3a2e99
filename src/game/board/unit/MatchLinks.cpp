/*
 * Looks up the global managers anew on each call and passes questions and reports on to them, so
 * callers need not hold a manager themselves. Where a manager is absent, questions get a neutral
 * answer (null, false, round 0, player −1) and reports are dropped.
 */
#include "game/board/unit/MatchLinks.h"

#include "game/board/PlayerBoard.h"
#include "game/manager/MatchManager.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/tool/IHUDView.h"

#include "game/ai/AIBlackBoard.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/manager/EventManager.h"
#include "game/match/MatchEvents.h"

namespace tx {

PlayerBoard* MatchLinks::Board(int playerID) {
  MatchManager* match = MatchManager::Instance();
  return match ? match->GetBoard(playerID) : nullptr;
}

bool MatchLinks::IsAI(int playerID) {
  PlayerBoard* board = Board(playerID);
  return board && board->isAI;
}

int MatchLinks::CurrentRound() {
  TurnManager* turns = TurnManager::Instance();
  return turns ? turns->currentRound : 0;
}

int MatchLinks::CurrentTurnPlayerID() {
  TurnManager* turns = TurnManager::Instance();
  return turns ? turns->currentTurnPlayerID : -1;
}

// The round is read at the moment of the award, so callers supply only the points and the text.
void MatchLinks::Score(int playerID, int points, const std::string& description) {
  if (ScoringManager* scoring = ScoringManager::Instance())
    scoring->PlayerScore(playerID, points, description, CurrentRound());
}

// The HUD and the event are served independently; either may be absent without silencing the
// other.
void MatchLinks::ShowPlayerInfo(int playerID) {
  if (IHUDView* hud = MatchManager::HUD()) hud->ShowPlayerInfo(playerID);
  if (MatchEvents* ev = EventManager::Announce()) ev->playerInfoChanged.Raise({playerID});
}

// Human players' boards carry a behaviour tree too, so the isAI test is what leaves their
// blackboard untouched.
void MatchLinks::SetEnemyPlayer(int aiPlayerID, int enemyPlayerID) {
  PlayerBoard* board = Board(aiPlayerID);
  if (board && board->isAI && board->playerAIBehaviorTree)
    if (AIBlackBoard* memory = board->playerAIBehaviorTree->blackboard)
      memory->SetEnemyPlayer(enemyPlayerID);
}

void MatchLinks::CheckPlayerIsDead(int playerID) {
  if (MatchManager* match = MatchManager::Instance()) match->CheckPlayerIsDead(playerID);
}

}  // namespace tx
