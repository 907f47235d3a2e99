// Scenario commands of the board and the match flow: start the match, write fields, found
// cities, put up buildings, summon, occupy, end turns, let time pass, award influence, dump.

#include <cstdio>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/headless/MatchHarness.h"
#include "game/headless/ScenarioSupport.h"
#include "game/headless/scenario_commands.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

#include <cmath>

namespace tx::headless {

namespace {

// Writes a JSON value into a field of the given kind, or fails the command.
struct FieldWriter {
  ScenarioCall& call;
  // Both members are references into the running command, so a writer must not outlive the call.
  const Json& value;
  bool Int(int& field) {
    // Judged by JSON type, not by value: 3.0 is refused although it is whole.
    if (!value.is_number_integer()) return Fail("an integer");
    // ScenarioInteger does both the range check and the write, so its result decides between
    // success and the error.
    if (!ScenarioInteger(value, field)) return Fail("an integer within ±1000000");
    return true;
  }
  bool Bool(bool& field) {
    if (!value.is_boolean()) return Fail("true or false");
    field = value.get<bool>();
    return true;
  }
  bool Float(float& field) {
    // The negated comparison also turns away NaN, which a plain > test would let through.
    if (!value.is_number() || !(std::fabs(value.get<double>()) <= kScenarioIntLimit))
      return Fail("a number within ±1000000");
    field = value.get<float>();
    return true;
  }
  // The result is false in each case, so a setter can report and leave in one return statement.
  bool Fail(const char* what) {
    call.Fail("field \"" + call.command.value("field", std::string()) + "\" takes " + what);
    return false;
  }
};

// The setters below share one pattern: match the field name, let the writer check and store the
// value, and report an unknown name. The value goes straight into the member, without the game
// logic that normally changes it.
bool SetPlayerField(ScenarioCall& call, PlayerBoard& b, const std::string& f, FieldWriter& w) {
  if (f == "moneyNum") return w.Int(b.moneyNum);
  if (f == "moneySpeedFixed") return w.Int(b.moneySpeedFixed);
  if (f == "rollCardCost") return w.Int(b.rollCardCost);
  if (f == "currentBuildCityIndex") return w.Int(b.currentBuildCityIndex);
  if (f == "isRollCard") return w.Bool(b.isRollCard);
  if (f == "isActive") return w.Bool(b.isActive);
  if (f == "isAI") return w.Bool(b.isAI);
  if (f == "templeBuff") return w.Bool(b.templeBuff);
  if (f == "QBDWBuff") return w.Bool(b.QBDWBuff);
  if (f == "CSTBuff") return w.Bool(b.CSTBuff);
  call.Fail("a player has no field \"" + f + "\"");
  return false;
}

// Collects the writer's result in ok instead of returning at once, because a successful write must
// be followed by the refreshes below.
bool SetCityField(ScenarioCall& call, City& c, const std::string& f, FieldWriter& w) {
  bool ok = false;
  if (f == "currentHP")
    ok = w.Int(c.currentHP);
  else if (f == "freePeopleNum")
    ok = w.Int(c.freePeopleNum);
  else if (f == "foodNum")
    ok = w.Int(c.foodNum);
  else if (f == "productionNum")
    ok = w.Int(c.productionNum);
  else if (f == "stabilityNum")
    ok = w.Int(c.stabilityNum);
  else if (f == "stabilityMax")
    ok = w.Int(c.stabilityMax);
  else if (f == "isCapital")
    ok = w.Bool(c.isCapital);
  else {
    call.Fail("a city has no field \"" + f + "\"");
    return false;
  }
  // A refused value changed nothing, so the refresh is skipped.
  if (ok) {
    c.RefreshResources();
    c.RefreshBars();
  }
  return ok;
}

bool SetCellField(ScenarioCall& call, TerritoryData& t, V3Int cell, const std::string& f,
                  FieldWriter& w) {
  if (f == "playerID") return w.Int(t.playerID);
  if (f == "food") return w.Int(t.food);
  if (f == "money") return w.Int(t.money);
  if (f == "production") return w.Int(t.production);
  if (f == "peopleMax") return w.Int(t.peopleMax);
  if (f == "people") return w.Int(t.people);
  if (f == "defenseAdd") return w.Float(t.defenseAdd);
  if (f == "territoryType") {
    // The cell's terrain asset changes; its outputs stay as they are.
    std::optional<TerritoryType> type;
    // Accepts the terrain by name or by number; any other JSON type leaves the optional empty and
    // fails below.
    if (w.value.is_string())
      type = EnumFromName<TerritoryType>(w.value.get<std::string>());
    else if (w.value.is_number_integer())
      type = EnumFromInt<TerritoryType>(w.value.get<long long>());
    const auto& terrains = DataManager::Instance()->territoryDataSOs;
    // The enum value doubles as the index into the terrain list. The cast to size_t turns a
    // negative value into a huge one, so this one comparison covers both ends.
    if (!type || static_cast<size_t>(*type) >= terrains.size()) return w.Fail("a terrain name");
    t.territoryDataSO = terrains[static_cast<size_t>(*type)];
    // The map manager has to be told, since the terrain pointer was swapped directly on the cell.
    GridMapManager::Instance()->NoteCellChanged();
    // The tile is redrawn only on a bare cell; under a city or a building slot the tilemap is left
    // as it is.
    if (!t.city && !t.buildingSlot)
      GridMapManager::Instance()->territoryTilemap.SetTile(cell, t.territoryDataSO->territoryTile);
    return true;
  }
  call.Fail("a cell has no field \"" + f + "\"");
  return false;
}

// Attribute names carry the prefix "unitAttr.", while currentHP and the turn flags belong to the
// unit itself. Setting maxHP leaves currentHP as it was, and the reverse.
bool SetUnitField(ScenarioCall& call, Unit& u, const std::string& f, FieldWriter& w) {
  if (f == "unitAttr.minAtk") return w.Int(u.unitAttr.minAtk);
  if (f == "unitAttr.maxAtk") return w.Int(u.unitAttr.maxAtk);
  if (f == "unitAttr.atkRange") return w.Int(u.unitAttr.atkRange);
  if (f == "unitAttr.maxHP") return w.Int(u.unitAttr.maxHP);
  if (f == "unitAttr.moveDist") return w.Int(u.unitAttr.moveDist);
  if (f == "currentHP") return w.Int(u.currentHP);
  if (f == "currentTurnMoveDistance") return w.Int(u.currentTurnMoveDistance);
  if (f == "roundCountDown") return w.Int(u.roundCountDown);
  if (f == "unitDisengageCountDown") return w.Int(u.unitDisengageCountDown);
  if (f == "isMoved") return w.Bool(u.isMoved);
  if (f == "isAttacked") return w.Bool(u.isAttacked);
  if (f == "isOccupied") return w.Bool(u.isOccupied);
  if (f == "isDestroyed") return w.Bool(u.isDestroyed);
  if (f == "equippedBadges") {
    if (!w.value.is_array()) return w.Fail("a list of {\"badgeName\", \"tier\"}");
    // Gathered aside first, so a bad entry halfway through the list leaves the unit's badges
    // untouched.
    std::vector<EquippedBadge> badges;
    for (const Json& b : w.value) {
      if (!b.is_object() || !b.contains("badgeName") || !b["badgeName"].is_string())
        return w.Fail("a list of {\"badgeName\", \"tier\"}");
      // An entry without "tier" counts as 铜; a tier that is given but has neither accepted type
      // empties the optional.
      std::optional<BadgeTier> tier = BadgeTier::铜;
      if (b.contains("tier")) {
        if (b["tier"].is_string())
          tier = EnumFromName<BadgeTier>(b["tier"].get<std::string>());
        else if (b["tier"].is_number_integer())
          tier = EnumFromInt<BadgeTier>(b["tier"].get<long long>());
        else
          tier.reset();
      }
      if (!tier) return w.Fail("badge tiers 铜, 银, 金, 特殊 (or 0 to 3)");
      badges.emplace_back(b["badgeName"].get<std::string>(), *tier);
    }
    // Replaces the whole list rather than adding to it: an empty array takes all badges away.
    u.equippedBadges = badges;
    return true;
  }
  call.Fail("a unit has no field \"" + f + "\"");
  return false;
}

// Checks the field and value first, then picks the target by the first key present, in the order
// player, cityAt, cell, unitAt. A command naming both a player and a cell therefore writes to the
// player.
void Set(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  if (!call.Has("field") || !call.command["field"].is_string())
    return call.Fail("missing \"field\"");
  if (!call.Has("value")) return call.Fail("missing \"value\"");
  const std::string field = call.command["field"].get<std::string>();
  FieldWriter writer{call, call.command["value"]};
  if (call.Has("player")) {
    if (PlayerBoard* b = ArgPlayer(call)) SetPlayerField(call, *b, field, writer);
    return;
  }
  V3Int cell;
  if (call.Has("cityAt")) {
    // The lookup on the next line uses the territory without a null test, so it depends on ArgCell
    // having accepted the cell.
    if (!ArgCell(call, "cityAt", cell)) return;
    City* c = GridMapManager::Instance()->GetTerritoryData(cell)->city;
    if (!c) return call.Fail("no city on " + cell.ToString());
    SetCityField(call, *c, field, writer);
    return;
  }
  if (call.Has("cell")) {
    if (TerritoryData* t = ArgCell(call, "cell", cell)) SetCellField(call, *t, cell, field, writer);
    return;
  }
  if (call.Has("unitAt")) {
    TerritoryData* t = ArgCell(call, "unitAt", cell);
    if (!t) return;
    if (!t->unit) return call.Fail("no unit on " + cell.ToString());
    SetUnitField(call, *t->unit, field, writer);
    return;
  }
  call.Fail("name the target with \"player\", \"unitAt\", \"cityAt\" or \"cell\"");
}

void StartMatchCommand(ScenarioCall& call) {
  if (MatchStartedFlag()) return call.Fail("the match has already started");
  // Raised before the start itself runs, so from here on another startMatch is refused.
  MatchStartedFlag() = true;
  StartMatch();
}

// Checks the cell and the player's remaining city kinds before calling the manager, so that the
// scenario gets a precise reason instead of the general failure at the end.
void BuildCity(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  V3Int cell;
  // The cell is read only once the player is known, so a single null test covers both arguments.
  TerritoryData* t = b ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  if (t->IsImpassable()) return call.Fail("cell " + cell.ToString() + " is impassable");
  if (t->city) return call.Fail("a city already stands on " + cell.ToString());
  // The index points at the next kind to found: with 3 kinds, 0 to 2 pass and 3 is refused.
  if (!b->leaderBaseDataSO ||
      b->currentBuildCityIndex >= static_cast<int>(b->leaderBaseDataSO->cityDataSOs.size()))
    return call.Fail("player " + std::to_string(b->playerID) + " has no city kind left to found");
  PlayerActionManager* actions = PlayerActionManager::Instance();
  // The manager's BuildCity takes only a player, so the cell has to be set here beforehand.
  actions->targetVector3Int = cell;
  if (!actions->BuildCity(b->playerID)) call.Fail("the city could not be founded");
}

void BuildingOn(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  const BuildingDataSO* building = b ? ArgBuilding(call) : nullptr;
  V3Int cell;
  // Player, building and cell are resolved in that order, each only if the one before succeeded.
  TerritoryData* t = building ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  if (!t->CheckCanBuilding())
    return call.Fail("nothing can be built on " + cell.ToString() +
                     " (impassable, a city or a building)");
  PlayerActionManager* actions = PlayerActionManager::Instance();
  actions->targetVector3Int = cell;
  // No result is taken from this call, so the check above is the only source of a failure message
  // once the arguments are resolved.
  actions->BuildingOn(b->playerID, building);
}

void Summon(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  const UnitDataSO* kind = b ? ArgUnitKind(call) : nullptr;
  V3Int cell;
  TerritoryData* t = kind ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  if (!t->CheckCanSummonUnit())
    return call.Fail("no unit can be placed on " + cell.ToString() +
                     " (impassable, a unit or a city)");
  PlayerActionManager* actions = PlayerActionManager::Instance();
  // The cell is handed over twice, as the manager's target and as an argument; keep the two equal.
  actions->targetVector3Int = cell;
  if (!actions->SummonUnit(b->playerID, kind, cell)) call.Fail("the unit could not be summoned");
}

// "city" may be any cell belonging to a city, not just the one the city stands on.
void Occupy(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  V3Int cityCell, cell;
  if (!ArgCell(call, "city", cityCell)) return;
  TerritoryData* t = ArgCell(call, "cell", cell);
  if (!t) return;
  if (!GridMapManager::Instance()->GetBelongCityV3Int(cityCell))
    return call.Fail("cell " + cityCell.ToString() + " belongs to no city");
  // An owner of -1 marks a neutral cell; land already held, even by the same player, is refused.
  if (t->playerID != -1) return call.Fail("cell " + cell.ToString() + " is not neutral");
  if (t->IsImpassable()) return call.Fail("cell " + cell.ToString() + " is impassable");
  UnitActionManager::Instance()->OccupyTerritory(cityCell, cell);
}

void EndTurn(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  if (MatchManager::Instance()->isGameOver) return call.Fail("the match is over");
  TurnManager::Instance()->EndTurn();
  // Runs after the turn manager has moved on, so it works on the new turn's state.
  AfterTurnChange();
}

// Does not ask for a started match. Zero seconds is accepted and still goes through PassGameTime.
void Wait(ScenarioCall& call) {
  if (!call.Has("seconds") || !call.command["seconds"].is_number() ||
      call.command["seconds"].get<double>() < 0)
    return call.Fail("\"seconds\" must be a number of at least 0");
  if (!PassGameTime(call.command["seconds"].get<double>()))
    call.Fail("game time stands still (the match is over)");
}

void Score(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  if (!b) return;
  auto points = call.Int("points");
  // Tests whether a number was read, not its value, so 0 points still reach the scoring manager.
  if (!points) return;
  std::string description = "";
  if (call.Has("description")) {
    if (!call.command["description"].is_string())
      return call.Fail("\"description\" must be a string");
    description = call.command["description"].get<std::string>();
  }
  // The score is booked under the round running now, which a scenario cannot choose.
  ScoringManager::Instance()->PlayerScore(b->playerID, *points, description,
                                          TurnManager::Instance()->currentRound);
}

// "cells": false leaves the cells out, a list of [x, y] keeps only those.
void Dump(ScenarioCall& call) {
  // The full state is built first and then trimmed, so the "cells" option affects the output and
  // not the match. The command needs no started match.
  OrderedJson state = DumpState();
  if (call.Has("cells")) {
    const Json& sel = call.command["cells"];
    if (sel.is_boolean()) {
      // True keeps all cells, the same as leaving the option out.
      if (!sel.get<bool>()) state.erase("cells");
    } else if (sel.is_array()) {
      OrderedJson kept = OrderedJson::array();
      for (const Json& c : sel) {
        if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer())
          return call.Fail("\"cells\" must be true, false or a list of [x, y]");
        // Output follows the order of the request: a position listed twice appears twice, and one
        // that matches no cell is dropped without an error.
        for (const auto& cell : state["cells"])
          if (cell["position"][0] == c[0] && cell["position"][1] == c[1]) kept.push_back(cell);
      }
      state["cells"] = kept;
    } else {
      return call.Fail("\"cells\" must be true, false or a list of [x, y]");
    }
  }
  // Called without an indent, dump() yields a single line, so the prefix and the whole state can
  // be read as one record.
  std::string line = "DUMP " + state.dump();
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  // Flushed at once, so a program reading the output through a pipe need not wait for the buffer
  // to fill.
  std::fflush(stdout);
}

}  // namespace

// Ties the command words used in scenarios to their handlers; a handler above cannot be reached by
// name until it is added here.
void RegisterBoardCommands(ScenarioCommands& commands) {
  commands.Add("startMatch", StartMatchCommand);
  commands.Add("set", Set);
  commands.Add("buildCity", BuildCity);
  commands.Add("buildingOn", BuildingOn);
  commands.Add("summon", Summon);
  commands.Add("occupy", Occupy);
  commands.Add("endTurn", EndTurn);
  commands.Add("wait", Wait);
  commands.Add("score", Score);
  commands.Add("dump", Dump);
}

}  // namespace tx::headless
