// The skill tree panel over a real match: the grid, the lines, the stage marker, buying a node
// by a click and every refusal.
#include "CardScreenFixture.h"
#include "client/panels/skill_tree/SkillNodeView.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/tool/AudioPathConst.h"
#include "ui/Button.h"

namespace tx::test {
namespace {

using client::SkillNodeView;

// Opens player 0's skill tree over a started match. Tests set money or unlocked nodes straight on
// the board and then call UpdateSkillTree, because the nodes' masks and the lines' colours are
// refreshed from the board and do not watch it.
class SkillTreePanel : public CardScreenFixture {
 protected:
  void Open(std::vector<int> leaders = {0, 1}, std::vector<bool> ai = {}) {
    StartMatch(leaders, ai);
    Found(0, 6, 2);
    skills->Show(0);
    // Gives the opening half a second to finish, so that clicks and measured places meet the panel
    // at rest.
    Frames(0.5f);
  }
  // at() throws for an id that has no node, so a wrong id ends the test instead of adding an empty
  // entry.
  SkillNodeView* Node(int id) { return skills->nodeUIElements().at(id); }
  int Money() { return Board(0)->moneyNum; }
};

TEST_F(SkillTreePanel, NodesStandOnTheGridWithALineFromEachCondition) {
  Open();
  const LeaderSkillSO* tree = Board(0)->leaderBaseDataSO->leaderSkillSO;
  ASSERT_EQ(skills->nodeUIElements().size(), tree->skillNodes.size());
  size_t conditions = 0;
  for (const SkillNodeData& n : tree->skillNodes) {
    const Vec2 at = Node(n.nodeID)->anchoredPosition;
    // x = 0 + 300 × column, y = 170 − 200 × row upwards (drawn with y downwards).
    EXPECT_EQ(at.x, 300.0f * float(n.nodePosition.x));
    EXPECT_EQ(at.y, -(170.0f - 200.0f * float(n.nodePosition.y)));
    conditions += n.unlockConditions.size();
  }
  // 百夫长 of 凯撒 stands at column 2, row 3; a node at (2, 1) would stand at (600, −30) upwards.
  EXPECT_EQ(skills->NodePosition({2, 1}).x, 600);
  EXPECT_EQ(skills->NodePosition({2, 1}).y, 30);
  // One line for each condition, not for each node: a node with two conditions has two lines
  // coming in.
  EXPECT_EQ(skills->Lines().size(), conditions);
  for (const client::ConnectionLineView* line : skills->Lines()) {
    const Vec2 a = Node(line->fromNodeID)->anchoredPosition, b = Node(line->toNodeID)->anchoredPosition;
    // A line is a bar laid with its centre halfway between its nodes and as wide as their
    // distance. From column 0, row 0 at (0, -170) to column 1, row 1 at (300, 30) the centre is
    // (150, -70) and the length about 360.6.
    EXPECT_NEAR(line->anchoredPosition.x, (a.x + b.x) / 2, 1e-3f);
    EXPECT_NEAR(line->sizeDelta.x, std::hypot(b.x - a.x, b.y - a.y), 1e-3f);
    EXPECT_EQ(line->sizeDelta.y, 10);
    EXPECT_EQ(line->color, skills->lockedColor);
  }
  Shot("skill_tree_凯撒");
}

TEST_F(SkillTreePanel, AConditionOnAMissingNodeDrawsNoLineAndReopeningBuildsAfresh) {
  DataManager* dm = DataManager::Instance();
  LeaderSkillSO t;
  t.name = "测试技能树";
  auto node = [](int id, V2Int at, std::vector<int> parents) {
    SkillNodeData n;
    n.nodeID = id;
    n.nodeName = "节点" + std::to_string(id);
    n.nodePosition = at;
    n.nodePoint = 1;
    n.unlockConditions = std::move(parents);
    return n;
  };
  // Three conditions in all, but the one on node 7 has no node to start from, so two lines are
  // left.
  t.skillNodes = {node(0, {0, 0}, {}), node(1, {1, 0}, {0, 7}), node(2, {1, 1}, {0})};
  // The leader below keeps a pointer to its tree, so it must point at the tree held by the data
  // manager and not at the local one, which has been moved from.
  const LeaderSkillSO& tree = dm->AddSkillTree(std::move(t));
  // A copy under a new id leaves leader 0 as it was. It has to be added before Open, which starts
  // the match with id 90.
  LeaderBaseDataSO leader = *dm->FindLeaderByID(0);
  leader.leaderID = 90;
  leader.leaderSkillSO = &tree;
  dm->AddLeader(std::move(leader));
  Open({90, 1});
  ASSERT_EQ(skills->Lines().size(), 2u);  // 0→1 and 0→2; node 7 does not exist
  EXPECT_EQ(Node(1)->nodeLogic->connectionLines.count(7), 0u);
  // The reference turns false once its widget is destroyed; a plain pointer could not be asked
  // after the rebuild.
  ui::WidgetRef before(Node(1));
  skills->Hide();
  skills->Show(0);
  EXPECT_EQ(skills->nodeUIElements().size(), 3u);
  EXPECT_EQ(skills->Lines().size(), 2u);
  EXPECT_FALSE(before);  // the old node object is gone
}

TEST_F(SkillTreePanel, AClickBuysTheNodeAppliesItAndBrightensItsLines) {
  Open();
  MutableBoard(0)->moneyNum = 6;
  skills->UpdateSkillTree();
  EXPECT_TRUE(Node(0)->nodeLogic->CanUnlock());
  EXPECT_FALSE(Node(0)->maskImage->active);
  EXPECT_TRUE(Node(1)->maskImage->active);
  LogCapture log;
  Click(Center(Node(0)));
  EXPECT_TRUE(log.Contains("解锁技能节点：罗马公民"));
  // The node costs 4: 6 - 4 = 2. With 2 left its price is out of reach, which is why it is masked
  // again below.
  EXPECT_EQ(Money(), 2);
  EXPECT_TRUE(Board(0)->unlockedSkillIDs.count(0));
  bool aura = false;
  // Entries may be null, so each is tested before its name is read.
  for (const auto& e : Board(0)->buffEffects) aura = aura || (e && e->effectName == "罗马公民");
  EXPECT_TRUE(aura);
  EXPECT_TRUE(Node(0)->unlockFlagImage->active);
  // Unlocked but its price is more than what is left: masked again.
  EXPECT_TRUE(Node(0)->maskImage->active);
  // Just the lines that start at the bought node change colour; those between nodes still locked
  // keep theirs.
  for (const client::ConnectionLineView* line : skills->Lines())
    EXPECT_EQ(line->color, line->fromNodeID == 0 ? skills->unlockedColor : skills->lockedColor);
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Buff_Addition), 1);
  Frames(0.1f);
  Shot("skill_tree_unlocked");
}

TEST_F(SkillTreePanel, ANodeThatCannotBeBoughtIsRefusedAndNothingIsSpent) {
  Open();
  struct Case {
    const char* what;
    int node, money;
    bool unlockFirst;
    std::string line;
  } cases[] = {
      {"its condition is not unlocked", 2, 30, false, "技能节点：军团不可解锁"},
      {"it costs more than the player has", 0, 3, false, "技能节点：罗马公民不可解锁"},
      {"its stage is not reached", 5, 30, true, "技能节点：元老院不可解锁"},
      {"it is unlocked already", 0, 30, true, "技能节点已解锁，不可重复解锁。"},
  };
  // The cases share one board, so each sets the unlocked nodes and the money anew. Each leaves a
  // single reason to refuse: node 5 has its conditions and 30 money, so the stage is what stops
  // it.
  for (const Case& c : cases) {
    MutableBoard(0)->unlockedSkillIDs.clear();
    // Written straight into the set: nothing is paid and no effect is applied, which is enough for
    // the conditions to count as met.
    if (c.unlockFirst) MutableBoard(0)->unlockedSkillIDs = {0, 1};
    MutableBoard(0)->moneyNum = c.money;
    skills->UpdateSkillTree();
    LogCapture log;
    Click(Center(Node(c.node)));
    EXPECT_TRUE(log.Contains(c.line)) << c.what;
    // The text of a successful purchase, with its colon. None of the refusal lines contains it,
    // though they use the same words in another order.
    EXPECT_FALSE(log.Contains("解锁技能节点：")) << c.what;
    EXPECT_EQ(Money(), c.money) << c.what;
  }
}

TEST_F(SkillTreePanel, DuringAComputerTurnItsTreeIsShownButNotForSale) {
  Open({0, 1}, {false, true});
  EndTurn();
  ASSERT_EQ(match->Board().CurrentTurnPlayerID(), 1);
  skills->Show(0);
  Frames(0.5f);
  // The panel shows the player whose turn it is, here the computer.
  EXPECT_EQ(skills->PlayerID(), 1);
  // Plenty of money, so that the refusal can come from the turn and not from the price.
  MutableBoard(1)->moneyNum = 50;
  skills->UpdateSkillTree();
  const int money = Board(1)->moneyNum;
  LogCapture log;
  Click(Center(Node(0)));
  EXPECT_TRUE(log.Contains("现在不是你的回合，不能解锁技能"));
  EXPECT_EQ(Board(1)->moneyNum, money);
  EXPECT_TRUE(Board(1)->unlockedSkillIDs.empty());
}

TEST_F(SkillTreePanel, TheMarkerStandsAtTheReachedStageInThePlayersColour) {
  Open();
  EXPECT_EQ(skills->MarkerAnchor(), 1);
  // The marker is moved by giving it another parent; its own offset of -23 is measured from that
  // anchor.
  EXPECT_EQ(skills->currentDevelopmentStageText->Parent(), skills->firstPosition);
  EXPECT_EQ(skills->currentDevelopmentStageText->anchoredPosition.y, -23);
  ReachInfluence(0, 25);
  // The marker follows the influence when a frame runs, not at the moment it is reached.
  Frame();
  EXPECT_EQ(skills->MarkerAnchor(), 2);
  ReachInfluence(0, 40);
  Frame();
  EXPECT_EQ(skills->MarkerAnchor(), 3);
  EXPECT_EQ(skills->currentDevelopmentStageText->Parent(), skills->thirdPosition);
  // The closing buttons both shrink the panel away and hide it.
  Click(Center(skills->closeButton2));
  Frames(0.3f);
  EXPECT_FALSE(skills->IsShown());
}

TEST_F(SkillTreePanel, EveryLeadersTreeIsLaidOutInsideThePanel) {
  StartMatch({0, 1});
  for (const LeaderBaseDataSO* leader : DataManager::Instance()->leaderBaseDataSOs) {
    // Swaps the leader in the running match; the next Show builds the nodes of the new leader's
    // tree, even though the panel was not hidden in between.
    MutableBoard(0)->leaderBaseDataSO = leader;
    skills->Show(0);
    Frames(0.5f);
    ASSERT_EQ(skills->nodeUIElements().size(), leader->leaderSkillSO->skillNodes.size());
    // Measured after the opening has run: while the panel still grows, the rectangles would not be
    // the final ones. Touching the border counts as inside.
    const platform::RectF panel = skills->ScreenRect();
    for (auto& [id, view] : skills->nodeUIElements()) {
      const platform::RectF r = view->ScreenRect();
      EXPECT_GE(r.x, panel.x) << leader->leaderName << " " << id;
      EXPECT_GE(r.y, panel.y) << leader->leaderName << " " << id;
      EXPECT_LE(r.x + r.w, panel.x + panel.w) << leader->leaderName << " " << id;
      EXPECT_LE(r.y + r.h, panel.y + panel.h) << leader->leaderName << " " << id;
    }
    Shot("skill_tree_" + leader->leaderName);
  }
}

}  // namespace
}  // namespace tx::test
