#include "game/manager/ScoringManager.h"

#include "core/log.h"
#include "game/ai/AISupMethods.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/board/PlayerBoard.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/match/MatchEvents.h"

namespace tx {

void ScoringManager::PlayerScore(int playerID, int points, const std::string& description,
                                 int turnEarned) {
  MatchManager* mm = MatchManager::Instance();
  PlayerBoard* board = mm ? mm->GetBoard(playerID) : nullptr;
  if (!board) {
    Log::Error("影响力记录失败：玩家" + std::to_string(playerID) + "不存在");
    return;
  }
  const CountryStageType before = board->countryStageType();
  TurnManager* tm = TurnManager::Instance();
  board->scoreRecords.emplace_back(points, description, turnEarned,
                                   tm ? tm->currentTurnPlayerID : -1);
  const CountryStageType after = board->countryStageType();
  MatchEvents* ev = EventManager::Announce();
  if (ev) ev->influenceAwarded.Raise({playerID, points, board->scoreRecords.back().description, board->influence()});
  if (ev && after != before) ev->stageChanged.Raise({playerID, before, after});
  if (after != before && after != CountryStageType::鼎盛) {
    // Every change of stage is rewarded, a fall back included.
    if (board->isAI) {
      AISupMethods::AIBuildCity(playerID);
    } else {
      DataManager* dm = DataManager::Instance();
      if (!dm->cardDataSOs.empty()) {
        if (CardPoolManager* pool = CardPoolManager::Instance())
          pool->AddHandCardDirect(dm->cardDataSOs[0], playerID);
        else
          board->handCards.push_back(dm->cardDataSOs[0]);
      }
    }
    Log::Info("国家阶段发生改变");
  }
  EventManager::playerInfoChangedEvent.Raise(playerID);
  if (after == CountryStageType::鼎盛) {
    Log::Info("游戏结束");
    mm->GameOver();
  }
}

void ScoringManager::DebugScore() {
  TurnManager* tm = TurnManager::Instance();
  PlayerScore(PlayerController::Instance()->currentControlPlayerID, kDebugPoints, "测试得分",
              tm ? tm->currentRound : 0);
}

}  // namespace tx
