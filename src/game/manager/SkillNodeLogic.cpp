/*
 * Keeps one skill node's display in step with a player's progress. Initialize binds the node and
 * the player and must come first, as RefreshState does nothing without a node.
 */
#include "game/manager/SkillNodeLogic.h"

#include "game/board/PlayerBoard.h"
#include "game/manager/SkillTreeManager.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/tool/EffectSupMethods.h"

namespace tx {

void SkillNodeLogic::Initialize(const SkillNodeData* node, int playerID_) {
  // Only the pointer is kept, so the node data must outlive this object.
  nodeData = node;
  playerID = playerID_;
  if (skillNodeView && node) skillNodeView->Initialize(*node);
}

void SkillNodeLogic::RefreshState() {
  if (!nodeData) return;
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  isUnlockedCache = board && board->unlockedSkillIDs.count(nodeData->nodeID) > 0;
  canUnlockCache = SkillTreeManager::CanUnlockSkill(*nodeData, playerID);
  for (int id : nodeData->unlockConditions) {
    auto it = connectionLines.find(id);
    // A condition that has no line drawn for it is skipped.
    if (it == connectionLines.end()) continue;
    it->second.color =
        SkillTreeManager::CanUnlockSingleCondition(id, playerID) ? unlockedColor : lockedColor;
  }
  if (skillNodeView) skillNodeView->Refresh(isUnlockedCache, canUnlockCache);
}

}  // namespace tx
