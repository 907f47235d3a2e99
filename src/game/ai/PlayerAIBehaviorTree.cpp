// The computer player's turn: root, strategic layer, and the skill, city and unit layers.
#include "game/ai/PlayerAIBehaviorTree.h"

#include <algorithm>
#include <ctime>
#include <cmath>
#include <string>

#include "core/random.h"
#include "game/ai/AIApproachPlanner.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPlayerData.h"
#include "game/ai/AISupMethods.h"
#include "game/ai/NumberFormat.h"
#include "game/ai/UnitAI.h"
#include "game/board/city/City.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/effect/Action放置单位.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/SkillTreeManager.h"
#include "game/manager/TurnManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/UnitDataSO.h"
#include "game/ai/AILogger.h"
#include "game/tool/辅助算法/GetTargetV3Int.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

namespace {

using MilStrategy = AIBlackBoard::AIMilStrategy;
using MacroStrategy = AIBlackBoard::AIMacroStrategy;

// The processor time of this thread: what the decisions cost, whatever else the machine runs.
double ThreadSeconds() {
  // A single reading is of no use by itself: BeginDecisions stores one and EndDecisions subtracts
  // it from a later one. Seconds and nanoseconds are joined, so 3 s and 500000000 ns give 3.5.
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The time since some fixed moment, never set back.
double WallSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }

std::string S(int v) { return std::to_string(v); }

// A player without a leader counts as bellicosity 0, the same as a leader whose value is 0.
int Bellicosity(const PlayerBoard* p) {
  return p && p->leaderBaseDataSO ? p->leaderBaseDataSO->bellicosity : 0;
}

const std::string& CityName(const City* city) {
  // The function returns a reference, so the fallback string must outlive the call; a local one
  // would leave the caller with a dangling reference.
  static const std::string unknown;
  return city && city->cityDataSO ? city->cityDataSO->cityName : unknown;
}

}  // namespace

void PlayerAIBehaviorTree::Log(const std::string& message) const {
  AILogger::LogAI(playerBoard, message, AILogger::LogLevel::Info);
}

int PlayerAIBehaviorTree::OwnID() const { return playerBoard ? playerBoard->playerID : -1; }

// Sets the starting probabilities and strategy once. Later calls return at once, which keeps
// probabilities that have grown during the match and stops the resident cards from being added a
// second time.
void PlayerAIBehaviorTree::Activate(PlayerBoard* player) {
  if (activated_) return;
  activated_ = true;
  playerBoard = player;
  blackboard->owner = player;
  blackboard->attackProbability = 0.2f;
  blackboard->currentMilStrategy = MilStrategy::待定;
  blackboard->unlockNodeProbability = 0.1f;
  blackboard->autoExpandTerritoryProbability = 0.1f;
  blackboard->attackPlayerID = -1;
  // The authored part of a computer player: the buildings it considers and its resident cards.
  AIPlayerData data = AIPlayerData::Loaded();
  blackboard->AIBuildingDataSOs = data.AIBuildingDataSOs;
  // The cards are appended to what the player already has, and a human player gets none.
  if (player && player->isAI)
    for (const CardDataSO* card : data.permanentCards) player->permanentCards.push_back(card);
}

// ---------------------------------------------------------------- turn root

Routine PlayerAIBehaviorTree::回合执行行为树根节点() {
  // Stays true through the decisions and the two-second pause, and is cleared just before the turn
  // is ended.
  turnPending_ = true;
  // Read before any decision runs, so that a turn ended during the decisions or the pause shows up
  // as a changed serial at the end.
  const long turn = match->Turns().turnSerial;
  if (match && match->Pacing() == ComputerTurnPacing::StepPerFrame)
    co_await RunDecisionsStepByStep();
  else
    RunDecisions();
  co_await WaitForSeconds(2);
  turnPending_ = false;
  // The routine ends its own turn only: a turn that was ended meanwhile (by a scripted end of
  // turn, say) is not ended a second time, which would end whoever plays now.
  if (match->Turns().turnSerial == turn) match->Operations().EndTurn(OwnID());
}

// Shared opening of both ways to run a turn. The clocks start first so the index rebuild is part
// of the measured cost, and the rebuild comes before any decision that searches the board.
void PlayerAIBehaviorTree::BeginDecisions() {
  decisionsStarted_ = WallSeconds();
  decisionsStartedOnThread_ = ThreadSeconds();
  match->CellIndex().Rebuild();
  int round = match->CurrentRound();
  AILogger::LogSeparator();
  Log("========== 开始执行AI行为树 (第 " + S(round) + " 回合) ==========");
  // Free reinforcements at fixed rounds: one unit in round 3 and two in round 5, the arguments
  // being positions in the unit data list. They are summoned before the blackboard is updated.
  if (round == 3) BonusSummon(2);
  if (round == 5) {
    BonusSummon(1);
    BonusSummon(3);
  }
  blackboard->BlackBoardUpdate();
}

void PlayerAIBehaviorTree::EndDecisions() {
  Log("========== AI行为树执行完毕 ==========");
  AILogger::LogSeparator();
  // When the turn runs step by step, this figure also contains the frames waited between the
  // steps.
  lastDecisionSeconds = WallSeconds() - decisionsStarted_;
  lastDecisionThreadSeconds = ThreadSeconds() - decisionsStartedOnThread_;
}

// Runs the whole turn within one call. The order matters: pressure is measured first, the macro
// strategy is drawn from it, targets and defenders follow, and the city and unit layers then act
// on those choices. RunDecisionsStepByStep keeps the same order, so a change to one sequence
// belongs in the other as well.
void PlayerAIBehaviorTree::RunDecisions() {
  if (!playerBoard) return;
  deciding_ = true;
  BeginDecisions();
  开拓者寻找最佳目标位置建城();
  战略态势评估();
  玩家宏策略规划();
  战略方针和具体的目标以及分配策略();
  技能树加点();
  城市级操作();
  单位级操作();
  EndDecisions();
  deciding_ = false;
}

// The same turn spread over frames. The strategic steps share one frame, while the unit layer is
// written out here instead of calling 单位级操作, because it has to yield after each unit.
Routine PlayerAIBehaviorTree::RunDecisionsStepByStep() {
  if (!playerBoard) co_return;
  deciding_ = true;
  BeginDecisions();
  co_await WaitForEndOfFrame();
  开拓者寻找最佳目标位置建城();
  co_await WaitForEndOfFrame();
  战略态势评估();
  玩家宏策略规划();
  战略方针和具体的目标以及分配策略();
  co_await WaitForEndOfFrame();
  技能树加点();
  co_await WaitForEndOfFrame();
  城市级操作();
  co_await WaitForEndOfFrame();
  // The unit layer, one unit a frame. A unit that has left the board since (its object is
  // freed at the end of the frame it died in) is not asked.
  std::vector<Unit*> units = playerBoard->units;
  Log("单位级操作：执行 " + S(int(units.size())) + " 个单位的 AI 移动");
  AIApproachPlanner* planner = match->CellIndex().Planner();
  if (planner) planner->Begin(*match, units);
  for (size_t i = 0; i < units.size(); ++i) {
    Unit* u = units[i];
    // Compares pointers without reading through them. A unit from the copied list may have been
    // freed in an earlier frame, so even asking it whether it is dead would touch released memory.
    if (std::find(playerBoard->units.begin(), playerBoard->units.end(), u) == playerBoard->units.end()) continue;
    // Before and After get the position in the copied list handed to Begin, not the position in
    // the live list, which shifts when units die.
    if (planner) planner->Before(i);
    if (UnitAI* ai = AIOf(u)) ai->ExecuteAIMovement();
    if (planner) planner->After(i);
    co_await WaitForEndOfFrame();
  }
  if (planner) planner->End();
  EndDecisions();
  deciding_ = false;
}

// Places one unit near the capital without charging money or production, unlike 生产战斗单位. Nothing
// happens without a capital, with an index outside the unit data, or with no free cell.
void PlayerAIBehaviorTree::BonusSummon(int unitListIndex) {
  City* capital = playerBoard->GetCapital();
  if (!capital) return;
  DataManager* data = DataManager::Instance();
  if (!data || unitListIndex < 0 || unitListIndex >= int(data->unitDataSOs.size())) return;
  V3Int cell = match->Map().GetCityFirstPlaceableTerritoryVector3Int(capital->currentV3Int);
  // The cell (0, 0, 0) is the answer for no placeable territory.
  if (cell == V3Int{0, 0, 0}) return;
  AISupMethods::AISummonUnit(*match, OwnID(), data->unitDataSOs[size_t(unitListIndex)], cell);
}

// ---------------------------------------------------------------- strategic layer

void PlayerAIBehaviorTree::战略态势评估() {
  // City pressures and base pressure are both renewed before the total is logged; 玩家宏策略规划 and
  // 生产战斗单位 later read that same total.
  Log("----- 战略态势评估开始 -----");
  计算玩家的每座城市的防御压力();
  评估玩家的基础军事压力();
  Log("评估结果：总军事压力 " + S(blackboard->totalMilThreatPressure()) + " (城市防御 " +
      S(blackboard->playerDefensePressure()) + " + 基础压力 " + S(blackboard->baseMilPressure) + ")");
  Log("----- 战略态势评估结束 -----");
}

void PlayerAIBehaviorTree::计算玩家的每座城市的防御压力() {
  const int own = OwnID();
  std::vector<City*> cities = playerBoard->cities;
  for (City* city : cities) {
    int foreign = 0;
    // Units of any other player within range 2 of the city count, whether or not that player is
    // listed as an enemy.
    for (const V3Int& cell : SquareGridMethod::GetSquareFilledNeighborsWithDiagonals(2, city->currentV3Int, true)) {
      Unit* u = match->UnitAt(cell);
      if (u && u->playerID != own) ++foreign;
    }
    // Five points per foreign unit. 防御目标分配 divides by 5 to get the head count back, so 3 units
    // give 15 here and a need of 3 there; the two factors must change together.
    int pressure = 5 * foreign;
    blackboard->cityDefenseData[city->currentV3Int].defensePressure = pressure;
    Log("  城市 [" + CityName(city) + "] 防御压力：" + S(pressure) + " (敌方单位 " + S(pressure / 5) + " 个)");
  }
}

void PlayerAIBehaviorTree::评估玩家的基础军事压力() {
  // Adds up to four parts to the base pressure: influence rank, lead in units, an aggressive or
  // fully defensive stance, and the leader's bellicosity.
  const int own = OwnID();
  const int n = match->PlayerCount();
  // Influence rank: the leader adds 10, the last trunc(10 / N).
  int k = 0;
  {
    std::vector<int> sorted = match->Players().influenceSort();
    auto it = std::find(sorted.begin(), sorted.end(), own);
    // A player absent from the ranking is treated as the leader.
    k = it == sorted.end() ? 0 : int(it - sorted.begin());
  }
  // With 4 players, second place has k = 1 and gets 3 / 4 * 10 = 7.5, cut to 7.
  int rankAdd = n > 0 ? int(float(n - k) / float(n) * 10.0f) : 0;
  blackboard->baseMilPressure += rankAdd;
  Log("  影响力排名 " + S(k + 1) + "/" + S(n) + "，压力加成 " + S(rankAdd));

  // Unit-count advantage over the others.
  int ownUnits = int(playerBoard->units.size());
  int counted = 0, gapSum = 0;
  for (int id = 0; id < n; ++id) {
    if (id == own) continue;
    PlayerBoard* other = match->Player(id);
    if (!other) continue;
    ++counted;
    int units = int(other->units.size());
    // Rivals with as many units or more add no gap but still count in the average, so they dilute
    // the advantage.
    if (units < ownUnits) gapSum += ownUnits - units;
  }
  if (counted > 0) {
    float averageGap = float(gapSum) / float(counted);
    // With 5 own units against rivals of 2 and 3, the gaps 3 and 2 average 2.5, and 2.5 / 5 * 15 =
    // 7.5 adds 7. The maximum with 1 prevents division by zero when the player has no units.
    int add = int(averageGap / float(std::max(ownUnits, 1)) * 15.0f);
    blackboard->baseMilPressure += add;
    Log("  单位数量优势：平均差距 " + NumberFormat::Fixed(averageGap, 1) + "，压力加成 " + S(add));
  }

  // Reads the strategy as it stands before this turn's 进攻目标评估 and 防御目标分配, which run later and may
  // change it.
  if (blackboard->currentMilStrategy == MilStrategy::进攻 ||
      blackboard->currentMilStrategy == MilStrategy::全面防御) {
    blackboard->baseMilPressure += 20;
    Log("  当前军事策略加成：+20");
  }

  int b = Bellicosity(playerBoard);
  // Bellicosity 0, which includes having no leader, adds 5 instead of nothing.
  blackboard->baseMilPressure += b != 0 ? b : 5;
  Log("  领袖好战度加成：" + S(b));
}

// Draws between military and development. Pressure and bellicosity raise the military chance, and
// wealth lowers it by at most a fifth. Pressure 75, bellicosity 10 and a wealth of 50 give 0.5 *
// 0.7 * 0.9 = 0.315.
void PlayerAIBehaviorTree::玩家宏策略规划() {
  // Pressure of 150 or more counts as full; the clamp keeps higher totals from pushing the ratio
  // past 1.
  float ratio = Clamp01(float(blackboard->totalMilThreatPressure()) / 150.0f);
  float factor = float(Bellicosity(playerBoard)) * 0.02f + 0.5f;
  int production = 0;
  for (City* city : playerBoard->cities) production += city->productionNum;
  float richness = Clamp01(float(playerBoard->moneyNum + production) / 100.0f);
  float probability = Clamp01(ratio * factor * (richness * -0.2f + 1.0f));
  MacroStrategy old = blackboard->currentMacroStrategy;
  float r = Random::Value();
  blackboard->currentMacroStrategy = r < probability ? MacroStrategy::军事 : MacroStrategy::发展;
  Log(std::string("宏策略规划：") + ToString(old) + " -> " + ToString(blackboard->currentMacroStrategy));
  Log("  决策因素：压力比 " + NumberFormat::Fixed(ratio, 2) + " | 好战因子 " + NumberFormat::Fixed(factor, 2) +
      " | 资源充裕度 " + NumberFormat::Fixed(richness, 2));
  Log("  军事概率 " + NumberFormat::Percent(probability, 1) + "，随机结果 " +
      ToString(blackboard->currentMacroStrategy));
}

// Attack comes first because the defence step depends on its result: it splits the units
// differently while attacking, and may itself cancel the attack when the cities need too many
// defenders.
void PlayerAIBehaviorTree::战略方针和具体的目标以及分配策略() {
  Log("----- 战略目标分配开始 -----");
  进攻目标评估();
  防御目标分配();
  Log("----- 战略目标分配结束 -----");
}

void PlayerAIBehaviorTree::进攻目标评估() {
  // The roll stands last in the condition on purpose: 判断是否进攻 draws a random number and changes the
  // attack probability, so it must not run while an attack is already under way.
  if (blackboard->attackPlayerID == -1 && blackboard->currentMilStrategy != MilStrategy::进攻 && 判断是否进攻()) {
    MilStrategy before = blackboard->currentMilStrategy;
    blackboard->currentMilStrategy = MilStrategy::进攻;
    Log(std::string("军事策略切换：") + ToString(before) + " -> 进攻");
  }
  if (blackboard->currentMilStrategy != MilStrategy::进攻) return;

  if (blackboard->attackPlayerID != -1) {
    Log("当前进攻目标：玩家 " + S(blackboard->attackPlayerID) + " 的城市 " +
        blackboard->attackTargetCityV3Int.ToString() + " (剩余 " + S(blackboard->attackCountDown) + " 回合)");
    // An attack in progress keeps its target. Units whose target is still unset, such as newly
    // made ones, are sent along, and units with a target are left alone.
    std::vector<Unit*> units = playerBoard->units;
    for (Unit* u : units)
      if (UnitAI* ai = AIOf(u); ai && ai->targetV3Int == kUnsetCell)
        ai->SetAttackTarget(blackboard->attackTargetCityV3Int);
    return;
  }

  const int own = OwnID();
  const int n = match->PlayerCount();
  // Indexed by player id. A player left at 0 can't be drawn.
  std::vector<int> weights(size_t(std::max(n, 0)), 0);
  // Rivals by military strength, weakest first; equal strengths keep their id order. A player
  // who has lost every city is out of the match and no rival any more: they get no weight.
  std::vector<std::pair<int, int>> rivals;  // (strength, id)
  for (int id = 0; id < n; ++id) {
    if (id == own) continue;
    PlayerBoard* p = match->Player(id);
    if (!p || !p->isActive) continue;
    int strength = 0;
    for (Unit* u : p->units) strength += AISupMethods::UnitValueEvaluation(u);
    rivals.emplace_back(strength, id);
  }
  // Stability is what keeps equal strengths in id order, as the rivals were added by ascending id.
  std::stable_sort(rivals.begin(), rivals.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const int c = int(rivals.size());
  for (int i = 0; i < c; ++i) {
    // The weakest rival gets the most: three rivals receive 30, 20 and 10. The two bonuses of 20
    // below can therefore outweigh the order of strength.
    int add = (c - i) * 10;
    weights[size_t(rivals[i].second)] += add;
    Log("  玩家 " + S(rivals[i].second) + " 权重加成：" + S(add) + " (军事力量排名 " + S(i + 1) + ")");
  }
  for (int id = 0; id < n; ++id) {
    if (id == own) continue;
    if (const PlayerBoard* p = match->Player(id); !p || !p->isActive) continue;
    if (blackboard->enemyPlayers.count(id)) {
      weights[size_t(id)] += 20;
      Log("  玩家 " + S(id) + " 权重加成：20 (敌对关系)");
    }
    if (PlayerBoard* p = match->Player(id); p && !p->isAI) {
      weights[size_t(id)] += 20;
      Log("  玩家 " + S(id) + " 权重加成：20 (人类玩家)");
    }
  }
  if (own >= 0 && own < n) weights[size_t(own)] = 0;
  int target = 按权重概率选择目标(weights);
  // The strategy remains 进攻 with no target player, a state in which this method goes straight to
  // choosing a target without rolling for an attack again.
  if (target == -1 || target == own)
    Log("未选择攻击目标，保持当前策略");
  else
    设置攻击目标(target);
}

// Each failed roll makes the next one likelier, so an attack comes sooner or later, and faster for
// a warlike leader.
bool PlayerAIBehaviorTree::判断是否进攻() {
  float r = Random::Value();
  float p = blackboard->attackProbability;
  if (r < p) {
    Log("进攻判定：成功 (概率 " + NumberFormat::Percent(p, 1) + ")");
    // A success drops the chance to 0.15, a little below the 0.2 the match starts with.
    blackboard->attackProbability = 0.15f;
    return true;
  }
  // With bellicosity 10, a failure at 0.2 raises the chance by 0.05 + 0.03 to 0.28.
  blackboard->attackProbability = p + float(Bellicosity(playerBoard)) * 0.005f + 0.03f;
  Log("进攻判定：失败 (概率 " + NumberFormat::Percent(p, 1) + ")，新概率 " +
      NumberFormat::Percent(blackboard->attackProbability, 1));
  return false;
}

// Weighted draw over the players with a positive weight, never the player itself. Returns -1 when
// there is no weight to draw from.
int PlayerAIBehaviorTree::按权重概率选择目标(const std::vector<int>& weights) {
  const int own = OwnID();
  std::string text = "目标权重：";
  int total = 0;
  for (int i = 0; i < int(weights.size()); ++i) {
    if (i == own || weights[size_t(i)] <= 0) continue;
    text += " [玩家" + S(i) + ":" + S(weights[size_t(i)]) + "]";
    total += weights[size_t(i)];
  }
  if (total <= 0) {
    Log(text + "，无有效目标");
    return -1;
  }
  // The draw lies in 0..total-1, and each player owns a stretch as long as its weight. With
  // weights 30, 20 and 10, a draw of 35 passes the first sum of 30 and falls under 50, choosing
  // the second.
  int r = Random::Range(0, total);
  int running = 0;
  for (int i = 0; i < int(weights.size()); ++i) {
    // Must skip the same entries as the loop that built the total, or the stretches would no
    // longer add up to it.
    if (i == own || weights[size_t(i)] <= 0) continue;
    running += weights[size_t(i)];
    if (r < running) {
      Log(text + "，随机值 " + S(r) + "/" + S(total) + "，选择玩家 " + S(i));
      return i;
    }
  }
  Log(text + "，未选中任何目标");
  return -1;
}

// Picks the target player's city with the lowest attack value, records it on the blackboard and
// redirects all own units to it.
void PlayerAIBehaviorTree::设置攻击目标(int targetPlayerID) {
  PlayerBoard* target = match->Player(targetPlayerID);
  const City* best = nullptr;
  int bestValue = 0;
  if (target) {
    std::vector<City*> cities = target->cities;
    for (City* city : cities) {
      int v = AISupMethods::CityAttackValueEvaluation(*match, city->currentV3Int);
      Log("  评估城市 " + city->currentV3Int.ToString() + "：防御值 " + S(v));
      // The strict comparison keeps the first city in the list on equal values.
      if (!best || v < bestValue) {
        best = city;
        bestValue = v;
      }
    }
  }
  // Covers a missing player as well as one without cities. The blackboard is left untouched, so no
  // half-set target remains.
  if (!best) {
    AILogger::LogAI(playerBoard, "错误：玩家 " + S(targetPlayerID) + " 没有可攻击的城市", AILogger::LogLevel::Error);
    return;
  }
  V3Int cell = best->currentV3Int;
  blackboard->SetAttackTarget(targetPlayerID, cell);
  Log("最终选择：攻击玩家 " + S(targetPlayerID) + " 的城市 " + cell.ToString() + " (防御值 " + S(bestValue) + ")");
  std::vector<Unit*> units = playerBoard->units;
  // Unlike the branch for an attack in progress, this overwrites targets the units already have.
  for (Unit* u : units)
    if (UnitAI* ai = AIOf(u)) ai->SetAttackTarget(cell);
}

// Works in three stages: a quota of defenders per city, one nearby unit sent to each city that has
// a quota, and, when no attack target exists, a defence target for the units left over.
void PlayerAIBehaviorTree::防御目标分配() {
  const int own = OwnID();
  std::vector<City*> cities = playerBoard->cities;
  std::vector<Unit*> units = playerBoard->units;
  if (cities.empty()) {
    Log("警告：玩家没有城市，跳过防御目标分配");
    // Pioneers keep their targets, since they may be on the way to found a city.
    for (Unit* u : units)
      if (!IsPioneerUnit(u))
        if (UnitAI* ai = AIOf(u)) ai->SetIdle();
    return;
  }
  auto& records = blackboard->cityDefenseData;
  const int unitCount = int(units.size());
  // Foreign units near all cities added together, which is the number of defenders wanted if each
  // is matched one to one.
  int need = 0;
  for (City* city : cities)
    if (auto it = records.find(city->currentV3Int); it != records.end()) need += it->second.defensePressure / 5;
  Log("防御分配：总单位 " + S(unitCount) + "，预期防御需求 " + S(need));
  // Too many foreign units for the whole army calls off the attack. It happens before the quotas
  // are set, so they already follow the defensive split below.
  if (need > unitCount) {
    blackboard->RemoveAttackTarget();
    blackboard->currentMilStrategy = MilStrategy::全面防御;
    Log("防御需求过高 (" + S(need) + " > " + S(unitCount / 2) + ")，切换为全面防御");
  }
  // Guarantees a record for each city without overwriting existing ones; the look-ups by [] below,
  // including those in the sort, then insert nothing.
  for (City* city : cities) records.try_emplace(city->currentV3Int);

  if (blackboard->currentMilStrategy == MilStrategy::进攻) {
    // While attacking, a city gets just one unit per foreign unit nearby, the capital first. With
    // 4 units and pressures of 15 at the capital and 10 elsewhere, the capital gets 3 and the
    // other city the last 1.
    int left = unitCount;
    City* capital = nullptr;
    for (City* city : cities)
      if (city->isCapital) {
        capital = city;
        break;
      }
    if (capital) {
      auto& info = records[capital->currentV3Int];
      int quota = std::min(info.defensePressure / 5, left);
      info.assignedDefenseUnits = quota;
      Log("  首都 " + capital->currentV3Int.ToString() + "：压力 " + S(info.defensePressure) + "，分配 " + S(quota) + " 单位");
      left -= quota;
    }
    for (City* city : cities) {
      if (city == capital) continue;
      if (left <= 0) break;
      auto& info = records[city->currentV3Int];
      int quota = std::min(info.defensePressure / 5, left);
      info.assignedDefenseUnits = quota;
      left -= quota;
      Log("  城市 " + city->currentV3Int.ToString() + "：压力 " + S(info.defensePressure) + "，分配 " + S(quota) + " 单位");
    }
  } else {
    int total = 0;
    for (City* city : cities) total += records[city->currentV3Int].defensePressure;
    // Sorts a copy, so the dispatch further down still goes through the cities in the player's own
    // order.
    std::vector<City*> order = cities;
    std::stable_sort(order.begin(), order.end(), [&](City* a, City* b) {
      return records[a->currentV3Int].defensePressure > records[b->currentV3Int].defensePressure;
    });
    int left = unitCount;
    for (City* city : order) {
      auto& info = records[city->currentV3Int];
      // Shares the units in proportion to pressure, multiplying before dividing so the fraction is
      // not lost early. With 7 units and pressures 10 and 5, the shares are 70 / 15 = 4 and 35 /
      // 15 = 2. Without any pressure, each city gets one unit while they last, which also avoids
      // dividing by zero.
      int quota = total < 1 ? std::min(1, left) : std::min(unitCount * info.defensePressure / total, left);
      info.assignedDefenseUnits = quota;
      left -= quota;
      Log("  城市 " + city->currentV3Int.ToString() + "：压力 " + S(info.defensePressure) + "，分配 " + S(quota) +
          " 单位 (剩余 " + S(left) + ")");
    }
    // Units lost to rounding go to the most threatened city, first in the sorted order; in the
    // example of 7 units the one left over raises its quota from 4 to 5.
    if (left > 0 && !order.empty()) {
      records[order.front()->currentV3Int].assignedDefenseUnits += left;
      Log("  剩余 " + S(left) + " 单位分配给压力最大的城市 " + order.front()->currentV3Int.ToString());
    }
  }

  // Dispatch: the nearest own unit of each city, if nobody took it yet. The nearest-unit query
  // does not skip taken units, so asking again for the same city gives the same answer.
  std::vector<Unit*> available = units;
  for (City* city : cities) {
    int quota = records[city->currentV3Int].assignedDefenseUnits;
    int count = 0;
    if (quota >= 1) {
      Unit* u = AISupMethods::FindNearestFriendlyUnit(*match, own, city->currentV3Int);
      // A unit that is nearest to two cities serves the first one asked, because it has left the
      // available list when the second finds it again.
      auto it = std::find(available.begin(), available.end(), u);
      if (u && it != available.end()) {
        if (UnitAI* ai = AIOf(u)) ai->SetDefenseTarget(city->currentV3Int);
        available.erase(it);
        ++count;
      }
    }
    if (count >= 1) Log("  实际分配 " + S(count) + " 个单位到城市 " + city->currentV3Int.ToString());
  }

  // With an attack target set, the units not dispatched stay on the attack.
  if (blackboard->attackPlayerID != -1) return;
  for (Unit* u : units) {
    if (IsPioneerUnit(u)) continue;
    UnitAI* ai = AIOf(u);
    if (!ai) continue;
    // Units already defending, among them those just dispatched, keep their city instead of being
    // moved to the nearest one.
    if (ai->unitAIState == UnitAI::UnitAIState::防御) continue;
    V3Int city = FindNearestCity(u->currentGridPos);
    ai->SetDefenseTarget(city);
    Log("  攻击目标已移除，单位 " + u->UnitName() + "(" + u->currentGridPos.ToString() + ") 自动分配防御目标 " +
        city.ToString());
  }
}

// Straight-line distance between cells, ignoring terrain and units in the way. Equal distances
// keep the earlier city, and a player without cities gets kUnsetCell.
V3Int PlayerAIBehaviorTree::FindNearestCity(V3Int fromPos) const {
  V3Int best = kUnsetCell;
  float bestDistance = 0;
  bool found = false;
  for (City* city : playerBoard->cities) {
    V3Int d = city->currentV3Int - fromPos;
    float distance = std::sqrt(float(d.x) * float(d.x) + float(d.y) * float(d.y) + float(d.z) * float(d.z));
    if (!found || distance < bestDistance) {
      found = true;
      best = city->currentV3Int;
      bestDistance = distance;
    }
  }
  return best;
}

// ---------------------------------------------------------------- skill, city and unit layers

void PlayerAIBehaviorTree::开拓者寻找最佳目标位置建城() {
  // Works on a copy, as a pioneer's move may change the player's unit list while the loop runs.
  std::vector<Unit*> units = playerBoard->units;
  int count = 0;
  for (Unit* u : units) {
    if (!IsPioneerUnit(u)) continue;
    ++count;
    V3Int site = AISupMethods::SelectBestCityLocation(*match, u->currentGridPos);
    if (UnitAI* ai = AIOf(u)) {
      // The target has to be set first, since the movement right after it acts on that target.
      // Pioneers still on the board are asked to move again in the unit layer.
      ai->SetTarget(site);
      ai->ExecuteAIMovement();
    }
  }
  if (count >= 1) Log("开拓者行动：共 " + S(count) + " 个单位执行建城搜索");
}

void PlayerAIBehaviorTree::技能树加点() {
  const int own = OwnID();
  std::vector<int> ids = AISupMethods::GetUnlockableSkillNodeIDs(*match, own);
  Log("可解锁技能节点：" + S(int(ids.size())) + " 个");
  // Leaves before the draw: the chance does not grow while nothing can be unlocked, and the random
  // index below needs a non-empty list.
  if (ids.empty()) return;
  float r = Random::Value();
  float p = blackboard->unlockNodeProbability;
  if (r < p) {
    int id = ids[size_t(Random::Range(0, int(ids.size())))];
    match->Skills().UnlockSkillNode(id, own);
    std::string nodeName;
    // The search through the leader's nodes serves the log line alone; the unlock has already been
    // made by id.
    if (playerBoard->leaderBaseDataSO && playerBoard->leaderBaseDataSO->leaderSkillSO)
      for (const auto& node : playerBoard->leaderBaseDataSO->leaderSkillSO->skillNodes)
        if (node.nodeID == id) {
          nodeName = node.nodeName;
          break;
        }
    Log("解锁技能节点：" + nodeName + " (ID:" + S(id) + ")，概率 " + NumberFormat::Percent(p, 1) + " -> 重置为 10%");
    blackboard->unlockNodeProbability = 0.1f;
  } else {
    // The chance grows by 0.05 per turn without an unlock, from 0.1 to 0.15, 0.2 and so on, until
    // a success resets it.
    blackboard->unlockNodeProbability = p + 0.05f;
    Log("未解锁技能，概率 " + NumberFormat::Percent(p, 1) + " -> " +
        NumberFormat::Percent(blackboard->unlockNodeProbability, 1));
  }
}

// Each turn either builds or produces, never both. The two spend the same money and city
// production, and the macro strategy decides which of them has the 0.7 chance.
void PlayerAIBehaviorTree::城市级操作() {
  Log("----- 城市级操作开始 -----");
  自动开拓城市领土();
  if (blackboard->currentMacroStrategy == MacroStrategy::发展) {
    Log("宏观策略：发展 (70% 建造 / 30% 生产)");
    if (Random::Value() < 0.7f)
      建造城市建筑();
    else
      生产战斗单位();
  } else {
    Log("宏观策略：军事 (70% 生产 / 30% 建造)");
    if (Random::Value() < 0.7f)
      生产战斗单位();
    else
      建造城市建筑();
  }
  城市工作人口分配();
  Log("----- 城市级操作结束 -----");
}

void PlayerAIBehaviorTree::自动开拓城市领土() {
  std::vector<City*> cities = playerBoard->cities;
  int count = 0;
  // All cities share one probability, so a failure helps the next city in the same turn: starting
  // at 0.1, two failures let the third city roll against 0.2.
  for (City* city : cities) {
    float r = Random::Value();
    float p = blackboard->autoExpandTerritoryProbability;
    if (r >= p) {
      blackboard->autoExpandTerritoryProbability = p + 0.05f;
      Log("  城市 [" + CityName(city) + "] 未开拓，概率 " + NumberFormat::Percent(p, 1) + " -> " +
          NumberFormat::Percent(blackboard->autoExpandTerritoryProbability, 1));
      continue;
    }
    std::vector<V3Int> cells = GetTargetV3Int::GetCanOccupyV3IntListByCity(*match, city->currentV3Int).Cells();
    // A successful roll with nothing to occupy leaves the probability as it was, so the next city
    // rolls with the same chance.
    if (cells.empty()) continue;
    V3Int cell = cells[size_t(Random::Range(0, int(cells.size())))];
    match->Operations().Occupy(city->currentV3Int, cell);
    Log("  城市 [" + CityName(city) + "] 开拓领土 " + cell.ToString());
    ++count;
    blackboard->autoExpandTerritoryProbability = 0.1f;
  }
  if (count >= 1) Log("领土开拓：共 " + S(count) + " 个城市成功开拓");
}

// Ranks the buildings for each city by what it lacks, then builds as long as the money and
// production allow. The player's money is shared, so earlier cities leave less to later ones.
void PlayerAIBehaviorTree::建造城市建筑() {
  const int own = OwnID();
  std::vector<City*> cities = playerBoard->cities;
  const auto& buildings = blackboard->AIBuildingDataSOs;
  int total = 0;
  for (City* city : cities) {
    // Integer division, with the head count raised to at least 1 so that a city without people
    // does not divide by zero.
    int foodPerHead = city->foodNum / std::max(city->workPeopleNum() + city->freePeopleNum, 1);
    int moneyPerCity = playerBoard->moneyNum / std::max(int(playerBoard->cities.size()), 1);
    int production = city->productionNum;
    // The scarcer a resource, the higher the score of the building that answers it.
    std::vector<std::pair<float, const BuildingDataSO*>> scored;
    for (size_t i = 0; i < buildings.size() && i < 4; ++i) {
      // The order of the building list carries meaning: the first entry answers food, the second
      // money, the third and fourth production. Reordering the authored list would change what the
      // computer player builds.
      float amount = i == 0 ? float(foodPerHead) : i == 1 ? float(moneyPerCity) : float(production);
      // The 0.1 keeps an empty stock from dividing by zero: an amount of 0 scores 10, while 4
      // scores about 0.24.
      scored.emplace_back(1.0f / (amount + 0.1f), buildings[i]);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const BuildingDataSO*> order;
    for (const auto& s : scored) order.push_back(s.second);
    Log("  城市 [" + CityName(city) + "] 资源状况：食物 " + NumberFormat::Fixed(foodPerHead, 2) + " | 金钱 " +
        NumberFormat::Fixed(moneyPerCity, 2) + " | 生产力 " + NumberFormat::Fixed(production, 2));
    int built = 0;
    // At most five attempts, failures included. A success keeps the building in front, so it may
    // be built again; a failure drops it for this city and the next in rank takes its place.
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (playerBoard->moneyNum < 4 || city->productionNum < 5 || order.empty()) break;
      if (AISupMethods::AITryBuidingOn(*match, own, order.front(), city->currentV3Int)) {
        // Paid after the building has been placed, so a failed attempt costs nothing. The amounts
        // match the limits tested above, which keeps both stocks from going negative.
        playerBoard->moneyNum -= 4;
        city->productionNum -= 5;
        ++built;
        Log("    建造 " + order.front()->buildingName + "，剩余资金 " + S(playerBoard->moneyNum) + "，生产力 " +
            S(city->productionNum));
      } else {
        order.erase(order.begin());
      }
    }
    if (built >= 1) Log("  城市 [" + CityName(city) + "] 建造了 " + S(built) + " 个建筑");
    total += built;
  }
  if (total >= 1) Log("建筑建造：共建造 " + S(total) + " 个建筑");
}

void PlayerAIBehaviorTree::生产战斗单位() {
  const int own = OwnID();
  std::vector<City*> cities = playerBoard->cities;
  int total = 0;
  for (City* city : cities) {
    // One more unit per 40 points of pressure, between 1 and 4: a pressure of 95 allows 2, and 160
    // or more allows 4.
    int maximum = std::clamp(blackboard->totalMilThreatPressure() / 40, 1, 4);
    Log("  城市 [" + CityName(city) + "] 最大生产数量 " + S(maximum));
    int produced = 0;
    // A reference to the player's own list, so a card removed below is gone for later cities and
    // turns too.
    auto& cards = playerBoard->permanentCards;
    while (playerBoard->moneyNum >= 3 && produced < maximum && city->productionNum >= 4 && !cards.empty()) {
      std::vector<const CardDataSO*> candidates;
      for (const CardDataSO* card : cards)
        if (card && card->cardType == CardType::兵卒卡) candidates.push_back(card);
      if (candidates.empty()) break;
      // Drawn afresh for each unit, with the card staying in the list, so one card can supply
      // several units.
      const CardDataSO* card = candidates[size_t(Random::Range(0, int(candidates.size())))];
      const UnitDataSO* placed = nullptr;
      // The first placing effect of the card decides the unit; its other effects are not carried
      // out here.
      for (const auto& effect : card->cardEffects)
        if (auto* place = dynamic_cast<const Action放置单位*>(effect.get())) {
          placed = place->unitDataSO.Get();
          break;
        }
      if (!placed) {
        // A soldier card that places no unit is of no use to the computer player.
        cards.erase(std::find(cards.begin(), cards.end(), card));
        continue;
      }
      // Looked up again for each unit, because the one placed before may have taken the previous
      // cell. No cell ends this city's production before anything is paid.
      V3Int cell = match->Map().GetCityFirstPlaceableTerritoryVector3Int(city->currentV3Int);
      if (cell == V3Int{0, 0, 0}) break;
      AISupMethods::AISummonUnit(*match, own, placed, cell);
      playerBoard->moneyNum -= 3;
      city->productionNum -= 4;
      ++produced;
      Log("    生产 " + placed->unitName + " 在 " + cell.ToString() + "，剩余资金 " + S(playerBoard->moneyNum));
    }
    if (produced >= 1) Log("  城市 [" + CityName(city) + "] 生产了 " + S(produced) + " 个单位");
    total += produced;
  }
  if (total >= 1) Log("单位生产：共生产 " + S(total) + " 个单位");
}

// Takes all workers off the land and places them again one at a time, each on the territory that
// scores best at that moment.
void PlayerAIBehaviorTree::城市工作人口分配() {
  std::vector<City*> cities = playerBoard->cities;
  for (City* city : cities) {
    int released = 0;
    // Workers go back to the free pool before being cleared, so the city's total number of people
    // stays the same.
    for (TerritoryData* t : city->territorys) {
      if (t->people > 0) {
        released += t->people;
        t->people = 0;
      }
    }
    city->freePeopleNum += released;
    if (released > 0)
      Log("  城市 [" + CityName(city) + "] 释放 " + S(released) + " 人口，现有自由人口 " + S(city->freePeopleNum));
    if (city->freePeopleNum <= 0) continue;
    // The three speeds are sums over the territories; they are kept up to date as each person
    // is placed instead of being summed again for every territory scored.
    int foodSpeed = city->foodSpeed(), moneySpeed = city->moneySpeed(), productionSpeed = city->productionSpeed();
    int placed = 0;
    while (city->freePeopleNum > 0) {
      // Each yield is compared with the next in a circle of food, money and production, and one
      // that lags weighs triple. Speeds of 2, 5 and 4 make food count 3 and the others 1, so a
      // territory with 2 food and 1 money scores 7.
      int foodWeight = foodSpeed < moneySpeed ? 3 : 1;
      int moneyWeight = moneySpeed < productionSpeed ? 3 : 1;
      int productionWeight = productionSpeed < foodSpeed ? 3 : 1;
      TerritoryData* best = nullptr;
      // Starting at -1 lets a territory that yields nothing still take a worker; on equal scores
      // the first one wins.
      int bestScore = -1;
      for (TerritoryData* t : city->territorys) {
        if (t->people >= t->peopleMax) continue;
        int score = t->food * foodWeight + t->money * moneyWeight + t->production * productionWeight;
        if (score > bestScore) {
          bestScore = score;
          best = t;
        }
      }
      // Every territory is full, so the people left over stay free. Without this exit the loop
      // would never end.
      if (!best) break;
      best->people += 1;
      city->freePeopleNum -= 1;
      foodSpeed += best->food;
      moneySpeed += best->money;
      productionSpeed += best->production;
      ++placed;
    }
    if (placed >= 1) Log("  城市 [" + CityName(city) + "] 分配 " + S(placed) + " 人口到地块");
  }
}

void PlayerAIBehaviorTree::单位级操作() {
  std::vector<Unit*> units = playerBoard->units;
  Log("单位级操作：执行 " + S(int(units.size())) + " 个单位的 AI 移动");
  // The searches of the units next in line are worked out ahead on big maps.
  AIApproachPlanner* planner = match->CellIndex().Planner();
  if (planner) planner->Begin(*match, units);
  // A unit may die while an earlier one acts (a blow, a lasting effect answering a kill); it
  // is off the board by then and takes no step of its own.
  for (size_t i = 0; i < units.size(); ++i) {
    Unit* u = units[i];
    // The copied list still holds units killed during this loop. Their objects last until the end
    // of the frame, and this loop never waits for one, so they can still be asked here; the
    // step-by-step version can't rely on that.
    if (u->IsDead()) continue;
    if (planner) planner->Before(i);
    if (UnitAI* ai = AIOf(u)) ai->ExecuteAIMovement();
    if (planner) planner->After(i);
  }
  if (planner) planner->End();
}

}  // namespace tx

namespace tx {

// Finds the blackboard through the match passed in, where AIWorld::BlackBoard goes through the
// global match manager. Null when the player or its behaviour tree is missing.
AIBlackBoard* BlackBoardOf(const Match& match, int playerID) {
  const PlayerBoard* player = match.Player(playerID);
  return player && player->playerAIBehaviorTree ? player->playerAIBehaviorTree->blackboard : nullptr;
}

}  // namespace tx
