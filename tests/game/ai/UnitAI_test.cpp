#include "game/ai/UnitAI.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AITestMatch.h"
#include "game/tool/辅助算法/AStarFindPath.h"

namespace tx {

using testing::AITestMatch;
using State = UnitAI::UnitAIState;

namespace {

std::vector<std::string> UnitLines(const LogCapture& log, const std::string& owner, const std::string& unit) {
  std::vector<std::string> out;
  for (const auto& e : log.entries) {
    for (const char* colour : {"white", "yellow"}) {
      const std::string head = std::string("<color=") + colour + ">[单位 " + owner + " - " + unit + "] ";
      if (e.text.rfind(head, 0) == 0) out.push_back(e.text.substr(head.size(), e.text.size() - head.size() - 8));
    }
  }
  return out;
}

}  // namespace

TEST(UnitAI, FirstActivationIdlesAndTheSettersLogAsTheyShould) {
  AITestMatch m(8, 8, {true});
  LogCapture log;
  Unit* u = m.Summon(0, m.infantry, {2, 2, 0});
  UnitAI* ai = AIOf(u);
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->unitAIState, State::待机);
  EXPECT_EQ(ai->targetV3Int, kUnsetCell);
  ai->SetTarget({0, 0, 0});  // the local target it already has: nothing
  ai->SetAttackTarget({5, 5, 0});
  ai->SetAttackTarget({5, 5, 0});  // the same city logs the switch again
  ai->SetTarget({4, 5, 0});
  ai->SetDefenseTarget({1, 1, 0});
  ai->SetTarget({1, 2, 0});
  ai->SetIdle();
  ai->SetIdle();  // already idle: nothing
  EXPECT_EQ(UnitLines(log, "凯撒", "步兵"), (std::vector<std::string>{
                                                 "切换状态：进攻 -> 待机",
                                                 "切换状态：待机 -> 进攻，目标城市 (5, 5, 0)",
                                                 "切换状态：进攻 -> 进攻，目标城市 (5, 5, 0)",
                                                 "设置进攻目标：从 (0, 0, 0) 改为 (4, 5, 0)",
                                                 "切换状态：进攻 -> 防御，目标城市 (1, 1, 0)",
                                                 "设置防御目标：从 (4, 5, 0) 改为 (1, 2, 0)",
                                                 "切换状态：防御 -> 待机",
                                             }));
  EXPECT_EQ(ai->localTargetPosition, V3Int(1, 2, 0));  // idling keeps the local target
  EXPECT_EQ(ai->targetV3Int, kUnsetCell);
}

TEST(UnitAI, AnIdleUnitStrikesAHostileNeighbourAndStaysPut) {
  AITestMatch m(10, 10, {true, true});
  Unit* u = m.Ready(0, m.infantry, {4, 4, 0});
  Unit* enemy = m.Summon(1, m.cavalry, {5, 4, 0});
  m.BlackBoard(0).enemyPlayers[1] = 6;
  int hp = enemy->currentHP;
  LogCapture log;
  AIOf(u)->ExecuteAIMovement();
  EXPECT_EQ(u->currentGridPos, V3Int(4, 4, 0));
  EXPECT_TRUE(u->isAttacked);
  EXPECT_LT(enemy->currentHP, hp);
  EXPECT_EQ(UnitLines(log, "凯撒", "步兵").back(), "攻击范围内的敌人 [骑兵] 在 (5, 4, 0)");
}

TEST(UnitAI, AnIdleUnitChasesAHostileUnitInReachAndStrikesOnArrival) {
  AITestMatch m(12, 12, {true, true});
  Unit* u = m.Ready(0, m.infantry, {2, 5, 0});
  Unit* enemy = m.Summon(1, m.cavalry, {5, 5, 0});  // three away: reachable with move 2, then strike
  m.BlackBoard(0).enemyPlayers[1] = 6;
  int hp = enemy->currentHP;
  LogCapture log;
  AIOf(u)->ExecuteAIMovement();
  auto lines = UnitLines(log, "凯撒", "步兵");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "发现仇恨目标 [骑兵] 在 (5, 5, 0)，开始追击"), lines.end());
  EXPECT_EQ(u->currentGridPos, V3Int(4, 5, 0));
  EXPECT_EQ(lines.back(), "攻击仇恨目标 [骑兵] 在 (5, 5, 0)");
  EXPECT_LT(enemy->currentHP, hp);
  // Without any enemy the idle unit does nothing at all.
  AITestMatch calm(12, 12, {true, true});
  Unit* v = calm.Ready(0, calm.infantry, {2, 5, 0});
  calm.Summon(1, calm.cavalry, {5, 5, 0});
  log.Clear();
  AIOf(v)->ExecuteAIMovement();
  EXPECT_EQ(v->currentGridPos, V3Int(2, 5, 0));
  // Its unit AI woke (and idled) when the unit was made: nothing more to say.
  EXPECT_TRUE(UnitLines(log, "凯撒", "步兵").empty());
}

TEST(UnitAI, ADefenderOnItsPostStaysThere) {
  AITestMatch m(12, 12, {true, true});
  m.Found(0, {5, 5, 0});
  Unit* u = m.Ready(0, m.infantry, {1, 1, 0});
  UnitAI* ai = AIOf(u);
  ai->SetDefenseTarget({5, 5, 0});
  ai->ExecuteAIMovement();  // walks towards the free cell beside the city
  V3Int post = ai->localTargetPosition;
  EXPECT_EQ(post, V3Int(4, 5, 0));
  for (int turn = 0; turn < 4 && u->currentGridPos != post; ++turn) {
    u->UpdateStatus();
    ai->ExecuteAIMovement();
  }
  ASSERT_EQ(u->currentGridPos, post);
  // Enemies attacking the city from beyond the defender's reach do not move it.
  m.Summon(1, m.infantry, {5, 9, 0});
  m.BlackBoard(0).enemyPlayers[1] = 6;
  LogCapture log;
  u->UpdateStatus();
  ai->ExecuteAIMovement();
  EXPECT_EQ(u->currentGridPos, post);
  EXPECT_TRUE(UnitLines(log, "凯撒", "步兵").empty());
}

TEST(UnitAI, AnAttackerBesideItsTargetCityMovesToAFreeSideAndStrikes) {
  AITestMatch m(12, 12, {true, true});
  City* city = m.Found(1, {6, 6, 0});
  Unit* u = m.Ready(0, m.infantry, {5, 6, 0});  // already beside the city
  UnitAI* ai = AIOf(u);
  ai->SetAttackTarget(city->currentV3Int);
  int hp = city->currentHP;
  LogCapture log;
  ai->ExecuteAIMovement();
  EXPECT_NE(u->currentGridPos, V3Int(5, 6, 0));
  EXPECT_EQ(AStarFindPath::HeuristicCost(u->currentGridPos, city->currentV3Int), 1.0f);
  EXPECT_LT(city->currentHP, hp);
  EXPECT_EQ(UnitLines(log, "凯撒", "步兵").back(), "攻击目标城市 (6, 6, 0)");
}

// The cells beyond the map's edge are no place to stand: an attacker walks to a free map cell
// beside a city on any edge or in a corner and strikes it from there, with the search shortcuts
// on and off.
TEST(UnitAI, ACityOnTheMapsEdgeIsApproachedAndStruck) {
  struct Case {
    const char* where;
    V3Int city;
  };
  const Case cases[] = {{"west edge", {0, 4, 0}},  {"east edge", {8, 4, 0}}, {"north edge", {4, 0, 0}},
                        {"south edge", {4, 8, 0}}, {"corner", {0, 0, 0}}};
  for (bool shortcuts : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.where) + (shortcuts ? ", shortcuts on" : ", shortcuts off"));
      AITestMatch m(9, 9, {true, true});
      m.M().CellIndex().searchShortcuts = shortcuts;
      City* city = m.Found(1, c.city);
      ASSERT_NE(city, nullptr);
      Unit* u = m.Ready(0, m.infantry, {5, 5, 0});
      UnitAI* ai = AIOf(u);
      ai->SetAttackTarget(c.city);
      const int hp = city->currentHP;
      LogCapture log;
      for (int turn = 0; turn < 8 && city->currentHP == hp; ++turn) {
        u->UpdateStatus();
        ai->ExecuteAIMovement();
        EXPECT_NE(m.Cell(ai->localTargetPosition), nullptr) << "approach cell " << ai->localTargetPosition.ToString();
      }
      EXPECT_LT(city->currentHP, hp);
      EXPECT_NE(m.Cell(u->currentGridPos), nullptr);
      EXPECT_EQ(AStarFindPath::HeuristicCost(u->currentGridPos, c.city), 1.0f);
      auto lines = UnitLines(log, "凯撒", "步兵");
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), "攻击目标城市 " + c.city.ToString());
    }
  }
}

TEST(UnitAI, AUnitNeverStrikesACityOfItsOwnPlayer) {
  AITestMatch m(12, 12, {true});
  City* own = m.Found(0, {6, 6, 0});
  Unit* u = m.Ready(0, m.infantry, {3, 6, 0});
  UnitAI* ai = AIOf(u);
  ai->SetAttackTarget(own->currentV3Int);  // e.g. a target city taken earlier in the turn
  int hp = own->currentHP;
  ai->ExecuteAIMovement();
  EXPECT_EQ(u->currentGridPos, V3Int(5, 6, 0));
  EXPECT_EQ(own->currentHP, hp);
  EXPECT_FALSE(u->isAttacked);
}

TEST(UnitAI, APioneerReachingItsSiteFoundsACity) {
  AITestMatch m(12, 12, {true});
  Unit* p = m.Summon(0, m.pioneer, {2, 2, 0});  // a pioneer acts even in the turn it appears
  UnitAI* ai = AIOf(p);
  ai->SetTarget({0, 0, 0});  // the "no site found" cell is a site like any other
  ai->SetTarget({3, 3, 0});
  LogCapture log;
  ai->ExecuteAIMovement();
  ASSERT_EQ(m.players[0]->cities.size(), 1u);
  EXPECT_EQ(m.players[0]->cities[0]->currentV3Int, V3Int(3, 3, 0));
  auto lines = UnitLines(log, "凯撒", "开拓者");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "计算新路径：从 (2, 2, 0) 到 (3, 3, 0)，路径长度 2");
  EXPECT_EQ(lines[1], "移动：从 (2, 2, 0) 到 (3, 3, 0) (目标 (3, 3, 0))");
  EXPECT_EQ(lines[2], "到达目标位置，开始建城");
  EXPECT_TRUE(m.players[0]->units.empty());
}

TEST(UnitAI, AnUnreachableTargetWarnsAndStays) {
  AITestMatch m(12, 12, {true, true});
  Unit* u = m.Ready(0, m.infantry, {2, 2, 0});
  UnitAI* ai = AIOf(u);
  // Walled in by the other player's units: no path leads out.
  for (V3Int c : {V3Int{3, 2, 0}, V3Int{1, 2, 0}, V3Int{2, 3, 0}, V3Int{2, 1, 0}}) m.Summon(1, m.infantry, c);
  ai->SetAttackTarget({9, 9, 0});
  ai->SetTarget({9, 8, 0});
  LogCapture log;
  ai->ExecuteAIMovement();
  EXPECT_EQ(u->currentGridPos, V3Int(2, 2, 0));
  bool warned = false;
  for (const auto& e : log.entries)
    warned |= e.level == LogLevel::Warning && e.text.find("无法找到到达目标") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace tx
