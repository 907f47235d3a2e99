/*
 * Runs the decision steps of a computer player's behaviour tree on small hand-built matches and
 * checks what they leave behind in the blackboard, the units, the cities and the decision log. The
 * tests put the board and the blackboard into a known state, call a step directly or run the whole
 * turn, and compare the result. Chances are forced with 0 or with values above 1; where a real
 * draw remains, the checks accept each possible outcome or repeat the step. Log texts are compared
 * word for word, so a changed message breaks tests here even when the decision stays the same.
 */
#include "game/ai/PlayerAIBehaviorTree.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/log.h"
#include "game/ai/AITestMatch.h"
#include "game/ai/NumberFormat.h"
#include "game/manager/EventManager.h"

namespace tx {

using testing::AITestMatch;
using MilStrategy = AIBlackBoard::AIMilStrategy;

namespace {

// The lines of one player's decision log, in order, without the colour tags and the name.
std::vector<std::string> Lines(const LogCapture& log, const std::string& leader) {
  std::vector<std::string> out;
  // Only white lines of this leader match. The red error lines have another head and are left out,
  // so a test for an error has to read the log entries itself. The 8 characters cut from the end
  // below are the closing colour tag.
  const std::string head = "<color=white>[AI " + leader + "] ";
  for (const auto& e : log.entries)
    if (e.text.rfind(head, 0) == 0) out.push_back(e.text.substr(head.size(), e.text.size() - head.size() - 8));
  return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// The AITestMatch constructor has already activated each tree, so the blackboard is read here
// without running a decision. The four buildings come from the match's aiConfig and keep its
// order.
TEST(PlayerAIBehaviorTree, FirstActivationPrimesTheBlackBoard) {
  AITestMatch m(8, 8, {true, false});
  const AIBlackBoard& bb = m.BlackBoard(0);
  EXPECT_FLOAT_EQ(bb.attackProbability, 0.2f);
  EXPECT_EQ(bb.currentMilStrategy, MilStrategy::待定);
  EXPECT_EQ(bb.attackPlayerID, -1);
  ASSERT_EQ(bb.AIBuildingDataSOs.size(), 4u);
  EXPECT_EQ(bb.AIBuildingDataSOs[0]->buildingName, "农田");
  EXPECT_EQ(m.Tree(0).playerBoard, m.players[0]);
}

TEST(PlayerAIBehaviorTree, BonusSummonsOfRoundsThreeAndFiveComeBeforeTheBlackBoardUpdate) {
  AITestMatch m(12, 12, {true, true});
  m.Found(0, {5, 5, 0});
  LogCapture log;
  m.turns->currentRound = 3;
  m.Tree(0).RunDecisions();
  // A lower bound, because later steps of the same run may add units too. The bonus unit has to be
  // the first in the list.
  ASSERT_GE(m.players[0]->units.size(), 1u);
  EXPECT_EQ(m.players[0]->units[0]->unitDataSO, m.cavalry);  // unit list position 2
  // The first free cell around the capital: ring 1 in its order starts with (4, 5).
  EXPECT_EQ(m.players[0]->units[0]->currentGridPos, V3Int(4, 5, 0));
  auto lines = Lines(log, "凯撒");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "========== 开始执行AI行为树 (第 3 回合) ==========");
  EXPECT_EQ(lines[1], "黑板更新：城市防御数据 0 -> 0，基础压力 0 -> 0");

  // The units of round 3 stay in the list, so the two of round 5 are found by their offset from
  // this count.
  size_t before = m.players[0]->units.size();
  m.turns->currentRound = 5;
  m.Tree(0).RunDecisions();
  ASSERT_GE(m.players[0]->units.size(), before + 2);
  EXPECT_EQ(m.players[0]->units[before]->unitDataSO, m.infantry);   // position 1
  EXPECT_EQ(m.players[0]->units[before + 1]->unitDataSO, m.archer);  // then position 3

  // Without a capital there is nothing to summon beside.
  m.turns->currentRound = 3;
  m.Tree(1).RunDecisions();
  EXPECT_TRUE(m.players[1]->units.empty());
}

// A miss raises the chance by bellicosity × 0.005 + 0.03, here 0.05 + 0.03 = 0.08; a success sets
// it to 0.15, whatever it was before.
TEST(PlayerAIBehaviorTree, AttackDecisionAdjustsItsChance) {
  AITestMatch m(6, 6, {true});
  LogCapture log;
  AIBlackBoard& bb = m.BlackBoard(0);
  bb.attackProbability = 0.0f;  // a draw is never below 0
  EXPECT_FALSE(m.Tree(0).判断是否进攻());
  EXPECT_FLOAT_EQ(bb.attackProbability, 10 * 0.005f + 0.03f);  // bellicosity 10
  bb.attackProbability = 0.2f;
  float after = 0.2f + 10 * 0.005f + 0.03f;
  EXPECT_EQ(NumberFormat::Percent(after, 1), "28.0%");
  bb.attackProbability = 1.5f;  // above 1: always succeeds
  EXPECT_TRUE(m.Tree(0).判断是否进攻());
  EXPECT_FLOAT_EQ(bb.attackProbability, 0.15f);
  // The failure line shows the old and the new chance, the success line only the chance drawn
  // against. That one is printed as it stands, 150.0%, without being cut to 100%.
  EXPECT_EQ(Lines(log, "凯撒"), (std::vector<std::string>{"进攻判定：失败 (概率 0.0%)，新概率 8.0%",
                                                            "进攻判定：成功 (概率 150.0%)"}));
}

TEST(PlayerAIBehaviorTree, WeightedChoiceFollowsTheRunningSum) {
  AITestMatch m(6, 6, {true, true, true, true});
  LogCapture log;
  // The index is the player ID. Players of weight 0 are left out of the log line and cannot be
  // chosen. The sum is 50: a draw of 29 still falls to player 1, a draw of 30 goes to player 3.
  const std::vector<int> weights = {0, 30, 0, 20};
  std::regex line("目标权重： \\[玩家1:30\\] \\[玩家3:20\\]，随机值 (\\d+)/50，选择玩家 (\\d)");
  int seen1 = 0, seen3 = 0;
  // The match seeds Random with a fixed value, and 200 rounds give both candidates ample room to
  // appear. The log is cleared in each round so that exactly one line is left to parse.
  for (int i = 0; i < 200; ++i) {
    log.Clear();
    int chosen = m.Tree(0).按权重概率选择目标(weights);
    auto lines = Lines(log, "凯撒");
    ASSERT_EQ(lines.size(), 1u);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, line)) << lines[0];
    int r = std::stoi(match[1]);
    EXPECT_EQ(chosen, r < 30 ? 1 : 3);
    EXPECT_EQ(std::stoi(match[2]), chosen);
    (chosen == 1 ? seen1 : seen3)++;
  }
  EXPECT_GT(seen1, 0);
  EXPECT_GT(seen3, 0);
  log.Clear();
  // Seat 0 is the chooser itself, so its 50 does not count. The sum is then 0 and the answer is -1
  // instead of a draw.
  EXPECT_EQ(m.Tree(0).按权重概率选择目标({50, 0, 0, 0}), -1);  // only the own weight
  EXPECT_EQ(Lines(log, "凯撒"), std::vector<std::string>{"目标权重：，无有效目标"});
}

// From the first rank to the last the bonus is 10, 7, 5 and 2. Player 3 has 30 influence, second
// to the 40 of player 1, and so gets 7.
TEST(PlayerAIBehaviorTree, InfluenceRankAddsPressure) {
  AITestMatch m(6, 6, {true, true, true, true});
  const int influence[] = {5, 40, 20, 30};  // rank: player 1, 3, 2, 0
  for (int i = 0; i < 4; ++i) m.players[size_t(i)]->scoreRecords.push_back(ScoreRecord(influence[i], "测试", 1, i));
  LogCapture log;
  const char* names[] = {"凯撒", "刘邦", "成吉思汗", "曹操"};
  const char* expected[] = {"  影响力排名 4/4，压力加成 2", "  影响力排名 1/4，压力加成 10",
                            "  影响力排名 3/4，压力加成 5", "  影响力排名 2/4，压力加成 7"};
  for (int i = 0; i < 4; ++i) {
    m.Tree(i).评估玩家的基础军事压力();
    EXPECT_TRUE(Has(Lines(log, names[i]), expected[i])) << i;
  }
  // 待定 adds no strategy bonus; bellicosity 10 adds 10; no unit advantage.
  EXPECT_EQ(m.BlackBoard(1).baseMilPressure, 10 + 0 + 10);
  EXPECT_TRUE(Has(Lines(log, "刘邦"), "  单位数量优势：平均差距 0.0，压力加成 0"));
}

TEST(PlayerAIBehaviorTree, UnitAdvantageAndStrategyBonus) {
  AITestMatch m(12, 12, {true, true, true});
  // Player 0 has four units, player 1 has one and player 2 none. A rival without units still
  // counts in the average gap.
  for (int i = 0; i < 4; ++i) m.Summon(0, m.infantry, {i, 0, 0});
  m.Summon(1, m.infantry, {0, 5, 0});
  m.BlackBoard(0).currentMilStrategy = MilStrategy::进攻;
  LogCapture log;
  m.Tree(0).评估玩家的基础军事压力();
  // gaps 3 and 4 → average 3.5; trunc(3.5 / 4 × 15) = 13.
  auto lines = Lines(log, "凯撒");
  EXPECT_TRUE(Has(lines, "  单位数量优势：平均差距 3.5，压力加成 13"));
  EXPECT_TRUE(Has(lines, "  当前军事策略加成：+20"));
  EXPECT_TRUE(Has(lines, "  领袖好战度加成：10"));
}

TEST(PlayerAIBehaviorTree, DefenceQuotasUnderUndecidedStrategy) {
  AITestMatch m(20, 12, {true, true});
  City* a = m.Found(0, {3, 3, 0});
  City* b = m.Found(0, {12, 3, 0});
  // Six units face pressures of 10 and 5, and the quotas of 4 and 2 match that ratio of two to
  // one. The cities get their quotas by falling pressure, but the units are sent out in another
  // order, starting with (3, 3).
  for (int i = 0; i < 6; ++i) m.Summon(0, m.infantry, {2 + 2 * i, 9, 0});
  AIBlackBoard& bb = m.BlackBoard(0);
  bb.cityDefenseData[a->currentV3Int].defensePressure = 5;
  bb.cityDefenseData[b->currentV3Int].defensePressure = 10;
  LogCapture log;
  m.Tree(0).防御目标分配();
  auto lines = Lines(log, "凯撒");
  const std::vector<std::string> expected = {
      "防御分配：总单位 6，预期防御需求 3",
      "  城市 (12, 3, 0)：压力 10，分配 4 单位 (剩余 2)",  // highest pressure first
      "  城市 (3, 3, 0)：压力 5，分配 2 单位 (剩余 0)",
      "  实际分配 1 个单位到城市 (3, 3, 0)",
      "  实际分配 1 个单位到城市 (12, 3, 0)",
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), expected);
  // The blackboard keeps the quota, not the number of units sent: the log above reports one unit
  // actually assigned to this city.
  EXPECT_EQ(bb.cityDefenseData[b->currentV3Int].assignedDefenseUnits, 4);
  EXPECT_EQ(bb.cityDefenseData[a->currentV3Int].assignedDefenseUnits, 2);
  // No attack target: the other combat units defend their nearest city.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("攻击目标已移除，单位") != std::string::npos; }),
            4);
  for (Unit* u : m.players[0]->units) EXPECT_EQ(u->unitAI->unitAIState, UnitAI::UnitAIState::防御);
}

TEST(PlayerAIBehaviorTree, OverwhelmingNeedSwitchesToAllOutDefence) {
  AITestMatch m(12, 12, {true, true});
  City* a = m.Found(0, {5, 5, 0});
  for (int i = 0; i < 5; ++i) m.Summon(0, m.infantry, {i, 11, 0});
  AIBlackBoard& bb = m.BlackBoard(0);
  // Only the blackboard entry matters here; no city stands at (9, 9). The target has to be there
  // so that its removal can be seen, which the log reports before the switch of strategy.
  bb.SetAttackTarget(1, {9, 9, 0});
  bb.currentMilStrategy = MilStrategy::进攻;
  bb.cityDefenseData[a->currentV3Int].defensePressure = 35;
  LogCapture log;
  m.Tree(0).防御目标分配();
  auto lines = Lines(log, "凯撒");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "移除攻击目标：玩家 1 的城市 (9, 9, 0)");
  EXPECT_EQ(lines[2], "防御需求过高 (7 > 2)，切换为全面防御");
  EXPECT_EQ(bb.currentMilStrategy, MilStrategy::全面防御);
  EXPECT_EQ(bb.attackPlayerID, -1);
}

// Each city looks only at its own nearest unit. If an earlier city has taken that unit, the later
// one does not fall back to the next nearest.
TEST(PlayerAIBehaviorTree, ACityWhoseNearestUnitWentElsewhereGetsNoDefender) {
  AITestMatch m(20, 12, {true, true});
  City* a = m.Found(0, {3, 3, 0});
  City* b = m.Found(0, {10, 3, 0});
  // In steps along the grid this unit is 8 from (3, 3) and 9 from (10, 3), while the other unit is
  // 24 and 17 away. The capital is served first and takes it.
  Unit* shared = m.Summon(0, m.infantry, {6, 8, 0});  // nearest to both cities
  m.Summon(0, m.infantry, {19, 11, 0});
  AIBlackBoard& bb = m.BlackBoard(0);
  bb.currentMilStrategy = MilStrategy::进攻;
  bb.SetAttackTarget(1, {18, 1, 0});
  bb.cityDefenseData[a->currentV3Int].defensePressure = 5;
  bb.cityDefenseData[b->currentV3Int].defensePressure = 5;
  LogCapture log;
  m.Tree(0).防御目标分配();
  auto lines = Lines(log, "凯撒");
  EXPECT_TRUE(Has(lines, "  首都 (3, 3, 0)：压力 5，分配 1 单位"));
  EXPECT_TRUE(Has(lines, "  城市 (10, 3, 0)：压力 5，分配 1 单位"));
  EXPECT_TRUE(Has(lines, "  实际分配 1 个单位到城市 (3, 3, 0)"));
  EXPECT_FALSE(Has(lines, "  实际分配 1 个单位到城市 (10, 3, 0)"));
  EXPECT_EQ(shared->unitAI->targetV3Int, a->currentV3Int);
}

TEST(PlayerAIBehaviorTree, BuildingsAnswerTheScarcestResource) {
  AITestMatch m(20, 12, {true, true});
  City* city = m.Found(0, {3, 3, 0});
  // The second city halves the money per city: 9 / 2 is cut to 4. It gets no production below, so
  // it cannot build and the total stays at one building.
  m.Found(0, {12, 3, 0});
  PlayerBoard* p = m.players[0];
  // 10 food over 4 workers and 1 free person, 9 money over 2 cities, 7 production.
  for (TerritoryData* t : city->territorys) t->people = 0;
  for (int i = 0; i < 4; ++i) city->territorys[size_t(i)]->people = 1;
  city->freePeopleNum = 1;
  // Food is shared among all people, working or free: 10 / (4 + 1) = 2. The farm then costs 4
  // money and 5 production, and the 2 production left do not pay for another building.
  city->foodNum = 10;
  city->productionNum = 7;
  p->moneyNum = 9;
  m.players[0]->cities[1]->productionNum = 0;
  LogCapture log;
  m.Tree(0).建造城市建筑();
  auto lines = Lines(log, "凯撒");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  城市 [凯撒城0] 资源状况：食物 2.00 | 金钱 4.00 | 生产力 7.00");
  EXPECT_EQ(lines[1], "    建造 农田，剩余资金 5，生产力 2");  // food is scarcest: 1/2.1
  EXPECT_EQ(lines[2], "  城市 [凯撒城0] 建造了 1 个建筑");
  EXPECT_EQ(lines.back(), "建筑建造：共建造 1 个建筑");
  EXPECT_EQ(p->moneyNum, 5);
  EXPECT_EQ(city->productionNum, 2);
}

TEST(PlayerAIBehaviorTree, ProductionCapFollowsThePressure) {
  struct Case { int pressure; int cap; };
  for (const Case& c : {Case{39, 1}, Case{80, 2}, Case{200, 4}, Case{0, 1}}) {
    // A fresh match for each case, so that units and money spent under one pressure do not affect
    // the next. Even a pressure of 0 leaves a cap of one unit.
    AITestMatch m(10, 10, {true});
    m.Found(0, {5, 5, 0});
    m.BlackBoard(0).baseMilPressure = c.pressure;
    LogCapture log;
    m.Tree(0).生产战斗单位();
    EXPECT_TRUE(Has(Lines(log, "凯撒"), "  城市 [凯撒城0] 最大生产数量 " + std::to_string(c.cap))) << c.pressure;
  }
}

TEST(PlayerAIBehaviorTree, WorkersGoToTheBestTerritoryFirstOfATie) {
  AITestMatch m(10, 10, {true});
  City* city = m.Found(0, {5, 5, 0});
  // All outputs equal: every territory ties, so the single free person goes to the first one.
  for (TerritoryData* t : city->territorys) {
    // Emptying each cell and capping it at one person makes them all equally free as well as
    // equally rich. Only the order of the list can then decide.
    t->people = 0;
    t->food = 1;
    t->money = 1;
    t->production = 1;
    t->peopleMax = 1;
  }
  city->freePeopleNum = 1;
  LogCapture log;
  m.Tree(0).城市工作人口分配();
  EXPECT_EQ(city->territorys[0]->people, 1);
  for (size_t i = 1; i < city->territorys.size(); ++i) EXPECT_EQ(city->territorys[i]->people, 0);
  EXPECT_TRUE(Has(Lines(log, "凯撒"), "  城市 [凯撒城0] 分配 1 人口到地块"));
}

// All cities of a player draw against one chance. A miss adds 5 points before the next city draws,
// and a success sets the chance back to 10%.
TEST(PlayerAIBehaviorTree, ExpansionMissesRaiseTheSharedChance) {
  AITestMatch m(20, 10, {true});
  m.Found(0, {3, 3, 0});
  m.Found(0, {12, 3, 0});
  AIBlackBoard& bb = m.BlackBoard(0);
  bb.autoExpandTerritoryProbability = 0.0f;  // the first city cannot succeed
  LogCapture log;
  m.Tree(0).自动开拓城市领土();
  auto lines = Lines(log, "凯撒");
  ASSERT_GE(lines.size(), 1u);
  EXPECT_EQ(lines[0], "  城市 [凯撒城0] 未开拓，概率 0.0% -> 5.0%");
  // The second city drew against the raised chance.
  ASSERT_GE(lines.size(), 2u);
  // A chance of 5% is a real draw, so both outcomes are accepted. A miss has to start from 5.0%,
  // which proves that the first city's rise was carried over.
  EXPECT_TRUE(lines[1] == "  城市 [凯撒城1] 未开拓，概率 5.0% -> 10.0%" || lines[1].rfind("  城市 [凯撒城1] 开拓领土 ", 0) == 0)
      << lines[1];
  bb.autoExpandTerritoryProbability = 2.0f;  // certain for the first city, then back to 10%
  size_t cells = m.players[0]->cities[0]->territorys.size();
  log.Clear();
  m.Tree(0).自动开拓城市领土();
  // The chance of 2.0 makes this certain, and one success adds exactly one cell.
  EXPECT_EQ(m.players[0]->cities[0]->territorys.size(), cells + 1);
  lines = Lines(log, "凯撒");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("  城市 [凯撒城0] 开拓领土 (", 0), 0u) << lines[0];
  EXPECT_TRUE(lines[1] == "  城市 [凯撒城1] 未开拓，概率 10.0% -> 15.0%" || lines[1].rfind("  城市 [凯撒城1] 开拓领土 ", 0) == 0)
      << lines[1];
}

TEST(PlayerAIBehaviorTree, SkillNodesUnlockByChanceWithoutPayment) {
  AITestMatch m(8, 8, {true});
  AIBlackBoard& bb = m.BlackBoard(0);
  PlayerBoard* p = m.players[0];
  p->moneyNum = 7;
  LogCapture log;
  bb.unlockNodeProbability = 0.0f;
  m.Tree(0).技能树加点();
  // Two of the four nodes are open: 12 waits for its parent 10, and 13 needs a later stage.
  EXPECT_EQ(Lines(log, "凯撒"), (std::vector<std::string>{"可解锁技能节点：2 个", "未解锁技能，概率 0.0% -> 5.0%"}));
  bb.unlockNodeProbability = 3.0f;
  log.Clear();
  m.Tree(0).技能树加点();
  auto lines = Lines(log, "凯撒");
  ASSERT_EQ(lines.size(), 2u);
  // Either open node may be drawn, so the pattern allows both. The money is checked afterwards
  // because the unlock must leave it at 7.
  std::regex unlocked("解锁技能节点：(屯田 \\(ID:10\\)|练兵 \\(ID:11\\))，概率 300.0% -> 重置为 10%");
  EXPECT_TRUE(std::regex_match(lines[1], unlocked)) << lines[1];
  EXPECT_EQ(p->unlockedSkillIDs.size(), 1u);
  EXPECT_EQ(p->moneyNum, 7);
  EXPECT_FLOAT_EQ(bb.unlockNodeProbability, 0.1f);
}

TEST(PlayerAIBehaviorTree, ChoosingATargetPicksTheWeakestCityAndSendsEveryUnit) {
  AITestMatch m(24, 12, {true, true});
  m.Found(1, {4, 4, 0});
  m.Found(1, {14, 4, 0});
  m.Summon(1, m.infantry, {4, 5, 0});  // the first city is guarded (a computer player's infantry: 96)
  // This unit stands six columns from (14, 4), outside the 9 × 9 square whose units count towards
  // a city's defence value. Closer by, it would raise the value of the city it is meant to attack,
  // and the expected 0 would no longer hold.
  Unit* mine = m.Summon(0, m.infantry, {20, 10, 0});
  LogCapture log;
  m.Tree(0).设置攻击目标(1);
  auto lines = Lines(log, "凯撒");
  EXPECT_TRUE(Has(lines, "  评估城市 (4, 4, 0)：防御值 96"));
  EXPECT_TRUE(Has(lines, "  评估城市 (14, 4, 0)：防御值 0"));
  EXPECT_TRUE(Has(lines, "最终选择：攻击玩家 1 的城市 (14, 4, 0) (防御值 0)"));
  EXPECT_EQ(m.BlackBoard(0).attackTargetCityV3Int, V3Int(14, 4, 0));
  EXPECT_EQ(mine->unitAI->unitAIState, UnitAI::UnitAIState::进攻);
  EXPECT_EQ(mine->unitAI->targetV3Int, V3Int(14, 4, 0));
  // Building a second match resets Runtime and SceneHub and clears the DataManager's assets, which
  // both matches share. The first match is therefore not used after this line.
  AITestMatch m2(8, 8, {true, true});
  log.Clear();
  m2.Tree(0).设置攻击目标(1);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, LogLevel::Error);
  EXPECT_EQ(log.entries[0].text, "<color=red>[AI 凯撒] 错误：玩家 1 没有可攻击的城市</color>");
}

// A player who lost the last city is out of the match: the choice of a target weighs the
// rivals still in it, even when the fallen one was a hated person and the weakest of all, and
// with nobody left there is no target at all.
TEST(PlayerAIBehaviorTree, AWipedOutPlayerIsNeverChosenAsTheTarget) {
  AITestMatch m(20, 8, {true, true, false});
  m.Found(0, {2, 4, 0});
  m.Found(1, {10, 4, 0});
  m.Found(2, {17, 4, 0});
  m.Summon(1, m.infantry, {10, 5, 0});
  m.Summon(2, m.infantry, {17, 5, 0});
  AIBlackBoard& bb = m.BlackBoard(0);
  bb.enemyPlayers[2] = 6;  // the fallen player struck first
  // Player 2 loses the only city and becomes inactive, although the infantry is never removed here
  // and the hostility entry was set before.
  m.M().Actions().TransferCity(0, {17, 4, 0});
  ASSERT_FALSE(m.players[2]->isActive);
  LogCapture log;
  // The target is drawn by weight, so a single decision could miss player 2 by luck. Each round
  // clears the target and restores the strategy, so that every decision starts from the same
  // state.
  for (int decision = 0; decision < 20; ++decision) {
    SCOPED_TRACE("decision " + std::to_string(decision));
    bb.RemoveAttackTarget();
    bb.currentMilStrategy = MilStrategy::进攻;
    log.Clear();
    m.Tree(0).进攻目标评估();
    EXPECT_EQ(bb.attackPlayerID, 1);
    EXPECT_EQ(bb.attackTargetCityV3Int, V3Int(10, 4, 0));
    auto lines = Lines(log, "凯撒");
    EXPECT_TRUE(Has(lines, "  玩家 1 权重加成：10 (军事力量排名 1)"));
    EXPECT_TRUE(Has(lines, "最终选择：攻击玩家 1 的城市 (10, 4, 0) (防御值 96)"));
    for (const std::string& line : lines) EXPECT_EQ(line.find("玩家 2 权重加成"), std::string::npos) << line;
    EXPECT_FALSE(log.Contains("没有可攻击的城市"));
  }
  // The last rival falls as well: nobody is left to attack.
  m.M().Actions().TransferCity(0, {10, 4, 0});
  ASSERT_FALSE(m.players[1]->isActive);
  bb.RemoveAttackTarget();
  log.Clear();
  // With no rival left the step returns without a target and does not report an error about
  // missing cities.
  m.Tree(0).进攻目标评估();
  EXPECT_EQ(bb.attackPlayerID, -1);
  EXPECT_EQ(Lines(log, "凯撒"), (std::vector<std::string>{"目标权重：，无有效目标", "未选择攻击目标，保持当前策略"}));
}

TEST(PlayerAIBehaviorTree, TurnRoutineWaitsTwoSecondsThenEndsTheTurn) {
  AITestMatch m(10, 10, {true, false});
  m.Found(0, {2, 2, 0});
  m.Found(1, {7, 7, 0});
  m.turns->currentTurnPlayerID = 0;
  // Starting the routine is enough to make the turn pending. The turn passes on only once the
  // frames add up to two seconds: 1.9 is too early, 1.9 + 0.2 is enough.
  Routines().Start(&m, m.Tree(0).回合执行行为树根节点());
  EXPECT_TRUE(m.Tree(0).IsTurnPending());
  EXPECT_EQ(m.turns->currentTurnPlayerID, 0);
  Runtime::Get().Frame(1.9);
  EXPECT_EQ(m.turns->currentTurnPlayerID, 0);
  Runtime::Get().Frame(0.2);
  EXPECT_FALSE(m.Tree(0).IsTurnPending());
  EXPECT_EQ(m.turns->currentTurnPlayerID, 1);
}

}  // namespace tx

namespace tx {

// A unit killed while its comrades act (here by a lasting effect answering a kill) takes no
// step of its own afterwards: it neither strikes nor walks back onto the board.
TEST(PlayerAIBehaviorTree, AUnitKilledEarlierInTheUnitLoopTakesNoStep) {
  AITestMatch m(12, 12, {true, true});
  m.Found(0, {1, 1, 0});
  m.Found(1, {10, 10, 0});
  m.BlackBoard(0).enemyPlayers[1] = 6;
  // The striker is summoned first so that it acts before the doomed unit. The doomed unit stands
  // next to the bystander and could strike it if it still got a turn.
  Unit* striker = m.Ready(0, m.infantry, {5, 4, 0});
  Unit* doomed = m.Ready(0, m.infantry, {8, 8, 0});
  Unit* victim = m.Summon(1, m.infantry, {5, 5, 0});
  victim->currentHP = 1;
  Unit* bystander = m.Summon(1, m.infantry, {8, 9, 0});
  const int bystanderHP = bystander->currentHP;
  static const int token = 0;
  // The victim has 1 HP, so the striker's blow kills it and raises this event in the middle of the
  // unit loop. The listener holds references to locals, so it is removed by the same key and name
  // before they go out of scope.
  m.M().Hub().unitDestroyTargetUnitEffectEvent.AddListener(&token, "KillTheOther", [&](int) { doomed->UnitDie(); });
  m.Tree(0).单位级操作();
  m.M().Hub().unitDestroyTargetUnitEffectEvent.RemoveListener(&token, "KillTheOther");
  EXPECT_TRUE(victim->IsDead());
  EXPECT_TRUE(doomed->IsDead());
  EXPECT_EQ(bystander->currentHP, bystanderHP);
  EXPECT_FALSE(doomed->isAttacked);
  // No cell may still refer to the dead unit, which would happen if it moved after its death and
  // was entered on the map again.
  for (const auto& [cell, t] : m.M().Map().currentTerritoryDatas) EXPECT_NE(t->unit, doomed) << cell.ToString();
  (void)striker;
}

// An own unit standing on an enemy city (founded under it, or taken while it stood there) is
// never struck by its comrades: the city under it takes the blow.
TEST(PlayerAIBehaviorTree, AnAttackOnAnEnemyCityUnderAnOwnUnitStrikesTheCity) {
  AITestMatch m(12, 12, {true, true});
  m.Found(0, {1, 1, 0});
  City* city = m.Found(1, {5, 5, 0});
  ASSERT_NE(city, nullptr);
  // The striker is three steps from the city, with a move of 2 and a range of 1, so it has to walk
  // before it can strike. It is readied before the cavalry, so that the cavalry still stands on
  // the city at that moment.
  Unit* striker = m.Ready(0, m.infantry, {4, 3, 0});
  Unit* onCity = m.Ready(0, m.cavalry, {5, 5, 0});
  const int hp = onCity->currentHP;
  const int cityHP = city->currentHP;
  AIOf(striker)->SetAttackTarget({5, 5, 0});
  LogCapture log;
  m.Tree(0).单位级操作();
  EXPECT_TRUE(striker->isAttacked);
  EXPECT_FALSE(onCity->IsDead());
  EXPECT_EQ(onCity->currentHP, hp);
  // The test asks only for a loss, not for an amount, since the infantry's attack ranges from 4 to
  // 6.
  EXPECT_LT(city->currentHP, cityHP);
  EXPECT_FALSE(log.Contains("玩家0的步兵 攻击了 玩家0的 骑兵"));
  EXPECT_TRUE(log.Contains("玩家0的步兵 攻击了 玩家1的 刘邦城0"));
}

}  // namespace tx
