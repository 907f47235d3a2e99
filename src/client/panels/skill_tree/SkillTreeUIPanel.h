// The skill tree panel: the tree of the player whose turn it is, one node per skill on the grid
// of nodePosition and nodeSpacing, a line from each unlock condition to its node (bright once
// the condition is met), the country stages across the top with a marker at the stage the
// player has reached, and per node whether it is unlocked and whether it can be bought. A click
// on a node buys it. The panel pops up when opened and is drawn from one picture while it stands
// still.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "core/types.h"
#include "ui/RenderCache.h"

namespace tx {
struct SkillNodeData;
class SkillNodeLogic;
}  // namespace tx

namespace tx::ui {
class Button;
class Image;
class Label;
}  // namespace tx::ui

namespace tx::client {

class CardRules;
class SkillNodeView;
class ConnectionLineView;

class SkillTreeUIPanel : public ui::RenderCache {
 public:
  explicit SkillTreeUIPanel(CardRules& rules);
  ~SkillTreeUIPanel() override;

  Vec2 nodeSpacing{300, 200};
  Vec2 startPosition{0, 170};
  RGBA unlockedColor{1, 1, 1, 1};
  RGBA lockedColor{0.5f, 0.5f, 0.5f, 1};
  Vec2 nodeSize{240, 132};

  ui::Widget* connectionLineParent = nullptr;
  ui::Widget* nodeParent = nullptr;
  ui::Widget* currentDevelopmentStageText = nullptr;
  ui::Widget* firstPosition = nullptr;
  ui::Widget* secondPosition = nullptr;
  ui::Widget* thirdPosition = nullptr;
  ui::Button* closeButton = nullptr;
  ui::Button* closeButton2 = nullptr;
  std::unique_ptr<PanelPullAnimation> panelPullAnimation;

  // The playerID arguments are not used: the panel shows the player whose turn it is.
  void Show(int playerID);
  void Hide();
  void UpdatePanel(int playerID);
  void UpdateCurrentDevelopmentStageText();
  void UpdateSkillTree();
  void UnlockSkillNode(int nodeID);
  // A click on a node: the purchase of the node for the player whose turn it is.
  void OnNodeClick(SkillNodeView& node);
  void OnCloseButtonClick();
  bool IsShown() const { return active; }

  int PlayerID() const { return playerID_; }
  const std::map<int, SkillNodeView*>& nodeUIElements() const { return nodes_; }
  const std::vector<ConnectionLineView*>& Lines() const { return lines_; }
  // Where a node of that grid place stands in the tree's own units (y down).
  Vec2 NodePosition(V2Int gridPosition) const;
  // The anchor the stage marker stands at (1 发展, 2 崛起, 3 繁荣 and later).
  int MarkerAnchor() const { return markerAnchor_; }
  // The state the panel draws, for end-to-end tests.
  struct NodeState {
    int nodeID;
    bool unlocked, canUnlock;
  };
  std::vector<NodeState> States() const;

  void Update(ui::UpdateContext& ctx) override;

 private:
  void GenerateSkillTree();
  SkillNodeView* CreateSkillNodeUI(const SkillNodeData& node);
  void CreateConnectionLines();
  void CreateConnectionLine(int fromNodeID, int toNodeID);
  void ClearSkillTree();
  void FitTree();
  void UpdateHeader();

  CardRules& rules_;
  int playerID_ = -1;
  std::map<int, SkillNodeView*> nodes_;
  std::vector<ConnectionLineView*> lines_;
  ui::Widget* treeArea_ = nullptr;
  ui::Widget* tree_ = nullptr;
  ui::Label* title_ = nullptr;
  ui::Label* money_ = nullptr;
  ui::Label* stageLabels_[3] = {nullptr, nullptr, nullptr};
  int markerAnchor_ = 1;
  int shownMoney_ = -1, shownStage_ = -1;
};

}  // namespace tx::client
