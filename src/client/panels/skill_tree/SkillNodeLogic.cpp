/*
 * Turns the match's rules into what one node draws: two cached flags and a colour per incoming
 * line, passed to the view at the end of a refresh.
 */
#include "client/panels/skill_tree/SkillNodeLogic.h"

#include "game/board/PlayerBoard.h"
#include "game/manager/SkillTreeManager.h"
#include "game/match/Match.h"
#include "game/so/leader/LeaderSkillSO.h"

namespace tx {

void SkillNodeLogic::Initialize(const SkillNodeData* node, int playerID_, const Match* match_) {
  nodeData = node;
  playerID = playerID_;
  match = match_;
  if (skillNodeView && node) skillNodeView->Initialize(*node);
}

// Without a node or a match the old state stays. A condition with no line is skipped, so lines
// must be registered before this runs; the view comes last because it reads the caches.
void SkillNodeLogic::RefreshState() {
  if (!nodeData || !match) return;
  const PlayerBoard* board = match->Board().Player(playerID);
  isUnlockedCache = board && board->unlockedSkillIDs.count(nodeData->nodeID) > 0;
  const SkillTreeManager& skills = match->Skills();
  canUnlockCache = skills.CanUnlockSkill(*nodeData, playerID);
  for (int id : nodeData->unlockConditions) {
    auto it = connectionLines.find(id);
    if (it == connectionLines.end()) continue;
    it->second.color = skills.CanUnlockSingleCondition(id, playerID) ? unlockedColor : lockedColor;
  }
  if (skillNodeView) skillNodeView->Refresh(isUnlockedCache, canUnlockCache);
}

}  // namespace tx
