// One unit's standing order and its turn as a piece of a computer player.
#include "game/ai/UnitAI.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/ai/AISupMethods.h"
#include "game/ai/AIMoveRange.h"
#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPathSearch.h"
#include "game/board/city/City.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/match/Match.h"
#include "game/so/UnitDataSO.h"
#include "game/ai/AILogger.h"
#include "game/tool/辅助算法/AStarFindPath.h"
#include "game/tool/辅助算法/BFSFindPath.h"
#include "game/tool/辅助算法/FindPathSupMethod.h"

namespace tx {

// The switch has no default, so a value outside the three enumerators reaches the last return and
// is shown as 进攻.
const char* ToString(UnitAI::UnitAIState s) {
  switch (s) {
    case UnitAI::UnitAIState::进攻: return "进攻";
    case UnitAI::UnitAIState::防御: return "防御";
    case UnitAI::UnitAIState::待机: return "待机";
  }
  return "进攻";
}

namespace {

// The name of the unit standing on the cell now, as the fight lines show it.
std::string NameOnCell(const Match& match, V3Int cell) {
  // Looks at the cell at the moment of the call; an empty cell and a unit with an empty name both
  // give 未知单位.
  const Unit* u = match.UnitAt(cell);
  std::string name = u ? u->UnitName() : std::string();
  return name.empty() ? "未知单位" : name;
}

}  // namespace

bool UnitAI::IsPioneer() const { return IsPioneerUnit(unit); }

// The pioneer is the unit whose data has unitID 0. A null unit or one without unit data answers
// false and is then handled as a fighting unit.
bool IsPioneerUnit(const Unit* unit) { return unit && unit->unitDataSO && unit->unitDataSO->unitID == 0; }

// Runs its body once and leaves the unit idle. The setters call it before they write anything,
// because a first activation after the write would put the unit back to 待机 and wipe the new
// target.
void UnitAI::Activate() {
  if (activated_) return;
  activated_ = true;
  SetIdle();
}

// Sets localTargetPosition, the cell to walk to, as distinct from targetV3Int, the city of the
// standing order. An unchanged cell returns early and keeps currentPath; a new one drops the path,
// since it led to the old cell.
void UnitAI::SetTarget(V3Int newTarget) {
  Activate();
  if (newTarget == localTargetPosition) return;
  currentPath.clear();
  V3Int old = localTargetPosition;
  localTargetPosition = newTarget;
  const char* what = IsPioneer() ? "建城点" : unitAIState == UnitAIState::进攻 ? "进攻目标" : "防御目标";
  AILogger::LogUnit(unit, std::string("设置") + what + "：从 " + old.ToString() + " 改为 " + newTarget.ToString());
}

void UnitAI::SetAttackTarget(V3Int targetCityV3Int) {
  Activate();
  UnitAIState before = unitAIState;
  unitAIState = UnitAIState::进攻;
  targetV3Int = targetCityV3Int;
  AILogger::LogUnit(unit, std::string("切换状态：") + ToString(before) + " -> 进攻，目标城市 " + targetCityV3Int.ToString());
}

void UnitAI::SetDefenseTarget(V3Int targetCityV3Int) {
  Activate();
  UnitAIState before = unitAIState;
  targetV3Int = targetCityV3Int;
  unitAIState = UnitAIState::防御;
  AILogger::LogUnit(unit, std::string("切换状态：") + ToString(before) + " -> 防御，目标城市 " + targetCityV3Int.ToString());
}

void UnitAI::SetIdle() {
  // Set here too, so that a direct call counts as the activation and a later Activate does not
  // reset an order given in between.
  activated_ = true;
  if (unitAIState == UnitAIState::待机) return;
  UnitAIState before = unitAIState;
  unitAIState = UnitAIState::待机;
  targetV3Int = kUnsetCell;
  AILogger::LogUnit(unit, std::string("切换状态：") + ToString(before) + " -> 待机");
}

// Plays the unit's turn by priority: strike an enemy already in range, else chase a hated unit,
// else follow the standing order. The last two only choose a cell, and ExecuteMovementLogic then
// walks there. A pioneer skips the choice and heads for the localTargetPosition it already has.
void UnitAI::ExecuteAIMovement() {
  Activate();
  hasAttackedThisTurn = false;
  if (!unit || unit->IsDead() || !unit->match) return;
  Match& match = *unit->match;
  // Done before any search, because ExecuteMovementLogic later asks for a remembered path by
  // start, goal and unit, and that should come from this turn's searches, not from an earlier
  // board.
  AIPathSearch::Forget(match.CellIndex());
  const bool pioneer = IsPioneer();
  // Both flags must be set to stop here; a unit that has only moved or only attacked still goes
  // on.
  if (!pioneer && unit->isMoved && unit->isAttacked) return;
  if (!pioneer) {
    V3Int enemy = AISupMethods::GetEnemiesInAttackRange(match, unit);
    if (enemy != kUnsetCell) {
      match.Operations().Attack(unit->playerID, unit->currentGridPos, enemy);
      AILogger::LogUnit(unit, "攻击范围内的敌人 [" + NameOnCell(match, enemy) + "] 在 " + enemy.ToString());
      hasAttackedThisTurn = true;
      return;
    }
    // Checked ahead of the state, so even a unit in 待机 gives chase.
    V3Int hated = AISupMethods::FindNearestHatedUnit(match, unit->currentGridPos);
    if (hated == kUnsetCell) {
      hateUnitV3Int = kUnsetCell;
      switch (unitAIState) {
        case UnitAIState::待机:
          return;
        case UnitAIState::防御:
          // A defender already on its chosen cell holds it, with no new search.
          if (unit->currentGridPos == localTargetPosition) return;
          SetTarget(AISupMethods::FindNearestTargetSide(match, unit->currentGridPos, targetV3Int));
          break;
        case UnitAIState::进攻:
          SetTarget(AISupMethods::FindNearestTargetSide(match, unit->currentGridPos, targetV3Int));
          break;
      }
    } else {
      // Kept for TryAttackAtTarget after the move. The state and targetV3Int stay untouched, so
      // the standing order resumes once no hated unit is found.
      hateUnitV3Int = hated;
      SetTarget(AISupMethods::FindNearestTargetSide(match, unit->currentGridPos, hated));
AILogger::LogUnit(unit, "发现仇恨目标 [" + NameOnCell(match, hated) + "] 在 " + hated.ToString() + "，开始追击");
    }
  }
  if (!hasAttackedThisTurn) ExecuteMovementLogic();
}

// Foretells which cell ExecuteAIMovement would pass to FindNearestTargetSide, without changing the
// unit; nullopt means it would pass none. The checks follow the same order as there, so a change
// to one must be made in the other.
std::optional<V3Int> UnitAI::ApproachTargetAhead() const {
  if (!activated_ || !unit || unit->IsDead() || !unit->match || IsPioneer()) return std::nullopt;
  if (unit->isMoved && unit->isAttacked) return std::nullopt;
  Match& match = *unit->match;
  if (AISupMethods::GetEnemiesInAttackRange(match, unit) != kUnsetCell) return std::nullopt;
  const V3Int hated = AISupMethods::FindNearestHatedUnit(match, unit->currentGridPos);
  if (hated != kUnsetCell) return hated;
  switch (unitAIState) {
    case UnitAIState::待机: return std::nullopt;
    case UnitAIState::防御:
      if (unit->currentGridPos == localTargetPosition) return std::nullopt;
      return targetV3Int;
    case UnitAIState::进攻: return targetV3Int;
  }
  return std::nullopt;
}

// Relies on the caller having checked unit and its match for null.
void UnitAI::ExecuteMovementLogic() {
  V3Int start = unit->currentGridPos;
  Match& match = *unit->match;
  // The approach cell was usually chosen by a search from this very cell a moment ago.
  auto path = AIPathSearch::Recall(match.CellIndex(), start, localTargetPosition, unit);
  if (!path) path = AIPathSearch::AstarCalculatePathToTarget(match.CellIndex(), start, localTargetPosition, unit);
  currentPath = path ? *path : std::vector<V3Int>{};
  if (currentPath.empty()) {
    AILogger::LogUnit(unit, "无法找到到达目标 " + localTargetPosition.ToString() + " 的路径", AILogger::LogLevel::Warning);
    return;
  }
  AILogger::LogUnit(unit, "计算新路径：从 " + start.ToString() + " 到 " + localTargetPosition.ToString() + "，路径长度 " +
                              std::to_string(currentPath.size()));
  // The farthest cell along the path that the unit can reach this turn, and the move there.
  V3Int best = start;
  std::vector<V3Int> steps;
  // Static, so one range is shared by all units; it holds the result of the latest Compute and
  // must be refilled before each use. If shortcuts are off or Compute returns false, the plain
  // breadth-first search below does the work.
  static AIMoveRange fast;
  if (match.CellIndex().searchShortcuts && fast.Compute(match.CellIndex(), unit)) {
    for (const V3Int& cell : currentPath) {
      // Stops at the first cell out of range, even if a later one is within it: with cells 1, 2, 3
      // and 5 of a path reachable, best is cell 3.
      if (!fast.Contains(cell)) break;
      best = cell;
    }
    // The steps come from the range's own route to best, which need not follow currentPath cell by
    // cell.
    if (best != start) steps = fast.PathTo(best);
  } else {
    BFSFindPath::ParentMap parents;
    std::vector<V3Int> range = BFSFindPath::BFSCalculateMovableRange(match.Map(), unit, parents);
    std::unordered_set<V3Int> rangeSet(range.begin(), range.end());
    best = AStarFindPath::FindBestMoveInPath(start, path, rangeSet);
    if (best != start) steps = BFSFindPath::PathFinder::CalculatePathToTarget(best, parents, start);
  }
  if (best != start) {
    unit->unitMovement->MoveStepByStep(steps, true);
    AILogger::LogUnit(unit, "移动：从 " + start.ToString() + " 到 " + unit->currentGridPos.ToString() + " (目标 " +
                                localTargetPosition.ToString() + ")");
  }
  // Tests where the unit really stands after the move, not best, so a target still turns away
  // leads to no action yet.
  if (unit->currentGridPos == localTargetPosition) HandleTargetReached();
}

void UnitAI::HandleTargetReached() {
  if (!IsPioneer()) {
    TryAttackAtTarget();
    return;
  }
  // The site search answers (0, 0, 0) when it finds nothing, and that cell may lie in someone's
  // land: a city founded there would take the cells of the city standing next to it.
  Match& match = *unit->match;
  TerritoryData* here = match.Territory(unit->currentGridPos);
  if (!here || !here->CheckCanBuildCity()) {
    AILogger::LogUnit(unit, "到达目标位置，但此处不能建城", AILogger::LogLevel::Warning);
    return;
  }
  match.Operations().FoundCityWithUnit(unit->playerID, unit->currentGridPos);
  AILogger::LogUnit(unit, "到达目标位置，开始建城");
}

// The hated unit comes first, then the ordered city, and at most one blow is struck. Only 进攻
// strikes the city; a defender here attacks nothing but a hated unit.
void UnitAI::TryAttackAtTarget() {
  V3Int cell = unit->currentGridPos;
  Match& match = *unit->match;
  if (hateUnitV3Int != kUnsetCell && AISupMethods::IsTargetInUnitAttackRange(unit->unitAttr.atkRange, cell, hateUnitV3Int)) {
    match.Operations().Attack(unit->playerID, cell, hateUnitV3Int);
    AILogger::LogUnit(unit, "攻击仇恨目标 [" + NameOnCell(match, hateUnitV3Int) + "] 在 " + hateUnitV3Int.ToString());
    return;
  }
  if (unitAIState == UnitAIState::进攻 &&
      AISupMethods::IsTargetInUnitAttackRange(unit->unitAttr.atkRange, cell, targetV3Int)) {
    // A city that has meanwhile become this player's own (taken earlier in the same turn or
    // an earlier one) is not struck: the blow would fall on the player's own city.
    TerritoryData* t = match.Territory(targetV3Int);
    if (!t || !t->city || t->city->playerID == unit->playerID) return;
    match.Operations().Attack(unit->playerID, cell, targetV3Int);
    AILogger::LogUnit(unit, "攻击目标城市 " + targetV3Int.ToString());
  }
}

// An empty path counts as invalid, and one impassable cell anywhere on the path is enough to fail
// it.
bool UnitAI::IsPathValid() const {
  if (currentPath.empty()) return false;
  for (const V3Int& cell : currentPath)
    if (!FindPathSupMethod::IsPositionPassable(unit->match->Map(), cell, unit)) return false;
  return true;
}

}  // namespace tx

namespace tx {

// A null unit gives null. Otherwise the returned pointer is owned by the unit's shared pointer, so
// callers must not delete it, and the AI is already activated.
UnitAI* AIOf(Unit* unit) {
  if (!unit) return nullptr;
  // Units made outside the match's summoning (tests) get theirs when first asked.
  if (!unit->unitAI) unit->unitAI = std::make_shared<UnitAI>(unit);
  UnitAI* ai = unit->unitAI.get();
  ai->Activate();
  return ai;
}

}  // namespace tx
