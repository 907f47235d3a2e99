/*
 * Decides which nodes of a leader's skill tree a player may take, and records the ones taken.
 * Unlocked ids live on the player's board, while the nodes come from the leader's data, so a
 * player without a board or tree has nothing to unlock. A purchase finds the node, checks the
 * rules, unlocks it and then charges.
 */
#include "game/manager/SkillTreeManager.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"
#include "game/match/Match.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"

namespace tx {

int SkillTreeManager::playerID() const { return match_.CurrentTurnPlayerID(); }

PlayerBoard* SkillTreeManager::playerBoard() const { return match_.Player(playerID()); }

const LeaderSkillSO* SkillTreeManager::skillTreeData() const {
  PlayerBoard* board = playerBoard();
  return board && board->leaderBaseDataSO ? board->leaderBaseDataSO->leaderSkillSO : nullptr;
}

bool SkillTreeManager::CanUnlockSingleCondition(int parentID, int playerID) const {
  PlayerBoard* board = match_.Player(playerID);
  return board && board->unlockedSkillIDs.count(parentID) > 0;
}

bool SkillTreeManager::CanUnlockSkill(const SkillNodeData& node, int playerID) const {
  PlayerBoard* board = match_.Player(playerID);
  if (!board) return false;
  // A node without conditions passes this loop, so roots of the tree depend on stage and money
  // alone.
  for (int parent : node.unlockConditions)
    if (!CanUnlockSingleCondition(parent, playerID)) return false;
  if (static_cast<int>(board->countryStageType()) < static_cast<int>(node.countryStageType))
    return false;
  // Exact money is enough: 5 buys a node that costs 5.
  return board->moneyNum >= node.nodePoint;
}

// The pointer leads into the leader's own node list, so it is valid only as long as that list is
// unchanged.
const SkillNodeData* SkillTreeManager::FindNode(int playerID, int nodeID) const {
  PlayerBoard* board = match_.Player(playerID);
  if (!board || !board->leaderBaseDataSO || !board->leaderBaseDataSO->leaderSkillSO) return nullptr;
  for (const SkillNodeData& node : board->leaderBaseDataSO->leaderSkillSO->skillNodes)
    if (node.nodeID == nodeID) return &node;
  return nullptr;
}

std::vector<int> SkillTreeManager::UnlockableNodeIDs(int playerID) const {
  std::vector<int> ids;
  PlayerBoard* board = match_.Player(playerID);
  if (!board || !board->leaderBaseDataSO || !board->leaderBaseDataSO->leaderSkillSO) return ids;
  for (const SkillNodeData& node : board->leaderBaseDataSO->leaderSkillSO->skillNodes)
    if (!board->unlockedSkillIDs.count(node.nodeID) && CanUnlockSkill(node, playerID))
      ids.push_back(node.nodeID);
  return ids;
}

void SkillTreeManager::UnlockSkillNode(int nodeID, int playerID) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board) return;
  const SkillNodeData* node = FindNode(playerID, nodeID);
  if (!node) {
    // Only ids of the player's own tree are ever passed; an unknown one records nothing.
    Log::Error("技能树中没有节点" + std::to_string(nodeID));
    return;
  }
  // Recorded before the effects are applied, so an effect that checks the unlocked ids already
  // finds this node.
  board->unlockedSkillIDs.insert(nodeID);
  EffectApplyAndRemoveMethod::ApplySkillTreeNodeEffects(match_, playerID, node);
  match_.Events().skillUnlocked.Raise({playerID, nodeID});
}

// True means only that the node exists in the tree; a refused purchase returns true as well, so
// callers cannot read success from it.
bool SkillTreeManager::PurchaseSkillNode(int nodeID) {
  const int p = playerID();
  const SkillNodeData* node = FindNode(p, nodeID);
  if (!node) return false;
  PlayerBoard* board = match_.Player(p);
  const bool unlocked = board && board->unlockedSkillIDs.count(nodeID) > 0;
  // The separate unlocked test is needed because CanUnlockSkill ignores it; without it a second
  // click would apply the effects and charge again.
  if (CanUnlockSkill(*node, p) && !unlocked) {
    UnlockSkillNode(node->nodeID, p);
    // Charged after the node's effects have been applied.
    if (PlayerBoard* payer = match_.Player(p)) payer->MoneyChange(-node->nodePoint);
    Log::Info("解锁技能节点：" + node->nodeName);
  } else if (!unlocked) {
    Log::Info("技能节点：" + node->nodeName + "不可解锁");
  } else {
    Log::Info("技能节点已解锁，不可重复解锁。");
  }
  return true;
}

}  // namespace tx
