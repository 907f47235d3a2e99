#include "game/manager/SkillTreeManager.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/manager/SkillNodeLogic.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/tool/EffectApplyAndRemoveMethod.h"
#include "game/tool/EffectSupMethods.h"
#include "game/manager/EventManager.h"
#include "game/match/MatchEvents.h"

namespace tx {

int SkillTreeManager::playerID() const { return EffectSupMethods::CurrentTurnPlayerID(); }

PlayerBoard* SkillTreeManager::playerBoard() const { return EffectSupMethods::Board(playerID()); }

const LeaderSkillSO* SkillTreeManager::skillTreeData() const {
  PlayerBoard* board = playerBoard();
  return board && board->leaderBaseDataSO ? board->leaderBaseDataSO->leaderSkillSO : nullptr;
}

bool SkillTreeManager::CanUnlockSingleCondition(int parentID, int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  return board && board->unlockedSkillIDs.count(parentID) > 0;
}

bool SkillTreeManager::CanUnlockSkill(const SkillNodeData& node, int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return false;
  for (int parent : node.unlockConditions)
    if (!CanUnlockSingleCondition(parent, playerID)) return false;
  if (static_cast<int>(board->countryStageType()) < static_cast<int>(node.countryStageType))
    return false;
  return board->moneyNum >= node.nodePoint;
}

const SkillNodeData* SkillTreeManager::FindNode(int playerID, int nodeID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board || !board->leaderBaseDataSO || !board->leaderBaseDataSO->leaderSkillSO) return nullptr;
  for (const SkillNodeData& node : board->leaderBaseDataSO->leaderSkillSO->skillNodes)
    if (node.nodeID == nodeID) return &node;
  return nullptr;
}

std::vector<int> SkillTreeManager::UnlockableNodeIDs(int playerID) {
  std::vector<int> ids;
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board || !board->leaderBaseDataSO || !board->leaderBaseDataSO->leaderSkillSO) return ids;
  for (const SkillNodeData& node : board->leaderBaseDataSO->leaderSkillSO->skillNodes)
    if (!board->unlockedSkillIDs.count(node.nodeID) && CanUnlockSkill(node, playerID))
      ids.push_back(node.nodeID);
  return ids;
}

void SkillTreeManager::UnlockSkillNode(int nodeID, int playerID) {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!board) return;
  const SkillNodeData* node = FindNode(playerID, nodeID);
  if (!node) {
    // Only ids of the player's own tree are ever passed; an unknown one records nothing.
    Log::Error("技能树中没有节点" + std::to_string(nodeID));
    return;
  }
  board->unlockedSkillIDs.insert(nodeID);
  EffectApplyAndRemoveMethod::ApplySkillTreeNodeEffects(playerID, node);
  if (MatchEvents* ev = EventManager::Announce()) ev->skillUnlocked.Raise({playerID, nodeID});
}

void SkillTreeManager::PanelUnlockSkillNode(SkillNodeLogic& logic) {
  if (!logic.nodeData) return;
  const SkillNodeData& node = *logic.nodeData;
  if (logic.CanUnlock() && !logic.IsUnlocked()) {
    const int p = playerID();
    UnlockSkillNode(node.nodeID, p);
    // Charged after the node's effects have been applied.
    if (PlayerBoard* board = EffectSupMethods::Board(p)) board->MoneyChange(-node.nodePoint);
    for (auto& [id, shown] : nodeUIElements)
      if (shown) shown->RefreshState();
    Log::Info("解锁技能节点：" + node.nodeName);
  } else if (!logic.IsUnlocked()) {
    Log::Info("技能节点：" + node.nodeName + "不可解锁");
  } else {
    Log::Info("技能节点已解锁，不可重复解锁。");
  }
}

bool SkillTreeManager::PurchaseSkillNode(int nodeID) {
  const int p = playerID();
  const SkillNodeData* node = FindNode(p, nodeID);
  if (!node) return false;
  SkillNodeLogic logic;
  logic.Initialize(node, p);
  logic.RefreshState();
  PanelUnlockSkillNode(logic);
  return true;
}

}  // namespace tx
