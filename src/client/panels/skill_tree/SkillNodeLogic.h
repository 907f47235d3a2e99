// The logic of one node shown by the skill tree panel: its node, its owner, the lines from its
// parents, and the cached unlocked / unlockable state the panel draws, refreshed from the
// match's rules.
#pragma once
#include <map>

#include "core/types.h"

namespace tx {

class Match;
struct SkillNodeData;

// The picture of one node (null in tests).
class ISkillNodeView {
 public:
  virtual ~ISkillNodeView() = default;
  virtual void Initialize(const SkillNodeData& node) {}
  virtual void Refresh(bool isUnlocked, bool canUnlock) {}
};

// A line drawn from a parent node to this node.
struct ConnectionLine {
  RGBA color;
};

class SkillNodeLogic {
 public:
  const SkillNodeData* nodeData = nullptr;
  int playerID = -1;
  const Match* match = nullptr;
  std::map<int, ConnectionLine> connectionLines;  // by parent nodeID
  ISkillNodeView* skillNodeView = nullptr;
  // The panel's colours of the lines whose parent is unlocked, and of the others.
  RGBA unlockedColor{1, 0.85f, 0.3f, 1};
  RGBA lockedColor{0.4f, 0.4f, 0.4f, 1};

  void Initialize(const SkillNodeData* node, int playerID, const Match* match);
  void RefreshState();
  bool IsUnlocked() const { return isUnlockedCache; }
  bool CanUnlock() const { return canUnlockCache; }

 private:
  bool isUnlockedCache = false;
  bool canUnlockCache = false;
};

}  // namespace tx
