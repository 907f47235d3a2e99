/*
 * Adds an influence record to a player's board and acts on what it changes. The country stage is
 * read before and after the record, and a difference triggers the event and the reward. Listeners
 * are told before the match is ended, so the last award still reaches them.
 */
#include "game/manager/ScoringManager.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/match/Match.h"

namespace tx {

void ScoringManager::PlayerScore(int playerID, int points, const std::string& description,
                                 int turnEarned) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board) {
    Log::Error("影响力记录失败：玩家" + std::to_string(playerID) + "不存在");
    return;
  }
  const CountryStageType before = board->countryStageType();
  board->scoreRecords.emplace_back(points, description, turnEarned, match_.CurrentTurnPlayerID());
  const CountryStageType after = board->countryStageType();
  MatchEvents& events = match_.Events();
  events.influenceAwarded.Raise({playerID, points, board->scoreRecords.back().description, board->influence()});
  if (after != before) events.stageChanged.Raise({playerID, before, after});
  // One call pays at most one reward, even if the award crosses several stages. Reaching the last
  // stage pays none, as the match ends below.
  if (after != before && after != CountryStageType::鼎盛) {
    // Every change of stage is rewarded, a fall back included.
    if (board->isAI) {
      match_.ComputerStageReward(playerID);
    } else {
      DataManager* dm = DataManager::Instance();
      // A person's reward is the first card in the data, and nothing when there are no cards.
      if (!dm->cardDataSOs.empty()) match_.Cards().AddHandCardDirect(dm->cardDataSOs[0], playerID);
    }
    Log::Info("国家阶段发生改变");
  }
  match_.Hub().playerInfoChangedEvent.Raise(playerID);
  // Tests the stage itself, not a change, so further awards at the last stage come here again;
  // GameOver ignores repeated calls.
  if (after == CountryStageType::鼎盛) {
    Log::Info("游戏结束");
    match_.Players().GameOver();
  }
}

void ScoringManager::DebugScore() {
  PlayerScore(match_.ControlPlayerID(), kDebugPoints, "测试得分", match_.CurrentRound());
}

}  // namespace tx
