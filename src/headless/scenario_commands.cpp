#include "headless/scenario_commands.h"

namespace tx::headless {

std::optional<V3Int> ScenarioCall::Cell(const char* key) {
  if (!command.is_object() || !command.contains(key)) {
    Fail(std::string("missing \"") + key + "\"");
    return std::nullopt;
  }
  const Json& v = command[key];
  if (!v.is_array() || v.size() < 2 || v.size() > 3) {
    Fail(std::string("\"") + key + "\" must be [x, y]");
    return std::nullopt;
  }
  for (const auto& e : v)
    if (!e.is_number_integer()) {
      Fail(std::string("\"") + key + "\" must hold integers");
      return std::nullopt;
    }
  return V3Int(v[0].get<int>(), v[1].get<int>(), v.size() == 3 ? v[2].get<int>() : 0);
}

std::optional<int> ScenarioCall::Int(const char* key) {
  if (!command.is_object() || !command.contains(key) || !command[key].is_number_integer()) {
    Fail(std::string("\"") + key + "\" must be an integer");
    return std::nullopt;
  }
  const long long v = command[key].get<long long>();
  if (v < -kScenarioIntLimit || v > kScenarioIntLimit) {
    Fail(std::string("\"") + key + "\" must lie within ±" + std::to_string(kScenarioIntLimit));
    return std::nullopt;
  }
  return int(v);
}

}  // namespace tx::headless
