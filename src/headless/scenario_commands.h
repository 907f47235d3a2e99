// The vocabulary of scenario commands. Each subsystem adds its own commands in its own file
// (Register*Commands below); the scenario runner looks them up by the command's "do" name.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/gestures/CardGestures.h"
#include "client/gestures/MapPointer.h"
#include "core/json.h"
#include "core/log.h"
#include "core/types.h"
#include "game/match/Match.h"

namespace tx::headless {

// The match a scenario plays, and the person's controls it plays it with.
struct ScenarioSession {
  std::unique_ptr<Match> match;
  // Set by startMatch.
  bool started = false;
  std::unique_ptr<client::HandGestures> hand;
  std::unique_ptr<client::MapPointer> pointer;
  // Every log line written since the scenario began (what "expect" looks for).
  const LogCapture* heard = nullptr;
  // How many expectations failed; the run ends with exit code 1 when any did.
  int unmetExpectations = 0;
};

// What a command handler gets: the command object, the scenario's match and helpers to read its
// arguments.
struct ScenarioCall {
  const Json& command;
  std::string name;
  ScenarioSession& session;
  // Set by Fail(); the runner prints "[E] scenario: <name>: <why>" and goes on.
  std::string error;

  void Fail(const std::string& why) { error = why; }
  Match& match() const { return *session.match; }
  bool Failed() const { return !error.empty(); }
  // Reads [x, y] (or [x, y, z]) from the field; fails with a message when absent or malformed.
  std::optional<V3Int> Cell(const char* key);
  std::optional<int> Int(const char* key);
  bool Has(const char* key) const { return command.is_object() && command.contains(key); }
};

// Scenario numbers stay within this bound, so that no sum the rules form from them can overflow.
inline constexpr long long kScenarioIntLimit = 1000000;

// True when the value is a whole number within ±kScenarioIntLimit (a number too large for 64
// bits is not), with the number in `out`.
bool ScenarioInteger(const Json& value, int& out);

using ScenarioHandler = std::function<void(ScenarioCall&)>;

class ScenarioCommands {
 public:
  void Add(const std::string& name, ScenarioHandler handler) { handlers_[name] = std::move(handler); }
  const ScenarioHandler* Find(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, ScenarioHandler> handlers_;
};

// Match set-up, board, cities, flow, scoring, dump.
void RegisterBoardCommands(ScenarioCommands& commands);
// Units, movement, combat, target sets, player and unit actions.
void RegisterUnitCommands(ScenarioCommands& commands);
// Card pools, hand cards, effects, skill tree.
void RegisterCardCommands(ScenarioCommands& commands);
// Computer players.
void RegisterAICommands(ScenarioCommands& commands);

}  // namespace tx::headless
