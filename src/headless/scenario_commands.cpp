/*
 * Reads cells and integers from a scenario command's arguments, passing each number through
 * ScenarioInteger; a bad one is recorded with Fail and comes back as nullopt, so a handler has to
 * test the result before using it.
 */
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
  // A two-element cell keeps z at 0: [3, 4] gives (3, 4, 0).
  int xyz[3] = {0, 0, 0};
  for (size_t i = 0; i < v.size(); ++i)
    if (!ScenarioInteger(v[i], xyz[i])) {
      Fail(std::string("\"") + key + "\" must hold integers within ±" + std::to_string(kScenarioIntLimit));
      return std::nullopt;
    }
  return V3Int(xyz[0], xyz[1], xyz[2]);
}

bool ScenarioInteger(const Json& value, int& out) {
  if (!value.is_number_integer()) return false;
  // An unsigned value is compared as uint64_t first: read as long long, 18446744073709551615 would
  // become −1 and pass the bound below. The output is written only on success.
  if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(kScenarioIntLimit)
                                 : value.get<long long>() < -kScenarioIntLimit)
    return false;
  const long long v = value.get<long long>();
  if (v > kScenarioIntLimit) return false;
  out = static_cast<int>(v);
  return true;
}

std::optional<int> ScenarioCall::Int(const char* key) {
  if (!command.is_object() || !command.contains(key) || !command[key].is_number_integer()) {
    Fail(std::string("\"") + key + "\" must be an integer");
    return std::nullopt;
  }
  int v = 0;
  if (!ScenarioInteger(command[key], v)) {
    Fail(std::string("\"") + key + "\" must lie within ±" + std::to_string(kScenarioIntLimit));
    return std::nullopt;
  }
  return v;
}

}  // namespace tx::headless
