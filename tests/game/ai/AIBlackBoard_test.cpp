/*
 * Checks what an AI player remembers between its turns: an attack target with a countdown, enemies
 * with the turns they have left, and defence figures that are wiped at each update. The tests set
 * this state through the setters or the public fields, let BlackBoardUpdate age it, and read the
 * fields back. Where log lines matter, a LogCapture opened beforehand collects them for
 * comparison.
 */
#include "game/ai/AIBlackBoard.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace tx {

namespace {
// These blackboards are never given an owner, so their lines carry the name 未知AI.
const char* kPrefix = "<color=white>[AI 未知AI] ";
std::string Line(const std::string& message) { return kPrefix + message + "</color>"; }
}  // namespace

TEST(AIBlackBoard, StartsAsAFreshMemory) {
  AIBlackBoard bb;
  EXPECT_EQ(bb.currentMacroStrategy, AIBlackBoard::AIMacroStrategy::发展);
  EXPECT_EQ(bb.currentMilStrategy, AIBlackBoard::AIMilStrategy::进攻);
  EXPECT_FLOAT_EQ(bb.attackProbability, 0.1f);
  EXPECT_FLOAT_EQ(bb.unlockNodeProbability, 0.1f);
  EXPECT_FLOAT_EQ(bb.autoExpandTerritoryProbability, 0.1f);
  EXPECT_EQ(bb.attackPlayerID, -1);
  EXPECT_EQ(bb.attackTargetCityV3Int, kUnsetCell);
  EXPECT_EQ(bb.playerDefensePressure(), 0);
  bb.baseMilPressure = 17;
  EXPECT_EQ(bb.totalMilThreatPressure(), 17);  // no city records: only the base pressure
  bb.cityDefenseData[{1, 1, 0}].defensePressure = 10;
  bb.cityDefenseData[{5, 1, 0}].defensePressure = 5;
  // The city records add up to 10 + 5 = 15, and the base of 17 on top gives 32.
  EXPECT_EQ(bb.playerDefensePressure(), 15);
  EXPECT_EQ(bb.totalMilThreatPressure(), 32);
}

TEST(AIBlackBoard, LastCountdownTurnDropsTheTargetBeforeTheUpdateLine) {
  LogCapture log;
  AIBlackBoard bb;
  bb.SetAttackTarget(2, {4, 5, 0});
  EXPECT_EQ(bb.attackCountDown, 10);
  // With one turn left, the next update takes the countdown to 0 and drops the target.
  bb.attackCountDown = 1;
  bb.cityDefenseData[{0, 0, 0}].defensePressure = 5;
  // A record without pressure still counts as a record, hence the 2 in the update line below.
  bb.cityDefenseData[{3, 0, 0}].defensePressure = 0;
  bb.baseMilPressure = 27;
  log.Clear();
  bb.BlackBoardUpdate();
  ASSERT_EQ(log.Texts(), (std::vector<std::string>{
                             Line("移除攻击目标：玩家 2 的城市 (4, 5, 0)"),
                             Line("黑板更新：城市防御数据 2 -> 0，基础压力 27 -> 0"),
                         }));
  EXPECT_EQ(bb.attackPlayerID, -1);
  EXPECT_EQ(bb.attackTargetCityV3Int, kUnsetCell);
  EXPECT_EQ(bb.attackCountDown, 0);
  EXPECT_TRUE(bb.cityDefenseData.empty());
  EXPECT_EQ(bb.baseMilPressure, 0);
}

TEST(AIBlackBoard, AttackTargetIsPursuedForTenOwnTurns) {
  AIBlackBoard bb;
  bb.SetAttackTarget(1, {2, 2, 0});
  // The countdown starts at 10, so nine updates leave 1 and the target stays; the tenth drops it.
  for (int turn = 1; turn <= 9; ++turn) {
    bb.BlackBoardUpdate();
    EXPECT_EQ(bb.attackPlayerID, 1) << turn;
  }
  bb.BlackBoardUpdate();
  EXPECT_EQ(bb.attackPlayerID, -1);
}

TEST(AIBlackBoard, EnemiesFadeAndAreRefreshedByNewAttacks) {
  LogCapture log;
  AIBlackBoard bb;
  bb.SetEnemyPlayer(3);
  bb.SetEnemyPlayer(1);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{Line("添加敌对玩家：3，持续 6 回合"), Line("添加敌对玩家：1，持续 6 回合")}));
  // Player 1 is put on the last turn: the same update that erases this entry takes player 3 from 6
  // to 5.
  bb.enemyPlayers[1] = 1;
  bb.BlackBoardUpdate();
  EXPECT_EQ(bb.enemyPlayers, (std::map<int, int>{{3, 5}}));  // the entry at 1 is gone
  log.Clear();
  // The entry stands at 5 and goes back to 6, not up to 11, and the line says 重置 instead of 添加.
  bb.SetEnemyPlayer(3);
  EXPECT_EQ(bb.enemyPlayers.at(3), 6);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{Line("重置敌对玩家：3，持续 6 回合")});
  // Counted as an enemy for the owner's next five turns after the last attack.
  for (int i = 0; i < 5; ++i) bb.BlackBoardUpdate();
  // Five updates take 6 down to 1, which still counts as an enemy; the sixth erases the entry.
  EXPECT_EQ(bb.enemyPlayers.count(3), 1u);
  bb.BlackBoardUpdate();
  EXPECT_EQ(bb.enemyPlayers.count(3), 0u);
}

TEST(AIBlackBoard, RemovalsWithoutAnEntryChangeAndLogNothing) {
  LogCapture log;
  AIBlackBoard bb;
  bb.RemoveAttackTarget();
  bb.RemoveEnemyPlayer(2);
  EXPECT_TRUE(log.entries.empty());
  bb.SetEnemyPlayer(2);
  log.Clear();
  bb.RemoveEnemyPlayer(2);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{Line("移除敌对玩家：2")});
  EXPECT_TRUE(bb.enemyPlayers.empty());
}

}  // namespace tx
