#include "core/json.h"

#include "core/files.h"

namespace tx {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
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
  OrderedJson j = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "invalid JSON";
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
  if (!Files::WriteTextAtomic(path, text)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

int JsonInt(const Json& j, const char* key, int fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  if (it->is_number_float()) return int(it->get<double>());
  return it->get<int>();
}

float JsonFloat(const Json& j, const char* key, float fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  return it->get<float>();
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
