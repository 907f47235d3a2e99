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
#include "headless/MatchHarness.h"
#include "headless/ScenarioSupport.h"
#include "headless/scenario_commands.h"
#include "game/map/GridMapManager.h"
#include "game/so/Enums.h"
#include "game/tool/辅助算法/GetTargetV3Int.h"

namespace tx::headless {

namespace {

// The flush before the write sends out whatever stdout still buffers, and the one after makes the
// finished line visible at once, so a reader on a pipe gets the line in its place among the rest.
void PrintLine(const std::string& line) {
  std::fflush(stdout);
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Starts from an explicit array, so an empty set of cells prints as [] and not as null.
OrderedJson Cells(const std::vector<V3Int>& cells) {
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
  // Tested before the unit, so an impassable cell is named as such and not reported as merely
  // empty.
  if (t->IsImpassable()) {
    call.Fail("cell " + cell.ToString() + " is impassable");
    return nullptr;
  }
  // A unit that is dead but still linked to its cell counts as no unit, so no command can give it
  // orders.
  if (!t->unit || t->unit->IsDead()) {
    call.Fail("no unit on " + cell.ToString());
    return nullptr;
  }
  return t->unit;
}

// Lets game time pass in small steps while the routines of these owners run (a person's attack,
// a counter-attack, a walk), so their presentation waits run out without skipping past them.
void RunOutRoutinesOf(ScenarioCall& call, std::initializer_list<const void*> owners) {
  // At most 2000 steps of 0.05, that is 100 units of game time, so a routine that never finishes
  // cannot hang the scenario. The owners serve as keys for CountFor; a null owner is skipped,
  // which lets a caller pass a defender that may not exist. It also stops when PassGameTime
  // returns false.
  for (int i = 0; i < 2000; ++i) {
    bool busy = false;
    for (const void* o : owners) busy = busy || (o && Routines().CountFor(o) > 0);
    if (!busy || !call.match().PassGameTime(0.05)) break;
  }
}

// Turns a refused operation into the failure of the command, with the refusal's own reason; a
// success leaves the call untouched.
void Check(ScenarioCall& call, const OpCheck& done) {
  if (!done) call.Fail(done.reason);
}

// The order is given in the name of the unit's owner, not of the player whose turn it is. A
// missing "direct" means a jump; a value that is not a boolean is refused before anything moves.
void Move(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "from");
  if (!u) return;
  V3Int to;
  if (!ArgCell(call, "to", to)) return;
  bool direct = true;
  if (call.Has("direct")) {
    if (!call.command["direct"].is_boolean()) return call.Fail("\"direct\" must be true or false");
    direct = call.command["direct"].get<bool>();
  }
  OpCheck moved = call.match().Operations().Move(u->playerID, u->currentGridPos, to,
                                                 direct ? MoveStyle::Jump : MoveStyle::Walk);
  if (!moved) return call.Fail(moved.reason);
  // The walk's routines are counted under the unit's movement object, not under the unit, so that
  // is the owner to wait for. A jump returns without letting time pass.
  if (!direct) RunOutRoutinesOf(call, {u->unitMovement.get()});
}

void Attack(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "from");
  if (!u) return;
  V3Int target;
  if (!ArgCell(call, "target", target)) return;
  // Looked up before the strike, because the strike may change what stands on the cell. It may be
  // null, which RunOutRoutinesOf skips.
  Unit* defender = call.match().UnitAt(target);
  OpCheck struck = call.match().Operations().Attack(u->playerID, u->currentGridPos, target);
  if (!struck) return call.Fail(struck.reason);
  // Waits for both sides, since a counter-attack runs under the defender and not under the
  // attacker.
  RunOutRoutinesOf(call, {u, defender});
}

void StartOccupy(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  Check(call, call.match().Operations().StartOccupy(u->playerID, u->currentGridPos));
}

void StartDestroy(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  Check(call, call.match().Operations().StartDestroy(u->playerID, u->currentGridPos));
}

void BuildCityWithUnit(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  PlayerOperations& ops = call.match().Operations();
  // The refusal is taken from this check, because the result of the founding call below is not
  // looked at.
  OpCheck can = ops.CanFoundCityWithUnit(u->playerID, u->currentGridPos);
  if (!can) return call.Fail(can.reason);
  ops.FoundCityWithUnit(u->playerID, u->currentGridPos);
}

void TransferCity(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  V3Int cell;
  // Without a player the cell is not even read, so the call keeps the first failure.
  TerritoryData* t = b ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  Check(call, call.match().Operations().TransferCity(b->playerID, cell));
}

// A pointer click on a map cell, as the person's pointer handles it.
void Select(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  V3Int cell;
  TerritoryData* t = ArgCell(call, "cell", cell);
  if (!t) return;
  const client::MapPointer::ClickResult done = call.session.pointer->HandleMouseClick(cell);
  // A click that started neither an attack nor a walk returns without letting game time pass.
  if (done.attacker) RunOutRoutinesOf(call, {done.attacker, done.defender});
  if (done.walker) RunOutRoutinesOf(call, {done.walker->unitMovement.get()});
}

// Prints one set of cells for a player. The kind is tried as a RangeType name first and then as
// one of the function names below; a kind that matches neither fails without printing.
void Targets(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  if (!b) return;
  if (!call.Has("kind") || !call.command["kind"].is_string()) return call.Fail("\"kind\" must be a name");
  const std::string kind = call.command["kind"].get<std::string>();
  const int p = b->playerID;
  Match& match = call.match();
  // The building is optional for most kinds, but one that is given must resolve: the Failed check
  // stops the command even for a kind that would not use it.
  const BuildingDataSO* building = call.Has("building") ? ArgBuilding(call) : nullptr;
  if (call.Failed()) return;
  V3IntSet set;
  if (auto range = EnumFromName<RangeType>(kind)) {
    // This range depends on which building is meant, so it is refused without one; the other range
    // types pass the null on.
    if (*range == RangeType::己方领土_可修建某一建筑 && !building)
      return call.Fail("\"building\" names the building of " + kind);
    set = GetTargetV3Int::ForRangeType(match, p, *range, building);
  } else if (kind == "GetCanOccupyV3IntList") {
    set = GetTargetV3Int::GetCanOccupyV3IntList(match, p);
  } else if (kind == "GetCanOccupyV3IntListByCity") {
    V3Int cell;
    TerritoryData* t = ArgCell(call, "cell", cell);
    if (!t) return;
    // This set starts from a city, so a valid cell without one fails here and not with an empty
    // set.
    if (!t->city) return call.Fail("no city on " + cell.ToString());
    set = GetTargetV3Int::GetCanOccupyV3IntListByCity(match, cell);
  } else if (kind == "GetV3IntListWithoutBuildingOrCity") {
    set = GetTargetV3Int::GetV3IntListWithoutBuildingOrCity(match, p);
  } else if (kind == "GetCanBuildingV3IntList") {
    if (!building) return call.Fail("\"building\" names the building");
    set = GetTargetV3Int::GetCanBuildingV3IntList(match, p, building);
  } else if (kind == "GetSummonV3IntList") {
    set = GetTargetV3Int::GetSummonV3IntList(match, p);
  } else if (kind == "GetMyCityV3IntList") {
    set = GetTargetV3Int::GetMyCityV3IntList(match, p);
  } else if (kind == "GetMyTerritoryV3IntList") {
    set = GetTargetV3Int::GetMyTerritoryV3IntList(match, p);
  } else if (kind == "GetAllMyUnitV3IntList") {
    set = GetTargetV3Int::GetAllMyUnitV3IntList(match, p);
  } else {
    return call.Fail("unknown target set \"" + kind + "\"");
  }
  OrderedJson j;
  j["player"] = p;
  j["kind"] = kind;
  j["cells"] = Cells(set.Cells());
  PrintLine("TARGETS " + j.dump());
}

// Both lists are asked for by the unit's current cell and go into one line, so a scenario can
// compare them for the same moment. Nothing is ordered and no game time passes.
void Range(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Unit* u = ArgUnit(call, "unitAt");
  if (!u) return;
  PlayerOperations& ops = call.match().Operations();
  OrderedJson j;
  j["unit"] = CellJson(u->currentGridPos);
  j["movable"] = Cells(ops.MovableRange(u->currentGridPos));
  j["attack"] = Cells(ops.AttackTargets(u->currentGridPos));
  PrintLine("RANGE " + j.dump());
}

}  // namespace

// These names are what a scenario writes under "do". ReadScenario looks each one up before the run
// begins, so a renamed command makes old scenario files fail at once.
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
