// The computer player's memory and its start-of-turn housekeeping.
#include "game/ai/AIBlackBoard.h"

#include <string>

#include "game/ai/AILogger.h"

namespace tx {

// Holds the strategy names, the summed threat pressure and the two countdowns that expire as turns
// pass. BlackBoardUpdate wipes the pressures and ages the attack target and the enemy list, so the
// pressures have to be filled in again after it before the totals mean anything. The setters
// restart a countdown and the removers end it early, logging under the owner's name.
const char* ToString(AIBlackBoard::AIMacroStrategy s) {
  return s == AIBlackBoard::AIMacroStrategy::军事 ? "军事" : "发展";
}

const char* ToString(AIBlackBoard::AIMilStrategy s) {
  switch (s) {
    case AIBlackBoard::AIMilStrategy::进攻: return "进攻";
    case AIBlackBoard::AIMilStrategy::全面防御: return "全面防御";
    case AIBlackBoard::AIMilStrategy::待定: return "待定";
  }
  return "进攻";
}

int AIBlackBoard::playerDefensePressure() const {
  int sum = 0;
  for (const auto& [cell, info] : cityDefenseData) sum += info.defensePressure;
  return sum;
}

// Summed afresh on each call: cities at 10 and 5 with a base of 3 give 18, and an empty map leaves
// just the base.
int AIBlackBoard::totalMilThreatPressure() const { return playerDefensePressure() + baseMilPressure; }

void AIBlackBoard::BlackBoardUpdate() {
  size_t oldEntries = cityDefenseData.size();
  cityDefenseData.clear();
  int oldPressure = baseMilPressure;
  baseMilPressure = 0;
  if (attackCountDown >= 1) {
    --attackCountDown;
    // A target set with 10 is dropped by the tenth update, through the remover so that id and cell
    // are cleared too.
    if (attackCountDown == 0) RemoveAttackTarget();
  }
  // The ids are copied first because erasing the entry a range loop stands on would invalidate its
  // iterator.
  std::vector<int> keys;
  for (const auto& [id, turns] : enemyPlayers) keys.push_back(id);
  for (int id : keys) {
    auto it = enemyPlayers.find(id);
    if (it->second > 0) {
      // A mark of 6 reaches 0 and is erased on the sixth update unless SetEnemyPlayer renews it.
      --it->second;
      if (it->second == 0) enemyPlayers.erase(it);
    }
  }
  AILogger::LogAI(owner, "黑板更新：城市防御数据 " + std::to_string(oldEntries) + " -> " +
                             std::to_string(cityDefenseData.size()) + "，基础压力 " +
                             std::to_string(oldPressure) + " -> " + std::to_string(baseMilPressure));
}

void AIBlackBoard::SetAttackTarget(int targetPlayerID, V3Int targetCityV3Int) {
  attackPlayerID = targetPlayerID;
  attackTargetCityV3Int = targetCityV3Int;
  attackCountDown = 10;
  AILogger::LogAI(owner, "设置攻击目标：玩家 " + std::to_string(targetPlayerID) + " 的城市 " +
                             targetCityV3Int.ToString() + "，倒计时 10 回合");
}

void AIBlackBoard::RemoveAttackTarget() {
  if (attackPlayerID == -1) return;
  // Logged before the reset, since the line needs the old id and cell.
  AILogger::LogAI(owner, "移除攻击目标：玩家 " + std::to_string(attackPlayerID) + " 的城市 " +
                             attackTargetCityV3Int.ToString());
  attackCountDown = 0;
  attackPlayerID = -1;
  attackTargetCityV3Int = kUnsetCell;
}

void AIBlackBoard::SetEnemyPlayer(int enemyPlayerID) {
  auto it = enemyPlayers.find(enemyPlayerID);
  if (it != enemyPlayers.end()) {
    it->second = 6;
    AILogger::LogAI(owner, "重置敌对玩家：" + std::to_string(enemyPlayerID) + "，持续 6 回合");
  } else {
    enemyPlayers[enemyPlayerID] = 6;
    AILogger::LogAI(owner, "添加敌对玩家：" + std::to_string(enemyPlayerID) + "，持续 6 回合");
  }
}

void AIBlackBoard::RemoveEnemyPlayer(int enemyPlayerID) {
  auto it = enemyPlayers.find(enemyPlayerID);
  if (it == enemyPlayers.end()) return;
  enemyPlayers.erase(it);
  AILogger::LogAI(owner, "移除敌对玩家：" + std::to_string(enemyPlayerID));
}

}  // namespace tx
