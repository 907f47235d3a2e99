// A computer player's whole turn: the turn root with its bonus summons, the strategic layer
// (situation, macro strategy, attack target, defenders), and the skill, city and unit layers.
#pragma once
#include <string>
#include <vector>

#include "core/routine.h"
#include "core/types.h"
#include "game/ai/AIBlackBoard.h"

namespace tx {

class Match;
class PlayerBoard;

class PlayerAIBehaviorTree {
 public:
  PlayerAIBehaviorTree() = default;
  PlayerAIBehaviorTree(const PlayerAIBehaviorTree&) = delete;
  PlayerAIBehaviorTree& operator=(const PlayerAIBehaviorTree&) = delete;

  // The blackboard on the same player object (owned by this tree's player object).
  AIBlackBoard* blackboard = &ownBlackboard_;
  PlayerBoard* playerBoard = nullptr;
  // The match the player plays in (set with the player object).
  Match* match = nullptr;

  // First activation, once: links the player and primes the blackboard's chances and strategy.
  void Activate(PlayerBoard* player);
  bool IsActivated() const { return activated_; }
  // True from the start of the turn routine until it ends the turn.
  bool IsTurnPending() const { return turnPending_; }
  // True while the turn's decisions are being taken (across frames only when they are paced one
  // step a frame, ComputerTurnPacing::StepPerFrame).
  bool IsDeciding() const { return deciding_; }

  // The turn: the decisions (all at once, or one step a frame as the match paces it), then 2 s
  // of game time, then the end of the turn.
  Routine 回合执行行为树根节点();
  // The decisions of the turn without the wait and the end of the turn, all at once.
  void RunDecisions();
  // The same decisions in the same order, with a frame between two steps (a layer, or one unit
  // of the unit layer).
  Routine RunDecisionsStepByStep();
  // How long the last RunDecisions took from start to end (the workers that search ahead on big
  // maps included), and the processor time it took on this thread (read by the benchmarks; no
  // decision uses either).
  double lastDecisionSeconds = 0;
  double lastDecisionThreadSeconds = 0;

  // Strategic layer.
  void 战略态势评估();
  void 计算玩家的每座城市的防御压力();
  void 评估玩家的基础军事压力();
  void 玩家宏策略规划();
  void 战略方针和具体的目标以及分配策略();
  void 进攻目标评估();
  bool 判断是否进攻();
  int 按权重概率选择目标(const std::vector<int>& weights);
  void 设置攻击目标(int targetPlayerID);
  void 防御目标分配();
  V3Int FindNearestCity(V3Int fromPos) const;

  // Skill, city and unit layers.
  void 开拓者寻找最佳目标位置建城();
  void 技能树加点();
  void 城市级操作();
  void 自动开拓城市领土();
  void 建造城市建筑();
  void 生产战斗单位();
  void 城市工作人口分配();
  void 单位级操作();

  // The free unit of the given unit-list position beside the capital.
  void BonusSummon(int unitListIndex);

 private:
  // The steps that open and close the decisions (the index, the log's header and footer, the
  // bonus summons, the blackboard).
  void BeginDecisions();
  void EndDecisions();
  void Log(const std::string& message) const;
  int OwnID() const;

  AIBlackBoard ownBlackboard_;
  bool activated_ = false;
  bool turnPending_ = false;
  bool deciding_ = false;
  double decisionsStarted_ = 0, decisionsStartedOnThread_ = 0;
};

// The blackboard of the player with that id, or null.
AIBlackBoard* BlackBoardOf(const Match& match, int playerID);

}  // namespace tx
