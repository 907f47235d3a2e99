// The skill tree of the player whose turn it is: the unlock rules of a node, unlocking (which
// applies the node's effects) and the purchase of a node from the skill tree panel.
#pragma once
#include <map>
#include <vector>

#include "core/scene.h"

namespace tx {

class PlayerBoard;
class SkillNodeLogic;
struct LeaderSkillSO;
struct SkillNodeData;

class SkillTreeManager : public MonoSingleton<SkillTreeManager> {
 public:
  // The node logic objects the panel currently shows, by node id (filled by the panel).
  std::map<int, SkillNodeLogic*> nodeUIElements;

  // The player whose turn it is, that player's board and leader tree.
  int playerID() const;
  PlayerBoard* playerBoard() const;
  const LeaderSkillSO* skillTreeData() const;

  // Parents unlocked, stage reached and money enough (whether the node itself is unlocked is
  // not part of it).
  static bool CanUnlockSkill(const SkillNodeData& node, int playerID);
  static bool CanUnlockSingleCondition(int parentID, int playerID);
  // Records the node and applies its effects; checks and charges nothing.
  void UnlockSkillNode(int nodeID, int playerID);
  // The panel's click on a node: unlocks and charges when the node's caches allow it.
  void PanelUnlockSkillNode(SkillNodeLogic& node);
  // The same for the node of that id of the current player's tree, seen as the panel shows it
  // (its state refreshed first). False when the tree has no such node.
  bool PurchaseSkillNode(int nodeID);

  // The node of that id in the player's leader tree, or none.
  static const SkillNodeData* FindNode(int playerID, int nodeID);
  // Ids of the nodes the player can unlock now and has not unlocked, in tree order.
  static std::vector<int> UnlockableNodeIDs(int playerID);
};

}  // namespace tx
