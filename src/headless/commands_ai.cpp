// Scenario commands of the computer players: a whole computer turn, single behaviour-tree nodes,
// unit orders, the blackboard's fields, a dump of the computer players' memory, and the board
// invariant check.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "core/log.h"
#include "core/numbers.h"
#include "core/runtime.h"
#include "game/ai/AIBlackBoard.h"
#include "game/ai/AISupMethods.h"
#include "game/ai/BoardInvariants.h"
#include "game/ai/NumberFormat.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/ai/UnitAI.h"
#include "game/board/PlayerBoard.h"
#include "game/board/unit/Unit.h"
#include "headless/scenario_commands.h"
#include "game/match/Match.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"

namespace tx::headless {

namespace {

// Gives the player's tree ready for use, or fails the call and returns null. The board and its
// tree are tested separately so that the reason tells an unknown id from a player without a tree.
PlayerAIBehaviorTree* TreeOf(ScenarioCall& call, int playerID) {
  PlayerBoard* board = call.match().Player(playerID);
  if (!board) {
    call.Fail("no player " + std::to_string(playerID));
    return nullptr;
  }
  if (!board->playerAIBehaviorTree) {
    call.Fail("player " + std::to_string(playerID) + " has no behaviour tree");
    return nullptr;
  }
  // Activation happens only while the tree is not yet active, so a later command on the same
  // player works with the tree and blackboard as the earlier ones left them, for example an aiSet
  // followed by an aiNode.
  if (!board->playerAIBehaviorTree->IsActivated()) board->playerAIBehaviorTree->Activate(board);
  return board->playerAIBehaviorTree;
}

// The player named by "player", or the player whose turn it is.
std::optional<int> PlayerArg(ScenarioCall& call) {
  // When the key is present its result stands, even an empty one, so a bad id does not fall back
  // to the player whose turn it is.
  if (call.Has("player")) return call.Int("player");
  return call.match().CurrentTurnPlayerID();
}

// Maps the text a script writes in "node" to the call it makes on the tree. The map is built once,
// on the first call, and handed out by reference, so the iterators that aiNode takes from two
// separate calls belong to the same map. A new node needs an entry here to be reachable from a
// script.
const std::map<std::string, std::function<void(PlayerAIBehaviorTree&)>>& Nodes() {
  static const std::map<std::string, std::function<void(PlayerAIBehaviorTree&)>> nodes = {
      {"BlackBoardUpdate", [](PlayerAIBehaviorTree& t) { t.blackboard->BlackBoardUpdate(); }},
      {"开拓者寻找最佳目标位置建城", [](PlayerAIBehaviorTree& t) { t.开拓者寻找最佳目标位置建城(); }},
      {"战略态势评估", [](PlayerAIBehaviorTree& t) { t.战略态势评估(); }},
      {"计算玩家的每座城市的防御压力", [](PlayerAIBehaviorTree& t) { t.计算玩家的每座城市的防御压力(); }},
      {"评估玩家的基础军事压力", [](PlayerAIBehaviorTree& t) { t.评估玩家的基础军事压力(); }},
      {"玩家宏策略规划", [](PlayerAIBehaviorTree& t) { t.玩家宏策略规划(); }},
      {"战略方针和具体的目标以及分配策略", [](PlayerAIBehaviorTree& t) { t.战略方针和具体的目标以及分配策略(); }},
      {"进攻目标评估", [](PlayerAIBehaviorTree& t) { t.进攻目标评估(); }},
      {"防御目标分配", [](PlayerAIBehaviorTree& t) { t.防御目标分配(); }},
      {"技能树加点", [](PlayerAIBehaviorTree& t) { t.技能树加点(); }},
      {"城市级操作", [](PlayerAIBehaviorTree& t) { t.城市级操作(); }},
      {"自动开拓城市领土", [](PlayerAIBehaviorTree& t) { t.自动开拓城市领土(); }},
      {"建造城市建筑", [](PlayerAIBehaviorTree& t) { t.建造城市建筑(); }},
      {"生产战斗单位", [](PlayerAIBehaviorTree& t) { t.生产战斗单位(); }},
      {"城市工作人口分配", [](PlayerAIBehaviorTree& t) { t.城市工作人口分配(); }},
      {"单位级操作", [](PlayerAIBehaviorTree& t) { t.单位级操作(); }},
      {"RunDecisions", [](PlayerAIBehaviorTree& t) { t.RunDecisions(); }},
  };
  return nodes;
}

// Only x and y are written; the z of the cell is left out, and SetBlackBoardField puts 0 there
// when it reads a cell back.
Json CellJson(V3Int c) { return Json::array({c.x, c.y}); }

// A chance as the log shows it, four decimals, without the binary noise of the float.
double Chance(float v) { return std::stod(NumberFormat::Fixed(v, 4)); }

Json BlackBoardJson(const AIBlackBoard& bb) {
  Json enemies = Json::object();
  // JSON object keys are text, so the player id is converted here; the enemyPlayers branch of
  // SetBlackBoardField parses it back to a number.
  for (const auto& [id, turns] : bb.enemyPlayers) enemies[std::to_string(id)] = turns;
  Json defense = Json::array();
  for (const auto& [cell, info] : bb.cityDefenseData)
    defense.push_back({{"city", CellJson(cell)},
                       {"defensePressure", info.defensePressure},
                       {"assignedDefenseUnits", info.assignedDefenseUnits}});
  return {{"currentMacroStrategy", ToString(bb.currentMacroStrategy)},
          {"currentMilStrategy", ToString(bb.currentMilStrategy)},
          {"baseMilPressure", bb.baseMilPressure},
          {"playerDefensePressure", bb.playerDefensePressure()},
          {"unlockNodeProbability", Chance(bb.unlockNodeProbability)},
          {"autoExpandTerritoryProbability", Chance(bb.autoExpandTerritoryProbability)},
          {"attackProbability", Chance(bb.attackProbability)},
          {"attackPlayerID", bb.attackPlayerID},
          {"attackTargetCityV3Int", CellJson(bb.attackTargetCityV3Int)},
          {"attackCountDown", bb.attackCountDown},
          {"enemyPlayers", enemies},
          {"cityDefenseData", defense}};
}

// Writes the one field whose name matches and returns true, or returns false with the reason in
// why and the field unchanged. The names are those BlackBoardJson prints, but
// playerDefensePressure and cityDefenseData can only be read, not set.
bool SetBlackBoardField(AIBlackBoard& bb, const std::string& field, const Json& v, std::string& why) {
  // Generic over the field's type: decltype(target) is a reference, which must be stripped before
  // it can name the type to convert to. The range test runs on the double before anything is
  // stored, and its negated form also refuses NaN, which compares false with every number.
  auto number = [&](auto& target) {
    // Within ±1000000 like every scenario number: a larger one would not fit the field.
    if (!v.is_number() || !(std::fabs(v.get<double>()) <= double(kScenarioIntLimit))) {
      why = "\"value\" must be a number within ±" + std::to_string(kScenarioIntLimit);
      return false;
    }
    target = v.get<std::remove_reference_t<decltype(target)>>();
    return true;
  };
  if (field == "attackProbability") return number(bb.attackProbability);
  if (field == "unlockNodeProbability") return number(bb.unlockNodeProbability);
  if (field == "autoExpandTerritoryProbability") return number(bb.autoExpandTerritoryProbability);
  if (field == "baseMilPressure") return number(bb.baseMilPressure);
  if (field == "attackPlayerID") return number(bb.attackPlayerID);
  if (field == "attackCountDown") return number(bb.attackCountDown);
  if (field == "attackTargetCityV3Int") {
    int x = 0, y = 0;
    // The size is tested before v[0] and v[1] are read, and both numbers go to locals first, so a
    // bad y does not leave half a target behind. Further elements are ignored: [3, 4, 9] gives the
    // cell (3, 4, 0).
    if (!v.is_array() || v.size() < 2 || !ScenarioInteger(v[0], x) || !ScenarioInteger(v[1], y)) {
      why = "\"value\" must be [x, y]";
      return false;
    }
    bb.attackTargetCityV3Int = V3Int(x, y, 0);
    return true;
  }
  if (field == "currentMilStrategy" || field == "currentMacroStrategy") {
    std::string name = v.is_string() ? v.get<std::string>() : "";
    if (field == "currentMilStrategy") {
      // The text is compared with ToString of each listed value, so a script uses the same
      // spelling that aiDump prints. A new strategy has to be added to this list before it can be
      // set.
      for (auto s : {AIBlackBoard::AIMilStrategy::进攻, AIBlackBoard::AIMilStrategy::全面防御, AIBlackBoard::AIMilStrategy::待定})
        if (name == ToString(s)) {
          bb.currentMilStrategy = s;
          return true;
        }
    } else {
      for (auto s : {AIBlackBoard::AIMacroStrategy::发展, AIBlackBoard::AIMacroStrategy::军事})
        if (name == ToString(s)) {
          bb.currentMacroStrategy = s;
          return true;
        }
    }
    why = "unknown strategy \"" + name + "\"";
    return false;
  }
  if (field == "enemyPlayers") {
    if (!v.is_object()) {
      why = "\"value\" must be an object of player id → turns";
      return false;
    }
    // Collected in a local map and assigned only after the last entry passed, so one bad entry
    // leaves the old enemies in place. The assignment replaces the whole map: {"2": 5} leaves
    // player 2 as the single enemy, whoever was there before.
    std::map<int, int> enemies;
    for (auto it = v.begin(); it != v.end(); ++it) {
      int turns = 0, id = 0;
      if (!ScenarioInteger(it.value(), turns)) {
        why = "turns must be integers";
        return false;
      }
      // The key is text, so it needs the text parser, with the same limits that apply to numbers
      // given as JSON.
      if (!ParseIntegerAs(it.key(), -kScenarioIntLimit, kScenarioIntLimit, id)) {
        why = "player ids must be integers";
        return false;
      }
      enemies[id] = turns;
    }
    bb.enemyPlayers = enemies;
    return true;
  }
  why = "unknown blackboard field \"" + field + "\"";
  return false;
}

}  // namespace

void RegisterAICommands(ScenarioCommands& commands) {
  // The current computer player's whole turn: its decisions (unless its turn routine already
  // took them), the 2 s wait and the end of its turn. Exactly one turn: the command stops as
  // soon as that turn has ended, whoever plays next.
  commands.Add("aiTurn", [](ScenarioCall& call) {
    PlayerBoard* board = call.match().Player(call.match().CurrentTurnPlayerID());
    // The null test comes first, since the current turn's id may have no board behind it.
    if (!board || !board->isAI) return call.Fail("the current player is not a computer player");
    PlayerAIBehaviorTree* tree = TreeOf(call, board->playerID);
    if (!tree) return;
    // Read before any routine runs. A change of this serial is the one sign that the turn has
    // ended, so reading it later could miss a turn that ended at once.
    const long turn = call.match().Turns().turnSerial;
    // A pending turn already has its routine under way, and starting another would make the player
    // decide twice in one turn.
    if (!tree->IsTurnPending()) Routines().Start(&call.match().Turns(), tree->回合执行行为树根节点());
    // Time is moved on step by step until the serial differs, FastForward returns false or the
    // guard runs out. The guard of 100000 steps keeps a turn that never ends from hanging the run,
    // and the check after the loop then reports it.
    for (int guard = 0; call.match().Turns().turnSerial == turn && guard < 100000; ++guard)
      if (!Runtime::Get().FastForward()) break;
    const TurnManager& turns = call.match().Turns();
    // An unchanged serial is no failure when the round limit was reached or the game is over; the
    // command fails only for a turn that stalled while the match was still going.
    if (turns.turnSerial == turn && !turns.roundLimitReached && !call.match().Players().isGameOver)
      call.Fail("the computer player's turn did not end");
  });

  // Runs one node directly, outside the normal order of a turn, so the script has to bring about
  // whatever state that node reads. The tree is fetched before the name is checked, which means
  // that an unknown node name can still leave the tree activated.
  commands.Add("aiNode", [](ScenarioCall& call) {
    auto player = PlayerArg(call);
    if (!player) return;
    PlayerAIBehaviorTree* tree = TreeOf(call, *player);
    if (!tree) return;
    if (!call.command.contains("node") || !call.command["node"].is_string()) return call.Fail("missing \"node\"");
    std::string name = call.command["node"].get<std::string>();
    auto it = Nodes().find(name);
    if (it == Nodes().end()) return call.Fail("unknown node \"" + name + "\"");
    it->second(*tree);
  });

  commands.Add("aiSet", [](ScenarioCall& call) {
    auto player = PlayerArg(call);
    if (!player) return;
    PlayerAIBehaviorTree* tree = TreeOf(call, *player);
    if (!tree) return;
    if (!call.command.contains("field") || !call.command["field"].is_string()) return call.Fail("missing \"field\"");
    // Only the presence of the value is tested here, because its proper type depends on the field;
    // SetBlackBoardField checks that.
    if (!call.command.contains("value")) return call.Fail("missing \"value\"");
    std::string why;
    if (!SetBlackBoardField(*tree->blackboard, call.command["field"].get<std::string>(), call.command["value"], why))
      call.Fail(why);
  });

  // A standing order for the unit on a cell: attack / defend a city cell, idle, walk to a cell,
  // or play its turn now.
  commands.Add("aiUnit", [](ScenarioCall& call) {
    auto at = call.Cell("unitAt");
    if (!at) return;
    Unit* unit = call.match().UnitAt(*at);
    if (!unit) return call.Fail("no unit on " + at->ToString());
    UnitAI* ai = AIOf(unit);
    if (!ai) return call.Fail("the unit has no unit AI");
    std::string order = call.command.value("order", std::string());
    // These two orders take no cell, so they are handled before "cell" is read. The orders below
    // all need one, and a missing cell is therefore noticed before an unknown order name.
    if (order == "idle") return ai->SetIdle();
    if (order == "execute") return ai->ExecuteAIMovement();
    auto cell = call.Cell("cell");
    if (!cell) return;
    if (order == "attack") return ai->SetAttackTarget(*cell);
    if (order == "defend") return ai->SetDefenseTarget(*cell);
    if (order == "target") return ai->SetTarget(*cell);
    call.Fail("unknown order \"" + order + "\" (attack, defend, idle, target, execute)");
  });

  // One line "AIDUMP {json}": every computer player's blackboard and its units' orders.
  commands.Add("aiDump", [](ScenarioCall& call) {
    Json players = Json::array();
    // Reads the boards directly instead of going through TreeOf, so a dump does not activate a
    // tree, and players without one are skipped rather than failing the command.
    for (int id = 0; id < call.match().PlayerCount(); ++id) {
      PlayerBoard* board = call.match().Player(id);
      if (!board || !board->isAI || !board->playerAIBehaviorTree) continue;
      Json p = BlackBoardJson(*board->playerAIBehaviorTree->blackboard);
      p["playerID"] = id;
      Json units = Json::array();
      for (Unit* u : board->units) {
        UnitAI* ai = u->unitAI.get();
        // A unit without its own AI has no orders to show and is left out, so the list can be
        // shorter than the board's units.
        if (!ai) continue;
        units.push_back({{"unitName", u->UnitName()},
                         {"currentGridPos", CellJson(u->currentGridPos)},
                         {"unitAIState", ToString(ai->unitAIState)},
                         {"targetV3Int", CellJson(ai->targetV3Int)},
                         {"localTargetPosition", CellJson(ai->localTargetPosition)},
                         {"hateUnitV3Int", CellJson(ai->hateUnitV3Int)}});
      }
      p["units"] = units;
      players.push_back(p);
    }
    Log::Info("AIDUMP " + Json{{"players", players}}.dump());
  });

  commands.Add("checkInvariants", [](ScenarioCall& call) {
    // Broken invariants are written to the log as errors and do not fail this command. A script
    // that wants to insist on the result can follow it with an expect on the log text "invariants:
    // ok".
    auto problems = BoardInvariants::Check(call.match());
    if (problems.empty()) Log::Info("invariants: ok");
    for (const auto& p : problems) Log::Error("invariant: " + p);
  });

  commands.Add("aiBuildCity", [](ScenarioCall& call) {
    // The player has to be named here, with no fallback to the current one. The id is checked
    // against the match first because only the bare number is passed on.
    auto player = call.Int("player");
    if (!player) return;
    if (!call.match().Player(*player)) return call.Fail("no player " + std::to_string(*player));
    AISupMethods::AIBuildCity(call.match(), *player);
  });
}

}  // namespace tx::headless
