#include "game/manager/EventManager.h"

#include "core/log.h"
#include "core/runtime.h"
#include "game/ai/AISupMethods.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/board/PlayerBoard.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/TurnManager.h"
#include "game/tool/IHUDView.h"
#include "game/match/MatchEvents.h"

namespace tx {

void EventManager::ClearAllListeners() {
  playerResourcesChangedEvent.Clear();
  playerInfoChangedEvent.Clear();
  actionPlayerChangedEvent.Clear();
  actionStartEffectEvent.Clear();
  roundChangedEvent.Clear();
  occupyTerritoryEffectEvent.Clear();
  placeUnitEffectEvent.Clear();
  conquerCityEffectEvent.Clear();
  unitDestroyTerritoryEffectEvent.Clear();
  unitDestroyTargetUnitEffectEvent.Clear();
  TurnManager::resetPlayerActionEvent.Clear();
}

void EventManager::CallOccupyTerritoryEffectEvent(int playerID, V3Int cell) {
  occupyTerritoryEffectEvent.Raise(playerID, cell);
}
void EventManager::CallPlaceUnitEffectEvent(int playerID, V3Int cell) {
  placeUnitEffectEvent.Raise(playerID, cell);
}
void EventManager::CallConquerCityEffectEvent(int playerID, V3Int cell) {
  conquerCityEffectEvent.Raise(playerID, cell);
}
void EventManager::CallUnitDestroyTerritoryEffectEvent(int playerID, V3Int cell) {
  unitDestroyTerritoryEffectEvent.Raise(playerID, cell);
}
void EventManager::CallUnitDestroyTargetUnitEffectEvent(int playerID) {
  unitDestroyTargetUnitEffectEvent.Raise(playerID);
}

void EventManager::Start() { AddOwnListeners(); }

void EventManager::AddOwnListeners() {
  if (IsDestroyed() || listening_) return;
  listening_ = true;
  playerResourcesChangedEvent.AddListener(this, "ShowPlayerInfo", [](int playerID) {
    if (IHUDView* hud = MatchManager::HUD()) hud->ShowPlayerInfo(playerID);
    if (MatchEvents* ev = EventManager::Announce()) ev->playerResourcesChanged.Raise({playerID});
  });
  playerInfoChangedEvent.AddListener(this, "ShowPlayerInfo", [](int playerID) {
    if (IHUDView* hud = MatchManager::HUD()) hud->ShowPlayerInfo(playerID);
    if (MatchEvents* ev = EventManager::Announce()) ev->playerInfoChanged.Raise({playerID});
  });
  actionPlayerChangedEvent.AddListener(this, "OnActionPlayerChanged",
                                       [this](int playerID) { OnActionPlayerChanged(playerID); });
}

void EventManager::OnDestroy() {
  if (!listening_) return;  // a second hub that destroyed itself owns nothing
  listening_ = false;
  Routines().StopAll(this);
  ClearAllListeners();
}

namespace {

// The banner of a person's turn: shown for 2 s of game time.
Routine PersonTurnBanner(int playerID) {
  const std::string text = "玩家：" + std::to_string(playerID) + " 行动";
  if (IHUDView* hud = MatchManager::HUD()) hud->ShowTurnBanner(text);
  if (MatchEvents* ev = EventManager::Announce()) ev->turnAnnounced.Raise({playerID, false, text});
  co_await WaitForSeconds(2);
  if (IHUDView* hud = MatchManager::HUD()) hud->HideTurnBanner();
  if (MatchEvents* ev = EventManager::Announce()) ev->turnAnnouncementEnded.Raise({playerID});
}

// A computer player whose decision logic is not in this build waits its 2 s and ends its turn.
Routine IdleComputerTurn() {
  co_await WaitForSeconds(2);
  if (TurnManager* tm = TurnManager::Instance()) tm->EndTurn();
}

}  // namespace

void EventManager::OnActionPlayerChanged(int p) {
  MatchManager* mm = MatchManager::Instance();
  PlayerBoard* board = mm ? mm->GetBoard(p) : nullptr;
  if (!board) return;
  IHUDView* hud = MatchManager::HUD();

  if (!board->isAI) PlayerController::Instance()->currentControlPlayerID = p;
  if (hud) hud->UpdateActionPlayerText();
  if (MatchEvents* ev = EventManager::Announce()) {
    TurnManager* tm = TurnManager::Instance();
    ev->turnBegan.Raise({p, board->isAI, tm ? tm->currentRound : 0});
  }
  if (CardPoolManager* pool = CardPoolManager::Instance()) pool->PlayerRollCard(p, false, false);
  board->UpdateAuraEffect();
  board->UpdateUnitState();
  board->isRollCard = false;
  if (!board->QBDWBuff) {
    mm->CityDataGrow(p);
    board->MoneyGrowth();
    if (hud) hud->UpdateResourceText(p);
    if (MatchEvents* ev = EventManager::Announce()) ev->playerResourcesChanged.Raise({p});
  }

  if (!board->isAI) {
    Routines().Start(this, PersonTurnBanner(p));
    mm->MoveCameraToCurrentPlayer(p);
    if (CardPoolManager* pool = CardPoolManager::Instance()) pool->UpdateRollCardView(p);
    if (hud) hud->ShowPlayerInfo(p);
    if (MatchEvents* ev = EventManager::Announce()) ev->playerInfoChanged.Raise({p});
  } else {
    const std::string text = "AI玩家：" + std::to_string(p) + " 行动中......";
    if (hud) hud->ShowTurnBanner(text);
    if (MatchEvents* ev = EventManager::Announce()) ev->turnAnnounced.Raise({p, true, text});
    if (PlayerAIBehaviorTree* tree = board->playerAIBehaviorTree) {
      if (!tree->IsActivated()) tree->Activate(board);
      Routines().Start(this, tree->回合执行行为树根节点());
    } else {
      Routines().Start(this, IdleComputerTurn());
    }
  }
}

}  // namespace tx
