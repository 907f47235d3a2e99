/*
 * Draws one skill node from the flags its logic caches, and lays out the line between two nodes.
 * The constructor builds the fixed parts, Initialize fills in the node's texts, and
 * UpdateVisualState later switches the flag, mask and stage line. Logic and view point at each
 * other: the view owns the logic, the logic calls back through ISkillNodeView. Clicks and hover
 * changes go to the panel, which buys the node or redraws its picture.
 */
#include "client/panels/skill_tree/SkillNodeView.h"

#include <cmath>

#include "client/card_view/CardFaceText.h"
#include "client/panels/skill_tree/SkillTreeUIPanel.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "platform/Utf8.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
constexpr RGBA kInk{0.27f, 0.16f, 0.09f, 1};
}

SkillNodeView::SkillNodeView(SkillTreeUIPanel& panel) : panel_(panel) {
  auto* bg = Add<ui::Image>("images/ui/skill_node");
  bg->Stretch();
  bg->sliceBorder = 16;
  bg->missingColor = ui::theme::kParchment;
  // The background lets the pointer through, so that the node widget, which holds onClick,
  // receives it.
  bg->raycastTarget = false;

  nodeNameText = Add<ui::Label>();
  nodeNameText->SetRect(18, 10, 150, 32);
  nodeNameText->fontSize = 22;
  nodeNameText->bold = true;
  nodeNameText->wrap = false;
  nodeNameText->verticalAlign = ui::VerticalAlign::Middle;
  nodeNameText->color = {0.45f, 0.1f, 0.06f, 1};

  nodePointText = Add<ui::Label>();
  nodePointText->anchorMin = nodePointText->anchorMax = nodePointText->pivot = {1, 0};
  nodePointText->anchoredPosition = {-16, 10};
  nodePointText->sizeDelta = {80, 32};
  nodePointText->fontSize = 21;
  nodePointText->bold = true;
  nodePointText->wrap = false;
  nodePointText->align = platform::TextAlign::Right;
  nodePointText->verticalAlign = ui::VerticalAlign::Middle;
  nodePointText->color = kInk;

  nodeDescText = Add<ui::Label>();
  nodeDescText->Stretch(18, 44, 16, 24);
  nodeDescText->fontSize = 17;
  nodeDescText->color = kInk;

  stageText = Add<ui::Label>();
  stageText->anchorMin = {0, 1};
  stageText->anchorMax = {1, 1};
  stageText->pivot = {0, 1};
  stageText->anchoredPosition = {14, -12};
  // The anchors span the node's width, so -30 means 30 narrower than the node: on a 240 wide node
  // the line runs from 14 to 224.
  stageText->sizeDelta = {-30, 20};
  stageText->fontSize = 15;
  stageText->wrap = false;
  stageText->align = platform::TextAlign::Right;
  stageText->color = {0.45f, 0.36f, 0.26f, 1};

  maskImage = Add<ui::Image>("images/ui/skill_node_mask");
  maskImage->name = "Mask";
  maskImage->Stretch();
  maskImage->sliceBorder = 16;
  maskImage->missingColor = {0, 0, 0, 0.45f};
  maskImage->color = {1, 1, 1, 0.55f};
  maskImage->raycastTarget = false;
  // Mask and flag stay off until UpdateVisualState has a state to show.
  maskImage->active = false;

  unlockFlagImage = Add<ui::Image>("images/ui/unlock_flag");
  unlockFlagImage->name = "UnlockFlag";
  unlockFlagImage->anchorMin = unlockFlagImage->anchorMax = {1, 0};
  unlockFlagImage->pivot = {0.5f, 0.5f};
  unlockFlagImage->anchoredPosition = {-2, 2};
  unlockFlagImage->sizeDelta = {38, 38};
  unlockFlagImage->raycastTarget = false;
  unlockFlagImage->active = false;

  onClick = [this](ui::PointerEventData&) { panel_.OnNodeClick(*this); };
}

SkillNodeView::~SkillNodeView() {
  // The body runs before the members are destroyed, so the logic is still there to be told that
  // its view is gone.
  if (nodeLogic) nodeLogic->skillNodeView = nullptr;
}

// Sets the back pointer first. When the logic has no node yet, the texts are filled later, by the
// logic's own Initialize calling the overload below.
void SkillNodeView::Initialize(SkillNodeLogic& logic) {
  logic.skillNodeView = this;
  if (logic.nodeData) Initialize(*logic.nodeData);
}

void SkillNodeView::Initialize(const SkillNodeData& node) {
  name = "SkillNode/" + std::to_string(node.nodeID);
  nodeNameText->text = node.nodeName;
  // Long names take a smaller type so that the price keeps its place.
  const size_t chars = platform::CodePointCount(node.nodeName);
  // Counted in code points, not bytes, since a Chinese character takes three bytes in UTF-8: 5
  // characters give 22, 6 give 20, 7 or more give 18.
  nodeNameText->fontSize = chars <= 5 ? 22.0f : chars == 6 ? 20.0f : 18.0f;
  nodePointText->text = ResourceIcon(2) + std::to_string(node.nodePoint);
  nodeDescText->text = node.nodeDesc;
  // Long descriptions take a smaller type, to stay clear of the stage line.
  const size_t descChars = platform::CodePointCount(node.nodeDesc);
  nodeDescText->fontSize = descChars <= 24 ? 17.0f : descChars <= 36 ? 15.0f : 14.0f;
  stageText->text = "需" + EnumName(node.countryStageType) + "阶段";
  tooltip = node.nodeName + "：" + node.nodeDesc;
}

void SkillNodeView::UpdateVisualState() {
  if (!nodeLogic) return;
  // The flag and the mask are independent.
  unlockFlagImage->active = nodeLogic->IsUnlocked();
  if (nodeLogic->nodeData)
    stageText->text = nodeLogic->IsUnlocked()
                          ? "<color=#2E7D4A><b>已解锁</b></color>"
                          : "需" + EnumName(nodeLogic->nodeData->countryStageType) + "阶段";
  // The mask covers what cannot be bought now, unlocked nodes included when money is short.
  maskImage->active = !nodeLogic->CanUnlock();
}

// The arguments repeat what the logic has just cached, so the view reads the caches instead.
void SkillNodeView::Refresh(bool, bool) { UpdateVisualState(); }

void SkillNodeView::Update(ui::UpdateContext&) {
  // The panel is one picture: a change of the pointer over a node draws it again.
  const bool hovered = IsHovered();
  if (hovered != wasHovered_) {
    wasHovered_ = hovered;
    panel_.Invalidate();
  }
}

void SkillNodeView::Draw(ui::DrawContext& ctx) {
  // A golden halo behind a node the player can buy now, brighter under the pointer.
  if (!nodeLogic || nodeLogic->IsUnlocked() || !nodeLogic->CanUnlock()) return;
  platform::RectF r = ScreenRect();
  const float g = 5 * std::abs(ToScreen().a);
  // The halo sticks out by g on every side, so its size grows by 2 * g; ctx.alpha lets it fade
  // with its surroundings.
  ctx.renderer.FillRect({r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g},
                        ui::MultiplyAlpha({1, 0.82f, 0.3f, IsHovered() ? 0.95f : 0.55f}, ctx.alpha));
}

// The line is a bar centred on the midpoint and turned about it. From (0, -170) to (300, 30) the
// difference is (300, 200): middle (150, -70), length about 361, rotation about 33.7 degrees.
void ConnectionLineView::ConnectNodes(Vec2 from, Vec2 to) {
  color = lockedColor;
  const Vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  anchorMin = anchorMax = {0, 0};
  pivot = {0.5f, 0.5f};
  anchoredPosition = from + d * 0.5f;
  sizeDelta = {length, 10};
  rotation = std::atan2(d.y, d.x) * 180.0f / float(M_PI);
  raycastTarget = false;
}

}  // namespace tx::client
