// Scenario commands of the board and the match flow: start the match, write fields, found
// cities, put up buildings, summon, occupy, end turns, let time pass, award influence, dump,
// and expect (a field holds a value, or a log line appeared).

#include <cstdio>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "headless/MatchHarness.h"
#include "headless/ScenarioSupport.h"
#include "headless/scenario_commands.h"
#include "game/manager/MatchManager.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

#include <cmath>

namespace tx::headless {

namespace {

// Writes a JSON value into a field of the given kind, or fails the command.
struct FieldWriter {
  // Both members are references, so a writer must not outlive the call or the JSON value it was
  // made from; Set creates one on its stack for a single command.
  ScenarioCall& call;
  const Json& value;
  bool Int(int& field) {
    // Two tests give two reasons: 2.5 is answered with "an integer", while 2000000 is answered
    // with the allowed range.
    if (!value.is_number_integer()) return Fail("an integer");
    if (!ScenarioInteger(value, field)) return Fail("an integer within ±1000000");
    return true;
  }
  bool Bool(bool& field) {
    if (!value.is_boolean()) return Fail("true or false");
    field = value.get<bool>();
    return true;
  }
  bool Float(float& field) {
    // Whole numbers are accepted too. The range is tested on the double, before the value is
    // narrowed to float.
    if (!value.is_number() || !(std::fabs(value.get<double>()) <= kScenarioIntLimit))
      return Fail("a number within ±1000000");
    field = value.get<float>();
    return true;
  }
  // Returns false in every case, so that a caller can report and leave in one statement.
  bool Fail(const char* what) {
    call.Fail("field \"" + call.command.value("field", std::string()) + "\" takes " + what);
    return false;
  }
};

// Compares the name with each settable field and writes straight into the board, with no refresh
// afterwards. An unknown name fails the call here and a bad value fails it in the writer, so Set
// can ignore the returned bool.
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

bool SetCityField(ScenarioCall& call, City& c, const std::string& f, FieldWriter& w) {
  // The result is kept instead of returned at once, because the refresh below has to follow a
  // successful write to any of these fields.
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
  if (ok) {
    // Skipped for a refused value, which left the city as it was.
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
    // A name or a number is accepted. Any other JSON type leaves the optional empty and is refused
    // by the check below.
    if (w.value.is_string())
      type = EnumFromName<TerritoryType>(w.value.get<std::string>());
    else if (w.value.is_number_integer())
      type = EnumFromInt<TerritoryType>(w.value.get<long long>());
    const auto& terrains = DataManager::Instance()->territoryDataSOs;
    // The enum value doubles as the index into the terrain list, so it must also lie inside that
    // list: with five terrains 4 is the last one accepted. The order of the list therefore has to
    // match the enum.
    if (!type || static_cast<size_t>(*type) >= terrains.size()) return w.Fail("a terrain name");
    t.territoryDataSO = terrains[static_cast<size_t>(*type)];
    GridMapManager& map = call.match().Map();
    // The terrain was assigned directly on the cell, so the map has to be told of the change
    // separately.
    map.NoteCellChanged();
    // A cell with a city or a building slot keeps the tile it shows; only a bare cell is redrawn
    // with the new terrain.
    if (!t.city && !t.buildingSlot) map.territoryTilemap.SetTile(cell, t.territoryDataSO->territoryTile);
    return true;
  }
  call.Fail("a cell has no field \"" + f + "\"");
  return false;
}

bool SetUnitField(ScenarioCall& call, Unit& u, const std::string& f, FieldWriter& w) {
  // The dotted names are compared as whole strings, not walked as paths, but they are spelled like
  // the paths expect uses. Each write touches one number only, so raising maxHP leaves currentHP
  // where it was.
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
    // Built up separately and assigned at the end, so a bad entry leaves the unit's badges
    // untouched. The list replaces the old badges and does not add to them; an empty list removes
    // them all.
    std::vector<EquippedBadge> badges;
    for (const Json& b : w.value) {
      if (!b.is_object() || !b.contains("badgeName") || !b["badgeName"].is_string())
        return w.Fail("a list of {\"badgeName\", \"tier\"}");
      // An entry without "tier" gets 铜. A tier that is present but neither text nor an integer
      // empties the optional, so it is refused below instead of falling back to this default.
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
    u.equippedBadges = badges;
    return true;
  }
  call.Fail("a unit has no field \"" + f + "\"");
  return false;
}

// Checks the field and value first, then picks the target by the first key present, in the order
// player, cityAt, cell, unitAt. Other target keys in the same command are ignored, and Expect
// tries them in a different order, so a script should name just one.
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
    if (!ArgCell(call, "cityAt", cell)) return;
    // ArgCell has just found this cell on the map, so the second lookup is used without another
    // null test.
    City* c = call.match().Map().GetTerritoryData(cell)->city;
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
  if (call.session.started) return call.Fail("the match has already started");
  // Raised before StartMatch runs. RequireMatch reads this flag, and from here on a second
  // startMatch is refused.
  call.session.started = true;
  StartMatch(call.match());
}

// An operation's refusal fails the command with the operation's reason.
void Check(ScenarioCall& call, const OpCheck& done) {
  if (!done) call.Fail(done.reason);
}

void BuildCity(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  V3Int cell;
  // Each lookup runs only if the one before it succeeded, so the command stops at its first
  // reason. The territory pointer merely proves that the cell is on the map; the operation takes
  // the cell itself.
  TerritoryData* t = b ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  Check(call, call.match().Operations().FoundCity(b->playerID, cell));
}

void BuildingOn(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  // Player, building and cell are resolved in that order, so an unknown building leaves the cell
  // unread.
  const BuildingDataSO* building = b ? ArgBuilding(call) : nullptr;
  V3Int cell;
  TerritoryData* t = building ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  Check(call, call.match().Operations().Build(b->playerID, building, cell));
}

void Summon(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  const UnitDataSO* kind = b ? ArgUnitKind(call) : nullptr;
  V3Int cell;
  TerritoryData* t = kind ? ArgCell(call, "cell", cell) : nullptr;
  if (!t) return;
  // The lookups only prove that the arguments exist. Whether the summon is allowed is decided by
  // the operation, and Check passes its refusal on.
  Check(call, call.match().Operations().Summon(b->playerID, kind, cell));
}

void Occupy(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  V3Int cityCell, cell;
  // Unlike the commands above this one names no player: the city's cell and the cell to take are
  // all that the operation receives.
  if (!ArgCell(call, "city", cityCell)) return;
  if (!ArgCell(call, "cell", cell)) return;
  Check(call, call.match().Operations().Occupy(cityCell, cell));
}

void EndTurn(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  Match& match = call.match();
  OpCheck ended = match.Operations().EndTurn(match.CurrentTurnPlayerID());
  // A refused end of turn leaves here, so the due routines run only after the turn really changed.
  if (!ended) return call.Fail(ended.reason);
  AfterTurnChange(call);
}

void Wait(ScenarioCall& call) {
  // The tests run from left to right: the key must exist and be a number before it is read as a
  // double. Zero is accepted. No started match is demanded, and PassGameTime itself reports
  // whether time could move.
  if (!call.Has("seconds") || !call.command["seconds"].is_number() ||
      call.command["seconds"].get<double>() < 0)
    return call.Fail("\"seconds\" must be a number of at least 0");
  if (!call.match().PassGameTime(call.command["seconds"].get<double>()))
    call.Fail("game time stands still (the match is over)");
}

void Score(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* b = ArgPlayer(call);
  if (!b) return;
  auto points = call.Int("points");
  if (!points) return;
  std::string description = "";
  if (call.Has("description")) {
    if (!call.command["description"].is_string())
      return call.Fail("\"description\" must be a string");
    description = call.command["description"].get<std::string>();
  }
  // The points are credited to the round being played now. Their sign is not tested here, so a
  // negative number is passed on as it is.
  call.match().Scoring().PlayerScore(b->playerID, *points, description, call.match().CurrentRound());
}

// "cells": false leaves the cells out, a list of [x, y] keeps only those.
void Dump(ScenarioCall& call) {
  // The full state is built first and trimmed afterwards. Without "cells", or with true, it is
  // printed whole.
  OrderedJson state = DumpState(call.match());
  if (call.Has("cells")) {
    const Json& sel = call.command["cells"];
    if (sel.is_boolean()) {
      if (!sel.get<bool>()) state.erase("cells");
    } else if (sel.is_array()) {
      // The kept cells follow the order of the request, not that of the dump: [[2, 1], [0, 0]]
      // puts (2, 1) first. A position that matches no cell adds nothing, and one listed twice
      // appears twice.
      OrderedJson kept = OrderedJson::array();
      for (const Json& c : sel) {
        if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer())
          return call.Fail("\"cells\" must be true, false or a list of [x, y]");
        for (const auto& cell : state["cells"])
          if (cell["position"][0] == c[0] && cell["position"][1] == c[1]) kept.push_back(cell);
      }
      state["cells"] = kept;
    } else {
      return call.Fail("\"cells\" must be true, false or a list of [x, y]");
    }
  }
  std::string line = "DUMP " + state.dump();
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintLine(const std::string& line) {
  // Flushing on both sides hands the line over at once, so it is not left waiting in the buffer if
  // the run stops abruptly later.
  std::fflush(stdout);
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The value at a dotted path ("unitAttr.atkRange", "handCards.0.cardName") of a dumped object;
// null when the path leads nowhere.
const Json* FieldAt(const Json& root, const std::string& path) {
  // Walks down one key per round. For "handCards.0.cardName" the dots lie at 9 and 11, so the keys
  // are "handCards", "0" and "cardName", starting at 0, 10 and 12. The result points into root and
  // is valid only as long as root lives.
  const Json* at = &root;
  size_t start = 0;
  // Equality is allowed so that a path ending in a dot still yields its last, empty key; substr
  // accepts a start equal to the length.
  while (at && start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (at->is_object()) {
      auto it = at->find(key);
      at = it == at->end() ? nullptr : &*it;
    } else if (at->is_array() && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos &&
               key.size() < 9 && std::stoul(key) < at->size()) {
      // The condition above let through only digits, at most eight of them, so stoul cannot throw
      // here, and the index is known to be below the size. On a list of three, "2" is the last
      // element and "3" leads to null.
      at = &(*at)[std::stoul(key)];
    } else {
      at = nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return at;
}

// An expectation that failed: the command fails with the reason and the run is marked.
void Unmet(ScenarioCall& call, const std::string& why) {
  // Counted only for expectations that did not hold. A malformed expect, such as one without
  // "field", uses call.Fail alone and leaves this count as it is.
  ++call.session.unmetExpectations;
  call.Fail(why);
}

// {"log": "text"}: some log line since the scenario began holds the text.
// {"field": "f", "value": v} with "player", "unitAt", "cityAt" or "cell" (or none: the match's
// own fields such as "round"): the field, named as in the DUMP line, equals the value.
// A met expectation prints "EXPECT <what> <field> = <value>" (or "EXPECT log \"text\"").
void Expect(ScenarioCall& call) {
  // Handled before RequireMatch, so log text can be expected even when no match has been started.
  if (call.Has("log")) {
    if (!call.command["log"].is_string()) return call.Fail("\"log\" must be a string");
    const std::string text = call.command["log"].get<std::string>();
    // With no recorder attached there is nothing to search, which counts as unmet rather than as
    // met.
    if (!call.session.heard || !call.session.heard->Contains(text))
      return Unmet(call, "no log line holds \"" + text + "\"");
    // Dumping the text as JSON quotes and escapes it, so text holding a line break still prints as
    // a single line.
    PrintLine("EXPECT log " + Json(text).dump());
    return;
  }
  if (!RequireMatch(call)) return;
  if (!call.Has("field") || !call.command["field"].is_string()) return call.Fail("missing \"field\"");
  if (!call.Has("value")) return call.Fail("missing \"value\"");
  const std::string field = call.command["field"].get<std::string>();
  std::string what;
  OrderedJson dumped;
  V3Int cell;
  if (call.Has("player")) {
    const PlayerBoard* b = ArgPlayer(call);
    if (!b) return;
    what = "player " + std::to_string(b->playerID);
    dumped = DumpPlayer(*b);
  } else if (call.Has("unitAt")) {
    const TerritoryData* t = ArgCell(call, "unitAt", cell);
    if (!t) return;
    // An absent unit is an unmet expectation, since the board differs from what the script
    // expected, while a cell off the map is a mistake in the command and fails it without being
    // counted.
    if (!t->unit) return Unmet(call, "no unit on " + cell.ToString());
    what = "unit " + cell.ToString();
    dumped = DumpUnit(*t->unit);
  } else if (call.Has("cityAt")) {
    const TerritoryData* t = ArgCell(call, "cityAt", cell);
    if (!t) return;
    if (!t->city) return Unmet(call, "no city on " + cell.ToString());
    what = "city " + cell.ToString();
    dumped = DumpCity(*t->city);
  } else if (call.Has("cell")) {
    const TerritoryData* t = ArgCell(call, "cell", cell);
    if (!t) return;
    what = "cell " + cell.ToString();
    dumped = DumpCell(cell, *t);
  } else {
    what = "match";
    dumped = DumpState(call.match());
    // The match's own fields are compared without the cells, so the path "cells" leads nowhere
    // here; a single cell is reached through the "cell" key instead.
    dumped.erase("cells");
  }
  // The dump is an ordered JSON type, while the command's value and FieldAt use the plain one.
  // Going through text converts it, and root has to stay alive while actual points into it.
  const Json root = Json::parse(dumped.dump());
  const Json* actual = FieldAt(root, field);
  const Json& expected = call.command["value"];
  if (!actual) return Unmet(call, what + " has no field \"" + field + "\"");
  // Types count as well as values: the text "3" does not equal the number 3, although 3 and 3.0
  // do. Lists and objects have to match as a whole.
  if (*actual != expected)
    return Unmet(call, what + " " + field + " is " + actual->dump() + ", expected " + expected.dump());
  PrintLine("EXPECT " + what + " " + field + " = " + actual->dump());
}

}  // namespace

// The strings are the command names that scripts write, so renaming one breaks the scripts using
// it, while the handler functions can be renamed freely.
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
  commands.Add("expect", Expect);
}

}  // namespace tx::headless
