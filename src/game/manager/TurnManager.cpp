#include "game/manager/TurnManager.h"

#include "core/runtime.h"
#include "game/board/PlayerBoard.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/UnitActionManager.h"
#include "game/match/Match.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"

namespace tx {

TurnManager::~TurnManager() { Routines().StopAll(this); }

void TurnManager::StartTurn() {
  MatchManager& mm = match_.Players();
  if (mm.playerBoards.empty() || mm.isGameOver) return;
  const int count = static_cast<int>(mm.playerBoards.size());
  if (currentTurnPlayerID == count - 1) {
    ++currentRound;
    match_.Hub().roundChangedEvent.Raise(currentRound);
    match_.Events().roundChanged.Raise({currentRound});
    if (lastRound > 0 && currentRound > lastRound) {
      roundLimitReached = true;
      mm.GameOver();
      return;
    }
  }
  currentTurnPlayerID = (currentTurnPlayerID + 1) % count;
  PlayerBoard* board = mm.GetBoard(currentTurnPlayerID);
  if (!board || !board->isActive) {
    EndTurn();
    return;
  }
  ++turnSerial;
  // Without a pause (every turn headless, and every person's turn) the whole beginning runs
  // here and now.
  Routines().Start(this, BeginTurn(currentTurnPlayerID));
}

Routine TurnManager::BeginTurn(int playerID) {
  // The listeners of the turn's beginning are called one by one, so that a computer player's
  // decisions spread over frames (ComputerTurnPacing::StepPerFrame) still come before the
  // listeners that follow the upkeep: lasting effects that act at every turn start.
  EventManager& hub = match_.Hub();
  for (const auto& listener : hub.actionPlayerChangedEvent.Listeners()) {
    if (listener->removed) continue;
    listener->handler(playerID);
    if (match_.ComputerDeciding(playerID)) {
      Match& match = match_;
      co_await WaitUntil([&match, playerID] { return !match.ComputerDeciding(playerID); });
    }
  }
  hub.actionStartEffectEvent.Raise();
}

void TurnManager::TurnStartUpkeep(int p) {
  PlayerBoard* board = match_.Player(p);
  if (!board) return;
  MatchEvents& events = match_.Events();

  // A person takes the device; a computer player's turn leaves the last person there.
  if (!board->isAI) match_.Controller().currentControlPlayerID = p;
  events.turnBegan.Raise({p, board->isAI, currentRound});
  // The roll row of the turn, free of charge.
  match_.Cards().PlayerRollCard(p, false, false);
  // Lasting effects count down; those that run out are removed.
  board->UpdateAuraEffect();
  // Units get ready; occupations, destructions and healing advance.
  board->UpdateUnitState();
  board->isRollCard = false;
  // Cities and money grow, unless the player is warmongering (穷兵黩武).
  if (!board->QBDWBuff) {
    match_.Players().CityDataGrow(p);
    board->MoneyGrowth();
    events.playerResourcesChanged.Raise({p});
  }
  // The turn is announced: a person's banner stays 2 s; a computer player plays its turn.
  if (!board->isAI) {
    Routines().Start(this, PersonTurnBanner(p));
    events.playerInfoChanged.Raise({p});
  } else {
    events.turnAnnounced.Raise({p, true, "AI玩家：" + std::to_string(p) + " 行动中......"});
    Routines().Start(this, match_.ComputerTurn(*board));
  }
}

Routine TurnManager::PersonTurnBanner(int playerID) {
  match_.Events().turnAnnounced.Raise({playerID, false, "玩家：" + std::to_string(playerID) + " 行动"});
  co_await WaitForSeconds(2);
  match_.Events().turnAnnouncementEnded.Raise({playerID});
}

void TurnManager::EndTurn() {
  MatchManager& mm = match_.Players();
  if (mm.isGameOver) return;
  SoundPlayer::Play(AudioPathConst::SFX_Clock_Gear);
  bool personLeft = false, anyoneLeft = false;
  for (PlayerBoard* b : mm.playerBoards) {
    if (!b || !b->isActive) continue;
    anyoneLeft = true;
    if (!b->isAI) personLeft = true;
  }
  if (personLeft || (continueWithoutPerson && anyoneLeft)) {
    ResetPlayerAction();
    StartTurn();
  } else {
    mm.GameOver();
  }
}

void TurnManager::ResetPlayerAction() {
  // The selection, the drawn path and the territory panel go with the turn.
  match_.UnitActions().OnActionCancle.Raise();
  match_.Hub().resetPlayerActionEvent.Raise();
  match_.Events().turnEnded.Raise({currentTurnPlayerID});
}

}  // namespace tx
