// The skill trees: the unlock rules of a node, unlocking (which applies the node's effects) and
// the purchase of a node by the player whose turn it is (the skill tree panel's click).
#pragma once
#include <vector>

namespace tx {

class Match;
class PlayerBoard;
struct LeaderSkillSO;
struct SkillNodeData;

class SkillTreeManager {
 public:
  explicit SkillTreeManager(Match& match) : match_(match) {}
  SkillTreeManager(const SkillTreeManager&) = delete;
  SkillTreeManager& operator=(const SkillTreeManager&) = delete;

  // The player whose turn it is, that player's board and leader tree.
  int playerID() const;
  PlayerBoard* playerBoard() const;
  const LeaderSkillSO* skillTreeData() const;

  // Parents unlocked, stage reached and money enough (whether the node itself is unlocked is
  // not part of it).
  bool CanUnlockSkill(const SkillNodeData& node, int playerID) const;
  bool CanUnlockSingleCondition(int parentID, int playerID) const;
  // Records the node and applies its effects; checks and charges nothing.
  void UnlockSkillNode(int nodeID, int playerID);
  // The panel's click on the node of that id of the current player's tree: unlocks and charges
  // when the rules allow it, and writes why not otherwise. False when the tree has no such node.
  bool PurchaseSkillNode(int nodeID);

  // The node of that id in the player's leader tree, or none.
  const SkillNodeData* FindNode(int playerID, int nodeID) const;
  // Ids of the nodes the player can unlock now and has not unlocked, in tree order.
  std::vector<int> UnlockableNodeIDs(int playerID) const;

 private:
  Match& match_;
};

}  // namespace tx
