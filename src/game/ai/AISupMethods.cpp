// Shared evaluations, placements and searches of the computer players.
#include "game/ai/AISupMethods.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/numbers.h"
#include "game/ai/AIApproachPlanner.h"
#include "game/ai/AIBlackBoard.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIMoveRange.h"
#include "game/ai/AIPathSearch.h"
#include "game/ai/AIPlayerGrid.h"
#include "game/board/city/City.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/SkillTreeManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/ai/AILogger.h"
#include "game/tool/SquareGridMethod.h"
#include "game/tool/辅助算法/AStarFindPath.h"
#include "game/tool/辅助算法/AttackRangeMethod.h"
#include "game/tool/辅助算法/BFSFindPath.h"
#include "game/tool/辅助算法/FindPathSupMethod.h"

namespace tx {

bool AISupMethods::IsHostileTo(Match& match, int playerID, int otherPlayerID) {
  if (otherPlayerID == playerID) return false;
  const AIBlackBoard* bb = BlackBoardOf(match, playerID);
  if (!bb) return false;
  return bb->enemyPlayers.count(otherPlayerID) > 0 || bb->attackPlayerID == otherPlayerID;
}

int AISupMethods::UnitValueEvaluation(const Unit* unit) {
  if (!unit) return 0;
  const UnitAttr& attr = unit->unitAttr;
  // Single precision, in this order, so that the value is the same everywhere.
  // The integer parts are formed wide: attributes raised without end must not wrap round.
  float a = float(int64_t(attr.minAtk) + attr.maxAtk) * 0.5f * 2.5f + float(attr.maxHP);
  float b = float(int64_t(attr.atkRange) * 25) + a;
  float c = float(int64_t(attr.moveDist) * 15) + b;
  const double rounded = std::nearbyint(double(c));  // halves to the even neighbour
  const int64_t whole = rounded >= 2147483647.0    ? INT32_MAX
                        : rounded <= -2147483648.0 ? INT32_MIN
                                                   : int64_t(rounded);
  return SaturatingAdd(whole, 20 * int64_t(unit->equippedBadges.size()));
}

int AISupMethods::CityAttackValueEvaluation(Match& match, V3Int cityPos) {
  GridMapManager* map = (&match.Map());
  if (!map->GetCityV3Int(cityPos)) return 10000;
  int sum = 0;
  for (const V3Int& cell : SquareGridMethod::GetSquareFilledNeighborsWithDiagonals(4, cityPos, true))
    if (Unit* u = map->GetUnitFromV3Int(cell)) sum += UnitValueEvaluation(u);
  return sum;
}

std::vector<int> AISupMethods::GetUnlockableSkillNodeIDs(Match& match, int playerID) {
  std::vector<int> ids;
  PlayerBoard* player = match.Player(playerID);
  if (!player || !player->leaderBaseDataSO || !player->leaderBaseDataSO->leaderSkillSO) return ids;
  for (const auto& node : player->leaderBaseDataSO->leaderSkillSO->skillNodes) {
    if (match.Skills().CanUnlockSkill(node, playerID) && !player->unlockedSkillIDs.count(node.nodeID))
      ids.push_back(node.nodeID);
  }
  return ids;
}

bool AISupMethods::AITryBuidingOn(Match& match, int playerID, const BuildingDataSO* building, V3Int cityPos) {
  if (!building) return false;
  City* city = (&match.Map())->GetCityV3Int(cityPos);
  if (!city) return false;
  for (TerritoryData* t : city->territorys) {
    if (t && t->CheckCanBuildingOn(building)) {
      AIBuildingOn(match, playerID, building, (&match.Map())->GetVector3Int(t));
      return true;
    }
  }
  return false;
}

void AISupMethods::AIBuildingOn(Match& match, int playerID, const BuildingDataSO* building, V3Int target) {
  PlayerActionManager* actions = (&match.Actions());
  actions->targetVector3Int = target;
  actions->BuildingOn(playerID, building);
}

void AISupMethods::AISummonUnit(Match& match, int playerID, const UnitDataSO* unit, V3Int target) {
  if (!unit) return;
  PlayerActionManager* actions = (&match.Actions());
  actions->targetVector3Int = target;
  actions->SummonUnit(playerID, unit, target);
}

int AISupMethods::EvaluateTerritoryCityBuildValue(Match& match, V3Int pos) {
  int sum = 0;
  for (const V3Int& cell : SquareGridMethod::GetSquareNeighborsWithDiagonals(pos, true))
    if (TerritoryData* t = match.Territory(cell)) sum += t->money + t->production + t->food;
  return sum;
}

V3Int AISupMethods::SelectBestCityLocation(Match& match, V3Int unitPos) {
  V3Int best{0, 0, 0};
  Unit* unit = match.UnitAt(unitPos);
  if (!unit) return best;
  BFSFindPath::ParentMap parents;
  int bestValue = 0;
  for (const V3Int& cell : BFSFindPath::BFSCalculateMovableRange(match.Map(), unit, parents)) {
    TerritoryData* t = match.Territory(cell);
    if (!t || !t->CheckCanBuildCity()) continue;
    int value = EvaluateTerritoryCityBuildValue(match, cell);
    if (value > bestValue) {
      bestValue = value;
      best = cell;
    }
  }
  return best;
}

bool AISupMethods::IsTargetInUnitAttackRange(int atkRange, V3Int unitPos, V3Int targetPos) {
  // The attack diamond: grid distance 1 to atkRange on the unit's own layer.
  if (atkRange <= 0 || targetPos.z != unitPos.z) return false;
  int d = std::abs(targetPos.x - unitPos.x) + std::abs(targetPos.y - unitPos.y);
  return d >= 1 && d <= atkRange;
}

V3Int AISupMethods::FindNearestAttackableTarget(Match& match, V3Int unitPos, V3Int targetPos) {
  Unit* unit = match.UnitAt(unitPos);
  if (!unit) return kUnsetCell;
  BFSFindPath::ParentMap parents;
  V3Int best = kUnsetCell;
  float bestDistance = 0;
  for (const V3Int& cell : BFSFindPath::BFSCalculateMovableRange(match.Map(), unit, parents)) {
    if (!IsTargetInUnitAttackRange(unit->unitAttr.atkRange, cell, targetPos)) continue;
    if (!FindPathSupMethod::IsPositionMovable(match.Map(), cell)) continue;
    float d = AStarFindPath::HeuristicCost(cell, targetPos);
    if (best == kUnsetCell || d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  }
  return best;
}

std::vector<V3Int> AISupMethods::GetUnitAttackAndMoveTargets(Match& match, V3Int unitPos) {
  std::vector<V3Int> targets;
  Unit* unit = match.UnitAt(unitPos);
  if (!unit) return targets;
  BFSFindPath::ParentMap parents;
  std::unordered_set<V3Int> seen;
  for (const V3Int& cell : BFSFindPath::BFSCalculateMovableRange(match.Map(), unit, parents))
    for (const V3Int& t : AttackRangeMethod::GetAttackRangeSimple(match.Map(), cell, unit->unitAttr.atkRange))
      if (seen.insert(t).second) targets.push_back(t);
  return targets;
}

V3Int AISupMethods::GetEnemiesInAttackRange(Match& match, const Unit* unit) {
  if (!unit) return kUnsetCell;
  for (const V3Int& cell : AttackRangeMethod::GetAttackRangeSimple(match.Map(), unit->currentGridPos, unit->unitAttr.atkRange)) {
    Unit* other = match.UnitAt(cell);
    if (other && IsHostileTo(match, unit->playerID, other->playerID)) return cell;
  }
  return kUnsetCell;
}

std::vector<Unit*> AISupMethods::GetAllUnits(Match& match, const Unit* unit) {
  std::vector<Unit*> all;
  if (!unit) return all;
  for (int id = 0; id < match.PlayerCount(); ++id) {
    if (!IsHostileTo(match, unit->playerID, id)) continue;
    if (PlayerBoard* p = match.Player(id))
      for (Unit* u : p->units) all.push_back(u);
  }
  return all;
}

V3Int AISupMethods::FindNearestHatedUnit(Match& match, V3Int unitPos) {
  Unit* unit = match.UnitAt(unitPos);
  if (!unit) return kUnsetCell;
  // Without a single hostile player there is nothing to find; the search is skipped.
  const AIBlackBoard* bb = BlackBoardOf(match, unit->playerID);
  if (!bb || (bb->enemyPlayers.empty() && bb->attackPlayerID == -1)) return kUnsetCell;
  // Without the grassland bonus every step of the movement range costs at least 1, so every cell
  // the unit could strike lies within its move distance plus its attack range of it: with no
  // hostile unit that near, nothing can be found and the range is not worked out.
  const PlayerBoard* owner = match.Player(unit->playerID);
  const int64_t reach = int64_t(std::max(0, unit->unitAttr.moveDist)) + unit->unitAttr.atkRange;
  if (owner && !owner->CSTBuff && unitPos.z == 0 && match.CellIndex().StepsCostAtLeastOne() && reach <= 32) {
    bool near = false;
    for (int dx = -reach; dx <= reach && !near; ++dx) {
      const int span = reach - std::abs(dx);
      for (int dy = -span; dy <= span && !near; ++dy) {
        Unit* other = match.UnitAt(V3Int(unitPos.x + dx, unitPos.y + dy, unitPos.z));
        near = other && IsHostileTo(match, unit->playerID, other->playerID);
      }
    }
    if (!near) return kUnsetCell;
  }
  V3Int best = kUnsetCell;
  float bestDistance = 0;
  auto consider = [&](const V3Int& cell) {
    Unit* other = match.UnitAt(cell);
    if (!other || !IsHostileTo(match, unit->playerID, other->playerID)) return;
    float d = AStarFindPath::HeuristicCost(cell, unitPos);
    if (best == kUnsetCell || d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  };
  // The cells the unit could strike after a move, in the order of GetUnitAttackAndMoveTargets;
  // a cell met again later changes nothing (only a strictly nearer one replaces the best), so
  // the list needs no weeding here.
  static AIMoveRange range;
  if (match.CellIndex().searchShortcuts && range.Compute(match.CellIndex(), unit)) {
    for (const V3Int& from : range.Cells())
      for (int atk = AttackRangeMethod::BoundedRange(match.Map(), from, unit->unitAttr.atkRange), i = -atk; i <= atk; ++i)
        for (int span = atk - std::abs(i), j = -span; j <= span; ++j)
          if (i != 0 || j != 0) consider(V3Int(from.x + i, from.y + j, from.z));
    return best;
  }
  for (const V3Int& cell : GetUnitAttackAndMoveTargets(match, unitPos)) consider(cell);
  return best;
}

namespace {

// The search for an approach cell, written once for the two places it runs: on the board (the
// unit searches on the spot) and on a planner's snapshot (a worker searches ahead). A world
// answers its questions: the state of a cell (off the map, taken, free), the mover's grid, the
// walks and proofs from a path found, the verdicts of the kept search, the searches themselves
// with their lines, and where the path found goes.
template <class World>
V3Int NearestTargetSide(World& world, V3Int current, V3Int target) {
  // The mover's grid of areas answers unreachable cells at once inside every search.
  const AIPlayerGrid* grid = world.Grid();
  bool sawFailure = false;
  // A search of this approach that has run is kept: the exact costs it found tell how the
  // searches to the other cells end, and a cell whose search would run out of steps gets its
  // line without searching.
  bool ranOutOfSteps = false, kept = false;
  for (int r = 1; r <= 9; ++r) {
    // Every cell of a ring lies at the same distance r from the target, so the first cell of
    // the ring with a path wins. Every movable cell is still searched, as a search that fails
    // writes its line; a cell that the path already found proves reachable is known to succeed
    // silently and needs no search.
    V3Int best = kUnsetCell;
    float bestDistance = 0;
    std::vector<V3Int> bestPath;
    int bestCost = 0;
    // The walks from the first cell found to the others of the ring (at most 2r apart): first
    // along the ring itself, then over the whole square around it.
    std::optional<AIDetours> alongRing, detours;
    for (const V3Int& cell : SquareGridMethod::GetSquareRingNeighbors(r, target)) {
      // Beyond the map's edge nobody can stand, though the path search walks there freely: a
      // unit sent to such a cell would never arrive, and a city on the edge never be struck.
      if (world.CellState(cell) != AIApproachSnapshot::kFree) continue;
      // A cell outside the unit's reach is answered by the search at once (with its line).
      const bool reachable = !grid || grid->Classify(current, cell) == AIPlayerGrid::Reach::Reachable;
      if (best != kUnsetCell && reachable) {
        if (!alongRing) {
          world.MakeDetours(alongRing, best, 2 * r + 4);
          alongRing->KeepToBand(target, std::max(1, r - 2), r + 2);
        }
        if (world.SureToArrive(current, bestCost, cell, *alongRing)) continue;
        if (!detours) world.MakeDetours(detours, best, 2 * r + 8);
        if (world.SureToArrive(current, bestCost, cell, *detours)) continue;
      }
      if (grid && reachable && cell != current && (best != kUnsetCell || ranOutOfSteps)) {
        const AIGridSearch::Verdict v = world.JudgeFromKept(current, cell);
        if (v == AIGridSearch::Verdict::TooManyExpansions) {
          world.RanOutOfSteps(current, cell);
          sawFailure = true;
          continue;
        }
        // A cell the search is sure to reach counts only when it is the first of its ring.
        if (v == AIGridSearch::Verdict::Arrives && best != kUnsetCell) continue;
      }
      auto path = world.Search(current, cell, sawFailure);
      // The first search that runs is kept, and so is the one that finds the ring's first cell.
      if (grid && reachable && (!kept || (path && best == kUnsetCell))) kept = world.KeepSearch(current, cell) || kept;
      if (!path) {
        sawFailure = true;
        // A search to a cell of the unit's own area can only have run out of steps.
        if (grid && reachable) ranOutOfSteps = true;
        continue;
      }
      float d = AStarFindPath::HeuristicCost(cell, target);
      if (best == kUnsetCell || d < bestDistance) {
        best = cell;
        bestDistance = d;
        bestPath = std::move(*path);
        bestCost = world.PathCost(bestPath);
      }
    }
    if (best != kUnsetCell) {
      world.Remember(current, best, std::move(bestPath));
      return best;
    }
  }
  return kUnsetCell;
}

// On the board, for the unit standing at the start.
struct BoardWorld {
  Match& match;
  const Unit* unit;
  const AIPlayerGrid* grid;
  // Without the mover's areas at hand: once one search has failed, the area the unit can reach
  // at all is worked out (once for this search of approach cells) to answer the other cells
  // outside it without searching.
  std::optional<AIReachableArea> area;

  uint8_t CellState(V3Int cell) { return AIApproachPlanner::CellStateOnBoard(match, cell); }
  const AIPlayerGrid* Grid() const { return grid; }
  void MakeDetours(std::optional<AIDetours>& d, V3Int from, int radius) {
    d.emplace(match.CellIndex(), from, radius, unit);
  }
  bool SureToArrive(V3Int current, int cost, V3Int cell, AIDetours& d) {
    return AIPathSearch::SureToArrive(match.CellIndex(), current, cost, cell, d, unit);
  }
  AIGridSearch::Verdict JudgeFromKept(V3Int current, V3Int cell) {
    return AIPathSearch::JudgeFromKept(match.CellIndex(), current, cell, unit);
  }
  void RanOutOfSteps(V3Int current, V3Int cell) { AIPathSearch::WriteRanOutOfSteps(current, cell); }
  std::optional<std::vector<V3Int>> Search(V3Int current, V3Int cell, bool sawFailure) {
    if (sawFailure && !area && !grid) area.emplace(match.CellIndex(), current, unit);
    return area ? AIPathSearch::AstarCalculatePathToTarget(match.CellIndex(), current, cell, unit, *area)
                : AIPathSearch::AstarCalculatePathToTarget(match.CellIndex(), current, cell, unit);
  }
  bool KeepSearch(V3Int current, V3Int cell) { return AIPathSearch::KeepSearch(match.CellIndex(), current, cell, unit); }
  int PathCost(const std::vector<V3Int>& path) { return AIPathSearch::PathCost(match.CellIndex(), path); }
  void Remember(V3Int current, V3Int best, std::vector<V3Int> path) {
    AIPathSearch::Remember(match.CellIndex(), current, best, unit, std::move(path));
  }
};

// On a snapshot, writing down what the board would have been asked and the lines it would
// have got.
struct SnapshotWorld {
  const AIApproachSnapshot& snapshot;
  AISearchSpace space;
  AIApproachPlan& plan;

  uint8_t CellState(V3Int cell) {
    const uint8_t state = snapshot.CellAt(cell);
    plan.asked.emplace_back(cell, state);
    return state;
  }
  const AIPlayerGrid* Grid() const { return snapshot.grid.get(); }
  void MakeDetours(std::optional<AIDetours>& d, V3Int from, int radius) { d.emplace(*snapshot.grid, from, radius); }
  bool SureToArrive(V3Int current, int cost, V3Int cell, AIDetours& d) {
    return AIPathSearch::SureToArrive(space, current, cost, cell, d);
  }
  AIGridSearch::Verdict JudgeFromKept(V3Int current, V3Int cell) {
    return AIPathSearch::JudgeFromKept(space, current, cell);
  }
  void RanOutOfSteps(V3Int current, V3Int cell) {
    plan.lines.push_back({AStarOutcome::TooManyExpansions, current, cell});
  }
  std::optional<std::vector<V3Int>> Search(V3Int current, V3Int cell, bool) {
    AStarOutcome outcome = AStarOutcome::Found;
    std::optional<std::vector<V3Int>> path = AIPathSearch::SearchOnGrid(space, current, cell, outcome);
    if (!path) plan.lines.push_back({outcome, current, cell});
    return path;
  }
  bool KeepSearch(V3Int current, V3Int cell) { return AIPathSearch::KeepSearch(space, current, cell); }
  int PathCost(const std::vector<V3Int>& path) { return AIPathSearch::PathCost(*snapshot.grid, path); }
  void Remember(V3Int, V3Int best, std::vector<V3Int> path) {
    plan.best = best;
    plan.path = std::move(path);
  }
};

}  // namespace

V3Int AISupMethods::FindNearestTargetSide(Match& match, V3Int current, V3Int target) {
  Unit* unit = match.UnitAt(current);
  AIMapIndex& index = match.CellIndex();
  // The search may have been made ahead; it is taken when the board still answers the same.
  if (AIApproachPlanner* planner = index.PlannerIfAny())
    if (std::optional<AIApproachPlan> plan = planner->Take(match, unit, current, target)) {
      for (const AIApproachPlan::Line& line : plan->lines) AIPathSearch::WriteFailure(line.outcome, line.from, line.to);
      if (plan->best != kUnsetCell) AIPathSearch::Remember(index, current, plan->best, unit, std::move(plan->path));
      return plan->best;
    }
  BoardWorld world{match, unit, index.searchShortcuts ? index.GridFor(unit) : nullptr, std::nullopt};
  return NearestTargetSide(world, current, target);
}

AIApproachPlan AISupMethods::PlanNearestTargetSide(const AIApproachSnapshot& snapshot, AISearchPair& searches,
                                                   V3Int current, V3Int target) {
  AIApproachPlan plan;
  SnapshotWorld world{snapshot,
                      AISearchSpace{snapshot.grid.get(), &searches, snapshot.stepsCostAtLeastOne, snapshot.minX,
                                    snapshot.minY, snapshot.width, snapshot.height},
                      plan};
  NearestTargetSide(world, current, target);
  return plan;
}

Unit* AISupMethods::FindNearestFriendlyUnit(Match& match, int playerID, V3Int cityPos) {
  PlayerBoard* player = match.Player(playerID);
  if (!player) return nullptr;
  Unit* best = nullptr;
  float bestDistance = 0;
  for (Unit* u : player->units) {
    float d = AStarFindPath::HeuristicCost(u->currentGridPos, cityPos);
    if (!best || d < bestDistance) {
      best = u;
      bestDistance = d;
    }
  }
  return best;
}

void AISupMethods::AIBuildCity(Match& match, int playerID) {
  PlayerBoard* player = match.Player(playerID);
  if (!player) return;
  City* capital = player->GetCapital();
  if (!capital) return;
  V3Int best{0, 0, 0};
  int bestValue = 0;
  for (int r = 1; r <= 10; ++r) {
    for (const V3Int& cell : SquareGridMethod::GetSquareRingNeighbors(r, capital->currentV3Int)) {
      TerritoryData* t = match.Territory(cell);
      if (!t || !t->CheckCanBuildCity()) continue;
      int value = EvaluateTerritoryCityBuildValue(match, cell);
      if (value > bestValue) {
        bestValue = value;
        best = cell;
      }
    }
    if (best != V3Int{0, 0, 0}) break;
  }
  if (best == V3Int{0, 0, 0}) return;
  PlayerActionManager* actions = (&match.Actions());
  actions->targetVector3Int = best;
  // The leader's list of city kinds bounds the cities a player can found.
  if (!actions->BuildCity(playerID)) return;
  AILogger::LogAI(player, "自动建城：在 " + best.ToString() + " 修建新城 (资源评分 " +
                              std::to_string(bestValue) + ")");
}

}  // namespace tx
