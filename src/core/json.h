// JSON helpers that report errors instead of throwing through game code.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tx {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The deepest nesting of arrays and objects any JSON input of the game may have (scenarios,
// maps, data files, settings, player data). The game's own files nest a few levels deep.
inline constexpr int kJsonMaxDepth = 100;

// Parses text; on failure returns nothing and puts a readable reason into *error: the parser's
// message with its line and column, or the line and column where the nesting passes
// kJsonMaxDepth. Every JSON input of the game is read through this (or ReadJsonFile).
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);
// Reads and parses a file, with the same limit and messages.
std::optional<Json> ReadJsonFile(const std::string& path, std::string* error = nullptr);
// Writes the value (indented by `indent`, or compact when negative) atomically.
bool WriteJsonFile(const std::string& path, const Json& value, int indent = 2,
                   std::string* error = nullptr);

// Typed field reads that never throw: the fallback when the field is missing or of the wrong type.
int JsonInt(const Json& j, const char* key, int fallback = 0);
float JsonFloat(const Json& j, const char* key, float fallback = 0);
bool JsonBool(const Json& j, const char* key, bool fallback = false);
std::string JsonString(const Json& j, const char* key, const std::string& fallback = "");

}  // namespace tx
