// Scenario commands of units and actions: move, attack, start an occupation or destruction,
// found a city with a pioneer, hand a city over, click a cell as the pointer would, and print
// target sets and a unit's ranges.

#include <algorithm>
#include <cstdio>

#include "core/log.h"
#include "core/runtime.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/headless/MatchHarness.h"
#include "game/headless/ScenarioSupport.h"
#include "game/headless/scenario_commands.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/UnitActionManager.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/Enums.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/GetTargetV3Int.h"
#include "game/tool/ISoundPlayer.h"
#include "game/tool/辅助算法/AttackRangeMethod.h"
#include "game/tool/辅助算法/BFSFindPath.h"

namespace tx::headless {

namespace {

void PrintLine(const std::string& line) {
  // The first flush pushes out what is already buffered; the last one hands the line over at once,
  // even when stdout is a pipe.
  std::fflush(stdout);
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

OrderedJson Cells(const std::vector<V3Int>& cells) {
  // Starting from an explicit array makes an empty list print as [] and not as null.
  OrderedJson a = OrderedJson::array();
  for (const V3Int& c : cells) a.push_back(CellJson(c));
  return a;
}

// The living unit on the cell named by key; fails when the cell is off the map, impassable or
// holds no unit.
Unit* ArgUnit(ScenarioCall& call, const char* key) {
  V3Int cell;
  TerritoryData* t = ArgCell(call, key, cell);
  if (!t) return nullptr;
  // Tested before the unit, so an impassable cell gets its own message and not the one about a
  // missing unit.
  if (t->IsImpassable()) {
    call.Fail("cell " + cell.ToString() + " is impassable");
    return nullptr;
  }
  // A dead unit that its cell still refers to counts as no unit, so the commands never act on it.
  if (!t->unit || t->unit->IsDead()) {
    call.Fail("no unit on " + cell.ToString());
    return nullptr;
  }
  return t->unit;
}

// Lets game time pass in small steps while the routines of these owners run (a person's attack,
// a counter-attack, a walk), so their presentation waits run out without skipping past them.
void RunOutRoutinesOf(std::initializer_list<const void*> owners) {
  // The cap is 2000 steps of 0.05, or 100 in game time, so a routine that never ends cannot hang
  // the scenario. The loop stops earlier once none of the owners has a routine left or
  // PassGameTime returns false.
  for (int i = 0; i < 2000; ++i) {
    bool busy = false;
    for (const void* o : owners) busy = busy || Routines().CountFor(o) > 0;
    if (!busy || !PassGameTime(0.05)) break;
  }
}

// Takes the cells within attack range of the unit's current position, then keeps those the
// detector reports as enemies of it. Attack and Range share this, so the cells that "range" prints
// are the ones "attack" accepts.
std::vector<V3Int> AttackTargets(const Unit& u) {
  return AttackRangeMethod::DetectEnemiesInAttackRange(
      AttackRangeMethod::GetAttackRangeSimple(u.currentGridPos, u.unitAttr.atkRange), &u);
}

void Move(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "from");
  if (!u) return;
  V3Int to;
  if (!ArgCell(call, "to", to)) return;
  // Without "direct" the move is a direct one and the command returns at once; false makes the
  // unit walk, and the command then waits for the walk to end.
  bool direct = true;
  if (call.Has("direct")) {
    if (!call.command["direct"].is_boolean()) return call.Fail("\"direct\" must be true or false");
    direct = call.command["direct"].get<bool>();
  }
  if (u->isMoved) return call.Fail("the unit on " + u->currentGridPos.ToString() + " has already moved this turn");
  BFSFindPath::ParentMap parents;
  // The search fills parents while it collects the reachable cells. The path below is rebuilt from
  // that same map, so both calls must use one search, made before the unit moves.
  std::vector<V3Int> range = BFSFindPath::BFSCalculateMovableRange(u, parents);
  if (std::find(range.begin(), range.end(), to) == range.end())
    return call.Fail(to.ToString() + " is not in the movable range of the unit on " + u->currentGridPos.ToString());
  std::vector<V3Int> path = BFSFindPath::PathFinder::CalculatePathToTarget(to, parents, u->currentGridPos);
  u->unitMovement->MoveStepByStep(path, direct);
  // The walk is waited for under the movement component, not under the unit, so passing u here
  // would not wait for it.
  if (!direct) RunOutRoutinesOf({u->unitMovement.get()});
}

void Attack(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "from");
  if (!u) return;
  V3Int target;
  if (!ArgCell(call, "target", target)) return;
  if (u->isAttacked) return call.Fail("the unit on " + u->currentGridPos.ToString() + " has already attacked this turn");
  // The target must be in the computed list; a cell in range without an enemy on it is refused
  // like one out of range.
  std::vector<V3Int> targets = AttackTargets(*u);
  if (std::find(targets.begin(), targets.end(), target) == targets.end())
    return call.Fail("no enemy unit or city on " + target.ToString() + " within the attack range");
  // Looked up before the attack, which may change who stands on the cell. Both sides are then
  // waited for, because a counter-attack may run under the defender.
  Unit* defender = GridMapManager::Instance()->GetUnitFromV3Int(target);
  u->Attack(target);
  RunOutRoutinesOf({u, defender});
}

void StartOccupy(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  // The conditions are tested one at a time so that the scenario learns which one failed;
  // StartOccupy is reached only when all of them hold.
  if (u->isAttacked) return call.Fail("the unit has attacked this turn");
  if (u->isOccupied) return call.Fail("the unit is already occupying");
  if (!u->CheckCanOccupy()) return call.Fail("the cell is owned or touches no city of the unit's player");
  if (u->CheckEnemyUnitInNeighbors()) return call.Fail("an enemy unit stands next to the unit");
  u->StartOccupy();
}

void StartDestroy(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  if (u->isAttacked) return call.Fail("the unit has attacked this turn");
  if (u->isDestroyed) return call.Fail("the unit is already destroying");
  // One check answers for both the building and the neighbouring enemies, so the message has to
  // name both causes.
  if (!u->CheckCanDestroy())
    return call.Fail("no enemy building on the cell, or an enemy unit stands next to the unit");
  u->StartDestroy();
}

void BuildCityWithUnit(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  // The pioneer is recognised by unitID 0; a unit without data is refused as well.
  if (!u->unitDataSO || u->unitDataSO->unitID != 0) return call.Fail("only a pioneer founds a city");
  TerritoryData* t = GridMapManager::Instance()->GetTerritoryData(u->currentGridPos);
  if (!t->CheckCanBuildCity()) return call.Fail("a city cannot be founded on " + u->currentGridPos.ToString());
  PlayerBoard* b = MatchManager::Instance()->GetBoard(u->playerID);
  // currentBuildCityIndex must still point into the leader's list of city kinds. With three kinds,
  // 0 to 2 can be founded and 3 fails.
  if (!b || !b->leaderBaseDataSO ||
      b->currentBuildCityIndex >= static_cast<int>(b->leaderBaseDataSO->cityDataSOs.size()))
    return call.Fail("player " + std::to_string(u->playerID) + " has no city kind left to found");
  UnitActionManager::Instance()->UnitBuildCity(u);
}

void TransferCity(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  V3Int cell;
  // The named player is the receiver, not the present owner; the cell is read only once that
  // player is known.
  TerritoryData* t = b ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  if (!t->city) return call.Fail("no city on " + cell.ToString());
  // A transfer to the present owner is reported as a failure and not passed on as a change of
  // hands.
  if (t->city->playerID == b->playerID) return call.Fail("the city already belongs to player " + std::to_string(b->playerID));
  PlayerActionManager::Instance()->TransferCity(b->playerID, cell);
}

// A click on a map cell with the pointer, by the operation state.
void ClickDefault(V3Int cell, UnitActionManager& actions, PlayerController& controller) {
  // Raised before the tile test, so a click on a cell without a tile still cancels what was going
  // on and then stops, with nothing new selected.
  actions.OnActionCancle.Raise();
  GridMapManager* map = GridMapManager::Instance();
  if (!map->territoryTilemap.HasTile(cell)) return;
  controller.operationState = OperationState::初步选择;
  actions.SelectTerritory(cell);
  Unit* u = map->GetUnitFromV3Int(cell);
  // A unit that is still walking is not selected; the click then selects only its territory and
  // plays the other sound.
  if (u && !u->unitMovement->isMoving) {
    actions.SelectUnit(u);
    SoundPlayer::Play(AudioPathConst::SFX_Select_0);
  } else {
    SoundPlayer::Play(AudioPathConst::SFX_Select_2);
  }
}

void Select(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  V3Int cell;
  TerritoryData* t = ArgCell(call, "cell", cell);
  if (!t) return;
  UnitActionManager& actions = *UnitActionManager::Instance();
  PlayerController& controller = *PlayerController::Instance();
  // The same click means different things by state, so a scenario often needs several "select"
  // commands in a row: the first picks a cell, the next one acts on it.
  switch (controller.operationState) {
    case OperationState::默认:
      ClickDefault(cell, actions, controller);
      break;
    case OperationState::初步选择:
      // A second click on the selected cell opens the city view, but only for a city of the
      // controlling player on a cell without a building slot; otherwise it cancels the selection.
      // A click on another cell starts a new selection.
      if (actions.selectedTerritory == t) {
        if (t->city && !t->buildingSlot && t->city->playerID == controller.currentControlPlayerID) {
          controller.operationState = OperationState::城市细览;
          actions.selectedCity = t->city;
          SoundPlayer::Play(AudioPathConst::SFX_PullUp);
        } else {
          actions.OnActionCancle.Raise();
          SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
        }
      } else {
        ClickDefault(cell, actions, controller);
      }
      break;
    case OperationState::城市细览:
      // In the city view the named cell does not matter: a click on the map closes the view.
      actions.selectedCity = nullptr;
      actions.OnActionCancle.Raise();
      break;
    case OperationState::单位操作: {
      Unit* u = actions.selectedUnit;
      // These are references to the manager's own lists, not copies, so they are searched before
      // the cancel event is raised, whose listeners may change them.
      const auto& targets = actions.canAttackTargets;
      const auto& range = actions.currentMovableRange;
      // Attack is tested before movement, so a cell found in both lists is attacked.
      if (u && std::find(targets.begin(), targets.end(), cell) != targets.end()) {
        Unit* defender = GridMapManager::Instance()->GetUnitFromV3Int(cell);
        u->Attack(cell);
        actions.OnActionCancle.Raise();
        SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
        RunOutRoutinesOf({u, defender});
        return;
      }
      if (u && std::find(range.begin(), range.end(), cell) != range.end()) {
        // The hover over the cell would have drawn this path before the click.
        actions.currentPath = actions.CalculatePathToTarget(cell);
        // The click walks the unit step by step, so the routines of its movement are run out below
        // before the next command.
        u->unitMovement->MoveStepByStep(actions.currentPath, false);
        Log::Info("单位移动到位置: " + cell.ToString());
        actions.OnActionCancle.Raise();
        SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
        RunOutRoutinesOf({u->unitMovement.get()});
        return;
      }
      // The cell is neither a target nor reachable, or no unit is selected: the click cancels the
      // operation.
      actions.OnActionCancle.Raise();
      SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
      break;
    }
  }
}

void Targets(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  if (!b) return;
  if (!call.Has("kind") || !call.command["kind"].is_string()) return call.Fail("\"kind\" must be a name");
  const std::string kind = call.command["kind"].get<std::string>();
  const int p = b->playerID;
  // Resolved for every kind when given, so a bad building name fails even where the kind does not
  // use it.
  const BuildingDataSO* building = call.Has("building") ? ArgBuilding(call) : nullptr;
  // A null building is normal when the key is absent, so only the call's failure flag tells a bad
  // name from a missing one.
  if (call.Failed()) return;
  V3IntSet set;
  // Names of RangeType values are tried first, then the names of the individual GetTargetV3Int
  // methods, so one "kind" key serves both.
  if (auto range = EnumFromName<RangeType>(kind)) {
    if (*range == RangeType::己方领土_可修建某一建筑 && !building)
      return call.Fail("\"building\" names the building of " + kind);
    set = GetTargetV3Int::ForRangeType(p, *range, building);
  } else if (kind == "GetCanOccupyV3IntList") {
    set = GetTargetV3Int::GetCanOccupyV3IntList(p);
  } else if (kind == "GetCanOccupyV3IntListByCity") {
    // This kind needs an extra "cell", which must hold a city; the set is then built for that
    // city.
    V3Int cell;
    TerritoryData* t = ArgCell(call, "cell", cell);
    if (!t) return;
    if (!t->city) return call.Fail("no city on " + cell.ToString());
    set = GetTargetV3Int::GetCanOccupyV3IntListByCity(cell);
  } else if (kind == "GetV3IntListWithoutBuildingOrCity") {
    set = GetTargetV3Int::GetV3IntListWithoutBuildingOrCity(p);
  } else if (kind == "GetCanBuildingV3IntList") {
    if (!building) return call.Fail("\"building\" names the building");
    set = GetTargetV3Int::GetCanBuildingV3IntList(p, building);
  } else if (kind == "GetSummonV3IntList") {
    set = GetTargetV3Int::GetSummonV3IntList(p);
  } else if (kind == "GetMyCityV3IntList") {
    set = GetTargetV3Int::GetMyCityV3IntList(p);
  } else if (kind == "GetMyTerritoryV3IntList") {
    set = GetTargetV3Int::GetMyTerritoryV3IntList(p);
  } else if (kind == "GetAllMyUnitV3IntList") {
    set = GetTargetV3Int::GetAllMyUnitV3IntList(p);
  } else {
    return call.Fail("unknown target set \"" + kind + "\"");
  }
  OrderedJson j;
  j["player"] = p;
  j["kind"] = kind;
  j["cells"] = Cells(set.Cells());
  PrintLine("TARGETS " + j.dump());
}

void Range(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  // The search requires a parent map, but no path is built here and it is dropped. The command
  // does not test isMoved or isAttacked itself.
  BFSFindPath::ParentMap parents;
  OrderedJson j;
  j["unit"] = CellJson(u->currentGridPos);
  j["movable"] = Cells(BFSFindPath::BFSCalculateMovableRange(u, parents));
  j["attack"] = Cells(AttackTargets(*u));
  PrintLine("RANGE " + j.dump());
}

}  // namespace

// A handler can be called from a scenario only once it is listed here under its name.
void RegisterUnitCommands(ScenarioCommands& commands) {
  commands.Add("move", Move);
  commands.Add("attack", Attack);
  commands.Add("startOccupy", StartOccupy);
  commands.Add("startDestroy", StartDestroy);
  commands.Add("buildCityWithUnit", BuildCityWithUnit);
  commands.Add("transferCity", TransferCity);
  commands.Add("select", Select);
  commands.Add("targets", Targets);
  commands.Add("range", Range);
}

}  // namespace tx::headless
