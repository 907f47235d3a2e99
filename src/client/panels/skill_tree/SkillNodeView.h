// One node of the skill tree panel: its name, price and description, a mask over it while it
// cannot be bought, a flag once it is unlocked; a click buys it. Also the line drawn from a
// parent node to it.
#pragma once
#include <memory>

#include "client/panels/skill_tree/SkillNodeLogic.h"
#include "ui/Image.h"

namespace tx::ui {
class Label;
}

namespace tx::client {

class SkillTreeUIPanel;

class SkillNodeView : public ui::Widget, public ISkillNodeView {
 public:
  explicit SkillNodeView(SkillTreeUIPanel& panel);
  ~SkillNodeView() override;

  ui::Label* nodeNameText = nullptr;
  ui::Label* nodePointText = nullptr;
  ui::Label* nodeDescText = nullptr;
  ui::Label* stageText = nullptr;
  ui::Image* maskImage = nullptr;
  ui::Image* unlockFlagImage = nullptr;
  std::unique_ptr<SkillNodeLogic> nodeLogic;

  // The panel this node belongs to.
  SkillTreeUIPanel& skillTreeUI() { return panel_; }
  void Initialize(SkillNodeLogic& logic);
  void UpdateVisualState();

  // ISkillNodeView: the logic's calls.
  void Initialize(const SkillNodeData& node) override;
  void Refresh(bool isUnlocked, bool canUnlock) override;

  void Update(ui::UpdateContext& ctx) override;
  void Draw(ui::DrawContext& ctx) override;

 private:
  SkillTreeUIPanel& panel_;
  bool wasHovered_ = false;
};

// A line from a parent node to a child node, coloured by whether the parent is unlocked.
class ConnectionLineView : public ui::Image {
 public:
  RGBA lockedColor{0.5f, 0.5f, 0.5f, 1};
  RGBA unlockedColor{0, 1, 0, 1};  // not used: the panel's colours are applied
  int fromNodeID = -1, toNodeID = -1;
  // Lays the line from one node's middle to the other's (positions in the parent's units).
  void ConnectNodes(Vec2 from, Vec2 to);
};

}  // namespace tx::client
