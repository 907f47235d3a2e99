// The skill tree: unlock conditions, stages and money, unlocking with its effects, the panel's
// purchase and the computer player's free unlock.
#include "game/manager/SkillTreeManager.h"

#include "../effect/CardsFixture.h"
#include "game/manager/ScoringManager.h"

namespace tx::testing {
namespace {

class SkillTree : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    LeaderSkillSO tree;
    tree.name = "测试技能树";
    auto node = [&](int id, const char* name, int point, std::vector<int> cond, CountryStageType stage,
                    const char* effects) {
      SkillNodeData n;
      n.nodeID = id;
      n.nodeName = name;
      n.nodePoint = point;
      n.unlockConditions = std::move(cond);
      n.countryStageType = stage;
      std::string why;
      EXPECT_TRUE(EffectFactory::Get().CreateList(Json::parse(effects), "t", name, n.skillEffects, &why)) << why;
      tree.skillNodes.push_back(std::move(n));
    };
    node(10, "根", 4, {}, CountryStageType::发展,
         R"([{"class": "OnceEf资源加成", "increaseNum": 3, "type": "金钱_国家", "isCity": false}])");
    node(11, "左", 2, {10}, CountryStageType::发展, "[]");
    node(12, "双亲", 2, {10, 11}, CountryStageType::发展, "[]");
    node(13, "繁荣", 1, {10}, CountryStageType::繁荣, "[]");
    DataManager* dm = DataManager::Instance();
    const LeaderSkillSO& t = dm->AddSkillTree(std::move(tree));
    for (const LeaderBaseDataSO* l : dm->leaderBaseDataSOs) const_cast<LeaderBaseDataSO*>(l)->leaderSkillSO = &t;
  }
  const SkillNodeData& Node(int id) { return *Skills()->FindNode(0, id); }
  SkillTreeManager* Skills() { return &M().Skills(); }
};

TEST_F(SkillTree, ConditionsStageAndMoneyAllMustHold) {
  StartMatch(2);
  PlayerBoard* b = Board(0);
  b->moneyNum = 4;
  EXPECT_TRUE(Skills()->CanUnlockSkill(Node(10), 0));  // money equal to the price
  b->moneyNum = 3;
  EXPECT_FALSE(Skills()->CanUnlockSkill(Node(10), 0));
  b->moneyNum = 50;
  b->unlockedSkillIDs = {10};
  EXPECT_TRUE(Skills()->CanUnlockSkill(Node(11), 0));
  EXPECT_FALSE(Skills()->CanUnlockSkill(Node(12), 0));  // one of two parents
  b->unlockedSkillIDs = {10, 11};
  EXPECT_TRUE(Skills()->CanUnlockSkill(Node(12), 0));
  // A prosperity node at rise: refused with money and parents there.
  M().Scoring().PlayerScore(0, 30, "测试", 1);
  ASSERT_EQ(b->countryStageType(), CountryStageType::崛起);
  EXPECT_FALSE(Skills()->CanUnlockSkill(Node(13), 0));
  M().Scoring().PlayerScore(0, 30, "测试", 1);
  EXPECT_TRUE(Skills()->CanUnlockSkill(Node(13), 0));
  // Already unlocked is not part of the test.
  EXPECT_TRUE(Skills()->CanUnlockSkill(Node(10), 0));
}

TEST_F(SkillTree, ThePanelChargesAfterTheEffectsAndRefusesWithItsLines) {
  StartMatch(2);
  PlayerBoard* b = Board(0);
  b->moneyNum = 4;
  LogCapture log;
  ASSERT_TRUE(Skills()->PurchaseSkillNode(10));
  EXPECT_TRUE(b->unlockedSkillIDs.count(10));
  EXPECT_EQ(b->moneyNum, 3);  // 4 - 4 + the node's own 3
  EXPECT_TRUE(log.Contains("解锁技能节点：根"));
  Skills()->PurchaseSkillNode(10);
  EXPECT_TRUE(log.Contains("技能节点已解锁，不可重复解锁。"));
  EXPECT_EQ(b->moneyNum, 3);
  Skills()->PurchaseSkillNode(12);
  EXPECT_TRUE(log.Contains("技能节点：双亲不可解锁"));
  EXPECT_FALSE(b->unlockedSkillIDs.count(12));
  // The operation's check says why before the panel's click: the same rules.
  PlayerOperations& ops = M().Operations();
  EXPECT_EQ(ops.CanUnlockSkill(0, 10).refusal, Refusal::AlreadyUnlocked);
  EXPECT_EQ(ops.CanUnlockSkill(0, 12).refusal, Refusal::Locked);
  EXPECT_EQ(ops.CanUnlockSkill(1, 11).refusal, Refusal::NotYourTurn);
  EXPECT_TRUE(ops.CanUnlockSkill(0, 11));
  EXPECT_TRUE(ops.UnlockSkill(0, 11));
  EXPECT_TRUE(b->unlockedSkillIDs.count(11));
}

TEST_F(SkillTree, AComputerPlayerUnlocksWithoutPaying) {
  StartMatch(2, {}, {false, true});
  PlayerBoard* b = Board(1);
  b->moneyNum = 4;
  Skills()->UnlockSkillNode(10, 1);
  EXPECT_TRUE(b->unlockedSkillIDs.count(10));
  EXPECT_EQ(b->moneyNum, 7);  // only what the node gave
  EXPECT_EQ(Skills()->UnlockableNodeIDs(1), (std::vector<int>{11}));
}

}  // namespace
}  // namespace tx::testing
