/*
 * Builds the skill tree of the player the rules name, and keeps it in step with the match. Show
 * and UpdatePanel rebuild everything through GenerateSkillTree: nodes, then lines, then the fit
 * into the panel, then the state. UpdateSkillTree only refreshes that state, and runs after a
 * click and when Update sees money or stage change. Node states flow from the rules into the
 * nodes' logic and from there to views and lines. The panel is drawn from a cached picture, so
 * changes end with Invalidate.
 */
#include "client/panels/skill_tree/SkillTreeUIPanel.h"

#include <algorithm>
#include <cmath>

#include "client/card_view/CardFaceText.h"
#include "client/card_view/CardRules.h"
#include "client/panels/skill_tree/SkillNodeView.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/board/PlayerBoard.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
// The header and footer strips are kept free of the tree; the stage band is part of the tree's own
// box, above the nodes, and shrinks with it.
constexpr float kPad = 30, kHeader = 80, kFooter = 56, kTreePad = 14, kStageBand = 62;
constexpr RGBA kTitleInk{0.36f, 0.13f, 0.08f, 1};
constexpr RGBA kInk{0.32f, 0.22f, 0.14f, 1};
}  // namespace

// Builds only the lasting parts. Nodes and lines are made anew by GenerateSkillTree, under the two
// parents created here.
SkillTreeUIPanel::SkillTreeUIPanel(CardRules& rules) : rules_(rules) {
  name = "SkillTreePanel";
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  // A starting size; Show replaces it when the panel is on a canvas.
  sizeDelta = {1500, 900};
  active = false;
  opaqueInset = 8;  // the frame is opaque but for its rounded corners

  auto* bg = Add<ui::Image>("images/ui/panel");
  bg->Stretch();
  bg->sliceBorder = 24;
  bg->missingColor = ui::theme::kParchment;

  title_ = Add<ui::Label>();
  title_->name = "SkillTreePanel/Title";
  title_->SetRect(kPad, 16, 700, 44);
  title_->fontSize = 32;
  title_->bold = true;
  title_->wrap = false;
  title_->verticalAlign = ui::VerticalAlign::Middle;
  title_->color = kTitleInk;

  money_ = Add<ui::Label>();
  money_->name = "SkillTreePanel/Money";
  money_->anchorMin = money_->anchorMax = money_->pivot = {1, 0};
  // Ends 86 units from the right edge, clear of the close button, which covers 8 to 52 units from
  // that edge.
  money_->anchoredPosition = {-kPad - 56, 20};
  money_->sizeDelta = {520, 36};
  money_->fontSize = 23;
  money_->wrap = false;
  money_->align = platform::TextAlign::Right;
  money_->verticalAlign = ui::VerticalAlign::Middle;
  money_->color = kInk;

  auto* rule = Add<ui::Image>();
  rule->anchorMin = {0, 0};
  rule->anchorMax = {1, 0};
  rule->pivot = {0, 0};
  rule->anchoredPosition = {kPad, 66};
  rule->sizeDelta = {-2 * kPad, 2};
  rule->color = {0.55f, 0.36f, 0.2f, 0.6f};
  rule->raycastTarget = false;

  treeArea_ = Add<ui::Widget>();
  treeArea_->name = "SkillTreePanel/Tree";
  treeArea_->raycastTarget = false;
  treeArea_->Stretch(kPad, kHeader, kPad, kFooter);
  tree_ = treeArea_->Add<ui::Widget>();
  tree_->raycastTarget = false;
  // Centred anchors and pivot keep the tree in the middle of its area when FitTree scales it down.
  tree_->anchorMin = tree_->anchorMax = tree_->pivot = {0.5f, 0.5f};

  // The stage band across the top of the tree: one plaque per stage.
  const char* stageNames[3] = {"发展", "崛起", "繁荣"};
  // Pointers to the members, so that the loop can fill them. The order is that of the stage values
  // FitTree uses as indices.
  ui::Widget** anchors[3] = {&firstPosition, &secondPosition, &thirdPosition};
  for (int i = 0; i < 3; ++i) {
    ui::Widget* a = tree_->Add<ui::Widget>();
    a->name = std::string("SkillTreePanel/Stage/") + stageNames[i];
    a->raycastTarget = false;
    // Measured from the tree's top left corner; FitTree sets the position itself.
    a->anchorMin = a->anchorMax = {0, 0};
    a->pivot = {0.5f, 0.5f};
    a->sizeDelta = {170, 40};
    auto* plaque = a->Add<ui::Image>("images/ui/button_normal");
    plaque->Stretch();
    plaque->sliceBorder = 16;
    plaque->sliceScale = 0.75f;
    plaque->missingColor = ui::theme::kLacquer;
    plaque->raycastTarget = false;
    stageLabels_[i] = a->Add<ui::Label>(std::string("<b>") + stageNames[i] + "</b>");
    stageLabels_[i]->Stretch();
    stageLabels_[i]->align = platform::TextAlign::Center;
    stageLabels_[i]->verticalAlign = ui::VerticalAlign::Middle;
    stageLabels_[i]->wrap = false;
    stageLabels_[i]->fontSize = 21;
    stageLabels_[i]->shadow = true;
    stageLabels_[i]->color = ui::theme::kText;
    *anchors[i] = a;
  }

  // Added before the nodes' parent so that the lines lie beneath the nodes.
  connectionLineParent = tree_->Add<ui::Widget>();
  connectionLineParent->name = "SkillTreePanel/Lines";
  connectionLineParent->raycastTarget = false;
  // Both parents have no size: they serve as origins, and FitTree shifts them by the same offset
  // to keep lines and nodes aligned.
  connectionLineParent->SetRect(0, 0, 0, 0);
  nodeParent = tree_->Add<ui::Widget>();
  nodeParent->name = "SkillTreePanel/Nodes";
  nodeParent->raycastTarget = false;
  nodeParent->SetRect(0, 0, 0, 0);

  // The marker beside the reached stage: a star and "当前阶段" in the player's colour.
  currentDevelopmentStageText = firstPosition->Add<ui::Widget>();
  currentDevelopmentStageText->name = "SkillTreePanel/StageMarker";
  currentDevelopmentStageText->raycastTarget = false;
  currentDevelopmentStageText->anchorMin = currentDevelopmentStageText->anchorMax = {0.5f, 0.5f};
  // The pivot is the bottom middle, so the marker's position says where its lower edge stands.
  currentDevelopmentStageText->pivot = {0.5f, 1};
  currentDevelopmentStageText->sizeDelta = {150, 30};
  auto* star = currentDevelopmentStageText->Add<ui::Image>("images/ui/stage_marker");
  star->name = "SkillTreePanel/StageMarker/Star";
  star->SetRect(0, 1, 28, 28);
  star->raycastTarget = false;
  auto* markerText = currentDevelopmentStageText->Add<ui::Label>("<b>当前阶段</b>");
  markerText->name = "SkillTreePanel/StageMarker/Text";
  markerText->SetRect(32, 0, 118, 30);
  markerText->fontSize = 19;
  markerText->wrap = false;
  markerText->verticalAlign = ui::VerticalAlign::Middle;
  markerText->shadow = true;

  auto* legend = Add<ui::Label>(
      "点击可购买的节点即可解锁  ·  <color=#B07A2A>金色光边</color>：现在可以购买  ·  亮线：前置技能已解锁");
  legend->anchorMin = {0, 1};
  legend->anchorMax = {1, 1};
  legend->pivot = {0, 1};
  legend->anchoredPosition = {kPad, -18};
  // The extra 170 leaves room for the lower close button: the legend ends 200 units from the right
  // edge, and the button begins at 170.
  legend->sizeDelta = {-2 * kPad - 170, 32};
  legend->fontSize = 18;
  legend->wrap = false;
  legend->verticalAlign = ui::VerticalAlign::Middle;
  legend->color = kInk;

  closeButton = Add<ui::Button>();
  closeButton->name = "SkillTreePanel/Close";
  closeButton->picture = "images/ui/close_button";
  closeButton->outline = false;
  closeButton->anchorMin = closeButton->anchorMax = {1, 0};
  closeButton->pivot = {0.5f, 0.5f};
  closeButton->anchoredPosition = {-30, 30};
  closeButton->sizeDelta = {44, 44};
  closeButton->tooltip = "关闭";
  closeButton->AddListener([this] { OnCloseButtonClick(); });

  closeButton2 = Add<ui::Button>("关闭", 22);
  closeButton2->name = "SkillTreePanel/Close2";
  closeButton2->picture = "images/ui/button_normal";
  closeButton2->hoverPicture = "images/ui/button_hover";
  closeButton2->pressedPicture = "images/ui/button_pressed";
  closeButton2->outline = false;
  closeButton2->anchorMin = closeButton2->anchorMax = closeButton2->pivot = {1, 1};
  closeButton2->anchoredPosition = {-kPad, -14};
  closeButton2->sizeDelta = {140, 42};
  closeButton2->AddListener([this] { OnCloseButtonClick(); });
}

SkillTreeUIPanel::~SkillTreeUIPanel() {
  // Pending tweens and delayed calls aimed at the panel hold its pointer, so they are cancelled
  // before it goes.
  Tweens().Kill(this);
}

// Spacing is subtracted for rows and the result negated, so y grows downwards. With the default
// values, grid place (1, 2) gives x = 300 and y = -(170 - 400) = 230, while (0, 0) gives (0,
// -170). Negative positions are fine, as FitTree shifts them.
Vec2 SkillTreeUIPanel::NodePosition(V2Int g) const {
  const float x = startPosition.x + nodeSpacing.x * float(g.x);
  const float y = startPosition.y - nodeSpacing.y * float(g.y);  // rows go downwards
  return {x, -y};
}

void SkillTreeUIPanel::Show(int playerID) {
  // Cancels the delayed Hide of a recent close; otherwise a panel reopened within 0.25 seconds
  // would vanish again.
  Tweens().Kill(this);
  if (ui::Canvas* c = GetCanvas()) {
    const Vec2 room = c->Size();
    // Takes 95% by 92% of the canvas, up to 1560 by 940: a 1280 by 720 canvas gives 1216 by 662.4.
    // This must precede GenerateSkillTree, because FitTree reads the size.
    sizeDelta = {std::min(1560.0f, room.x * 0.95f), std::min(940.0f, room.y * 0.92f)};
  }
  GenerateSkillTree();
  UpdateCurrentDevelopmentStageText();
  active = true;
  SetAsLastSibling();
  // Scale and position return to their resting values before the animation is created on the
  // panel.
  scale = {1, 1};
  anchoredPosition = {0, 0};
  panelPullAnimation = std::make_unique<PanelPullAnimation>(this);
  panelPullAnimation->PopupShowAnimation();
  (void)playerID;
}

// Only hides: the nodes stay in place until the next rebuild.
void SkillTreeUIPanel::Hide() { active = false; }

void SkillTreeUIPanel::UpdatePanel(int) {
  GenerateSkillTree();
  UpdateCurrentDevelopmentStageText();
}

void SkillTreeUIPanel::OnCloseButtonClick() {
  SoundPlayer::Play(AudioPathConst::SFX_Button_1);
  if (panelPullAnimation) panelPullAnimation->PopupHideAnimation();
  // Hiding waits 0.25 seconds to leave time for the closing animation. The target lets Show and
  // the destructor cancel the call, and the link ties it to the panel's life.
  auto t = Tweens().DelayedCall(0.25f, [this] { Hide(); });
  t->SetTarget(this).SetLink(AliveToken());
}

// The parents own the widgets, while nodes_ and lines_ hold plain pointers to them, so all four
// must be emptied together.
void SkillTreeUIPanel::ClearSkillTree() {
  nodeParent->ClearChildren();
  connectionLineParent->ClearChildren();
  nodes_.clear();
  lines_.clear();
}

SkillNodeView* SkillTreeUIPanel::CreateSkillNodeUI(const SkillNodeData& node) {
  auto* view = nodeParent->Add<SkillNodeView>(*this);
  view->anchorMin = view->anchorMax = {0, 0};
  view->pivot = {0.5f, 0.5f};
  view->sizeDelta = nodeSize;
  view->anchoredPosition = NodePosition(node.nodePosition);
  view->nodeLogic = std::make_unique<SkillNodeLogic>();
  // The panel's colours replace the logic's defaults; RefreshState picks between them for the
  // lines.
  view->nodeLogic->unlockedColor = unlockedColor;
  view->nodeLogic->lockedColor = lockedColor;
  // The view is bound first, so that the logic's Initialize on the next line finds it and has it
  // fill in the texts. The logic keeps the address of the node, which must therefore outlive this
  // view.
  view->Initialize(*view->nodeLogic);
  view->nodeLogic->Initialize(&node, playerID_, &rules_.GetMatch());
  nodes_[node.nodeID] = view;
  return view;
}

void SkillTreeUIPanel::CreateConnectionLine(int fromNodeID, int toNodeID) {
  // Both ids must be in nodes_, since at() throws otherwise; CreateConnectionLines checks this
  // before the call.
  SkillNodeView* from = nodes_.at(fromNodeID);
  SkillNodeView* to = nodes_.at(toNodeID);
  auto* line = connectionLineParent->Add<ConnectionLineView>();
  line->name = "SkillLine/" + std::to_string(fromNodeID) + "-" + std::to_string(toNodeID);
  line->fromNodeID = fromNodeID;
  line->toNodeID = toNodeID;
  // Registers the line with the child's logic. RefreshState recolours only registered lines, and
  // UpdateSkillTree copies the colour back to the widget.
  to->nodeLogic->connectionLines[fromNodeID] = ConnectionLine{line->lockedColor};
  line->ConnectNodes(from->anchoredPosition, to->anchoredPosition);
  lines_.push_back(line);
}

// Needs all nodes to exist already, because a parent may come later in the list than its child.
void SkillTreeUIPanel::CreateConnectionLines() {
  const LeaderSkillSO* tree = rules_.SkillTree(playerID_);
  if (!tree) return;
  for (const SkillNodeData& node : tree->skillNodes)
    for (int parent : node.unlockConditions)
      // A condition naming a node the tree lacks draws nothing.
      if (nodes_.count(parent) && nodes_.count(node.nodeID)) CreateConnectionLine(parent, node.nodeID);
}

void SkillTreeUIPanel::FitTree() {
  // The tree's box in its own units, the stage band above it.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& [id, v] : nodes_) {
    // The box is taken over the nodes' middles; half a node is added on each side below.
    x0 = std::min(x0, v->anchoredPosition.x), x1 = std::max(x1, v->anchoredPosition.x);
    y0 = std::min(y0, v->anchoredPosition.y), y1 = std::max(y1, v->anchoredPosition.y);
  }
  // With no nodes the starting bounds are still inverted and would give a nonsensical size; zeros
  // give a box of 268 by 222.
  if (nodes_.empty()) x0 = y0 = x1 = y1 = 0;
  // Moves the leftmost and topmost middles to a fixed place inside the box. For nodes at (0, -170)
  // and (600, 30) the offset is (134, 312), which puts the first at (134, 142); the size is 868 by
  // 422.
  const Vec2 offset{-x0 + nodeSize.x / 2 + kTreePad, -y0 + nodeSize.y / 2 + kTreePad + kStageBand};
  const Vec2 size{x1 - x0 + nodeSize.x + 2 * kTreePad, y1 - y0 + nodeSize.y + 2 * kTreePad + kStageBand};
  for (ui::Widget* w : {nodeParent, connectionLineParent}) w->anchoredPosition = offset;
  tree_->sizeDelta = size;
  const Vec2 room{sizeDelta.x - 2 * kPad, sizeDelta.y - kHeader - kFooter};
  // Takes the tighter of the two ratios and never enlarges: a tree 2000 wide in a room of 1500
  // gets 0.75 at most, a small one stays at 1.
  const float k = std::min({1.0f, room.x / size.x, room.y / size.y});
  tree_->scale = {k, k};
  // The stage plaques stand over the middle of their stage's nodes.
  float sum[3] = {0, 0, 0};
  int count[3] = {0, 0, 0};
  if (const LeaderSkillSO* tree = rules_.SkillTree(playerID_))
    for (const SkillNodeData& n : tree->skillNodes) {
      // Stages past the third count towards the third plaque, so the index stays within the
      // arrays.
      const int s = std::min(2, std::max(0, int(n.countryStageType)));
      sum[s] += NodePosition(n.nodePosition).x;
      ++count[s];
    }
  ui::Widget* anchors[3] = {firstPosition, secondPosition, thirdPosition};
  for (int i = 0; i < 3; ++i) {
    // A stage without nodes gets the middle of its third of the width: for x from 0 to 600 these
    // are 100, 300 and 500. Otherwise it is the average, so nodes at 0 and 300 give 150.
    const float x = count[i] ? sum[i] / float(count[i]) : x0 + (x1 - x0) * (float(i) + 0.5f) / 3;
    // The plaque's middle lies at 50, so it ends at 70, just above the top row of nodes, which
    // starts at 76.
    anchors[i]->anchoredPosition = {offset.x + x, kTreePad + 36};
  }
}

void SkillTreeUIPanel::GenerateSkillTree() {
  ClearSkillTree();
  // Read again at each rebuild, before anything below uses it, since the turn may have passed to
  // another player.
  playerID_ = rules_.SkillTreePlayerID();
  const LeaderSkillSO* tree = rules_.SkillTree(playerID_);
  if (tree)
    for (const SkillNodeData& node : tree->skillNodes) CreateSkillNodeUI(node);
  CreateConnectionLines();
  FitTree();
  // Comes last: it colours the lines and sets the states of the nodes made above.
  UpdateSkillTree();
}

// Refreshes without rebuilding, so the widgets and their positions stay. The nodes go first,
// because the lines take their colours from the nodes' logic.
void SkillTreeUIPanel::UpdateSkillTree() {
  const LeaderSkillSO* tree = rules_.SkillTree(playerID_);
  if (tree)
    for (const SkillNodeData& node : tree->skillNodes) {
      auto it = nodes_.find(node.nodeID);
      if (it == nodes_.end()) continue;
      it->second->nodeLogic->RefreshState();
      it->second->UpdateVisualState();
    }
  for (ConnectionLineView* line : lines_) {
    auto it = nodes_.find(line->toNodeID);
    if (it == nodes_.end()) continue;
    auto c = it->second->nodeLogic->connectionLines.find(line->fromNodeID);
    if (c != it->second->nodeLogic->connectionLines.end()) line->color = c->second.color;
  }
  UpdateHeader();
  Invalidate();
}

void SkillTreeUIPanel::UpdateHeader() {
  const PlayerBoard* b = rules_.Board(playerID_);
  const std::string leader = b && b->leaderBaseDataSO ? b->leaderBaseDataSO->leaderName : "";
  title_->text = leader + "的技能树";
  // The money and stage put on show are remembered, and Update compares the board against them.
  // Without a board the stage counts as 0.
  shownMoney_ = rules_.Money(playerID_);
  shownStage_ = b ? int(b->countryStageType()) : 0;
  money_->text = "当前阶段：<b>" + (b ? EnumName(b->countryStageType()) : std::string()) +
                 "</b>　　金钱：" + ResourceIcon(2) + "<b>" + std::to_string(shownMoney_) + "</b>";
}

void SkillTreeUIPanel::UpdateCurrentDevelopmentStageText() {
  const PlayerBoard* b = rules_.Board(playerID_);
  const CountryStageType stage = b ? b->countryStageType() : CountryStageType::发展;
  ui::Widget* anchor = stage == CountryStageType::崛起   ? secondPosition
                       : stage == CountryStageType::发展 ? firstPosition
                                                          : thirdPosition;
  markerAnchor_ = anchor == firstPosition ? 1 : anchor == secondPosition ? 2 : 3;
  // The marker changes parent only when the stage calls for another anchor. Ownership passes
  // through the unique_ptr from the old parent to the new one, so the widget and the pointer to it
  // stay valid.
  if (currentDevelopmentStageText->Parent() != anchor) {
    std::unique_ptr<ui::Widget> marker =
        currentDevelopmentStageText->Parent()->DetachChild(currentDevelopmentStageText);
    anchor->AddChild(std::move(marker));
  }
  // 23 units above the middle of the stage's plaque.
  currentDevelopmentStageText->anchoredPosition = {0, -23};
  const RGBA color = b ? b->color : RGBA{};
  for (const auto& child : currentDevelopmentStageText->Children()) {
    if (auto* label = dynamic_cast<ui::Label*>(child.get())) label->color = color;
    if (auto* image = dynamic_cast<ui::Image*>(child.get())) image->color = color;
  }
  Invalidate();
}

// Takes the same path as a click, with the same turn check and sounds; an id not in the tree does
// nothing.
void SkillTreeUIPanel::UnlockSkillNode(int nodeID) {
  auto it = nodes_.find(nodeID);
  if (it != nodes_.end()) OnNodeClick(*it->second);
}

void SkillTreeUIPanel::OnNodeClick(SkillNodeView& view) {
  if (!view.nodeLogic || !view.nodeLogic->nodeData) return;
  if (!rules_.IsOwnTurn(playerID_)) {
    // A computer player's tree is shown during its turn; the person cannot buy from it.
    Log::Info("现在不是你的回合，不能解锁技能");
    SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
    return;
  }
  // The node is judged on the board as it stands now, not as the panel last drew it; the rules
  // write the purchase's line, or why the node cannot be bought.
  const bool bought = bool(rules_.UnlockSkill(playerID_, view.nodeLogic->nodeData->nodeID));
  // Refreshes the whole tree, not just this node: a purchase can meet the conditions of other
  // nodes, or leave too little money for them.
  UpdateSkillTree();
  SoundPlayer::Play(bought ? AudioPathConst::SFX_Buff_Addition : AudioPathConst::SFX_Cancel_Select);
}

std::vector<SkillTreeUIPanel::NodeState> SkillTreeUIPanel::States() const {
  std::vector<NodeState> out;
  // The map keeps its keys sorted, so the states come out by ascending node id; a view without
  // logic reports false for both flags.
  for (auto& [id, v] : nodes_)
    out.push_back({id, v->nodeLogic && v->nodeLogic->IsUnlocked(), v->nodeLogic && v->nodeLogic->CanUnlock()});
  return out;
}

void SkillTreeUIPanel::Update(ui::UpdateContext&) {
  if (!active) return;
  // Money or stage changed while the panel is open (a card bought, influence won): redraw.
  const PlayerBoard* b = rules_.Board(playerID_);
  // Another player's turn needs another tree, so everything is rebuilt and the comparison below is
  // skipped for this frame.
  if (rules_.SkillTreePlayerID() != playerID_) {
    UpdatePanel(playerID_);
    return;
  }
  // The same player's tree keeps its shape, so a refresh is enough; the marker is updated as well
  // because the stage may have moved.
  if (b && (b->moneyNum != shownMoney_ || int(b->countryStageType()) != shownStage_)) {
    UpdateSkillTree();
    UpdateCurrentDevelopmentStageText();
  }
}

}  // namespace tx::client
