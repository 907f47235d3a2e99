#include "game/manager/TurnManager.h"

#include "game/board/PlayerBoard.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/UnitActionManager.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/IHUDView.h"
#include "game/tool/ISoundPlayer.h"
#include "game/match/MatchEvents.h"

namespace tx {

void TurnManager::StartTurn() {
  MatchManager* mm = MatchManager::Instance();
  if (!mm || mm->playerBoards.empty() || mm->isGameOver) return;
  const int count = static_cast<int>(mm->playerBoards.size());
  if (currentTurnPlayerID == count - 1) {
    ++currentRound;
    EventManager::roundChangedEvent.Raise(currentRound);
    if (MatchEvents* ev = EventManager::Announce()) ev->roundChanged.Raise({currentRound});
    if (lastRound > 0 && currentRound > lastRound) {
      roundLimitReached = true;
      mm->GameOver();
      return;
    }
  }
  currentTurnPlayerID = (currentTurnPlayerID + 1) % count;
  PlayerBoard* board = mm->GetBoard(currentTurnPlayerID);
  if (!board || !board->isActive) {
    EndTurn();
    return;
  }
  ++turnSerial;
  EventManager::actionPlayerChangedEvent.Raise(currentTurnPlayerID);
  EventManager::actionStartEffectEvent.Raise();
}

void TurnManager::EndTurn() {
  MatchManager* mm = MatchManager::Instance();
  if (!mm || mm->isGameOver) return;
  SoundPlayer::Play(AudioPathConst::SFX_Clock_Gear);
  bool personLeft = false, anyoneLeft = false;
  for (PlayerBoard* b : mm->playerBoards) {
    if (!b || !b->isActive) continue;
    anyoneLeft = true;
    if (!b->isAI) personLeft = true;
  }
  if (personLeft || (continueWithoutPerson && anyoneLeft)) {
    ResetPlayerAction();
    StartTurn();
  } else {
    mm->GameOver();
  }
}

void TurnManager::ResetPlayerAction() {
  // The selection, the drawn path and the territory panel go with the turn.
  if (UnitActionManager* actions = UnitActionManager::Existing()) actions->OnActionCancle.Raise();
  resetPlayerActionEvent.Raise();
  if (MatchEvents* ev = EventManager::Announce()) ev->turnEnded.Raise({currentTurnPlayerID});
  if (IHUDView* hud = MatchManager::HUD()) hud->HideTurnPanels();
}

}  // namespace tx
