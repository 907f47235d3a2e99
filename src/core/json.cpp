#include "core/json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/files.h"

namespace tx {

namespace {

// Arrays and objects nested deeper than the limit are refused before a value is built: a
// value that deep would overflow the stack when it is copied or compared. The scan skips the
// insides of strings, so brackets in text count for nothing.
bool CheckDepth(std::string_view text, std::string* error) {
  int depth = 0;
  size_t line = 1, column = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
    }
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kJsonMaxDepth) {
        if (error)
          *error = "JSON nested deeper than " + std::to_string(kJsonMaxDepth) + " levels at line " +
                   std::to_string(line) + ", column " + std::to_string(column);
        return false;
      }
    } else if (c == ']' || c == '}') {
      if (depth > 0) --depth;
    }
  }
  return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  if (!CheckDepth(text, error)) return std::nullopt;
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    // Parse again with exceptions only to get the position of the fault.
    try {
      Json again = Json::parse(text.begin(), text.end());
      (void)again;
    } catch (const std::exception& e) {
      if (error) *error = e.what();
    }
    if (error && error->empty()) *error = "invalid JSON";
    return std::nullopt;
  }
  return j;
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
  if (!CheckDepth(text, error)) return std::nullopt;
  OrderedJson j = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    if (error) {
      // The reason (with its position) is the same as for the unordered parse.
      std::string reason;
      ParseJson(text, &reason);
      *error = reason.empty() ? "invalid JSON" : reason;
    }
    return std::nullopt;
  }
  return j;
}

std::optional<Json> ReadJsonFile(const std::string& path, std::string* error) {
  auto text = Files::ReadText(path);
  if (!text) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  return ParseJson(*text, error);
}

bool WriteJsonFile(const std::string& path, const Json& value, int indent, std::string* error) {
  std::string text;
  try {
    text = value.dump(indent, ' ', false, Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  std::string why;
  if (!Files::WriteTextAtomic(path, text, &why)) {
    if (error) *error = why;
    return false;
  }
  return true;
}

int JsonInt(const Json& j, const char* key, int fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  // Out-of-range numbers are held at the ends of int rather than wrapped; fractions truncate.
  constexpr double kMin = double(std::numeric_limits<int>::min());
  constexpr double kMax = double(std::numeric_limits<int>::max());
  if (it->is_number_unsigned()) {
    auto u = it->get<uint64_t>();
    return u > uint64_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(u);
  }
  if (it->is_number_integer()) {
    auto v = it->get<int64_t>();
    return int(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  double d = it->get<double>();
  if (!std::isfinite(d)) return fallback;
  return int(std::clamp(std::trunc(d), kMin, kMax));
}

float JsonFloat(const Json& j, const char* key, float fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  double d = it->get<double>();
  if (!std::isfinite(d)) return fallback;
  constexpr double kMax = double(std::numeric_limits<float>::max());
  return float(std::clamp(d, -kMax, kMax));
}

bool JsonBool(const Json& j, const char* key, bool fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_boolean()) return fallback;
  return it->get<bool>();
}

std::string JsonString(const Json& j, const char* key, const std::string& fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

}  // namespace tx
