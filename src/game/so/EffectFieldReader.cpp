/*
 * Turns the fields of one JSON object into typed values, one call per field, and keeps the first
 * thing that went wrong. The readers look their key up through Find and report through Fail, which
 * stores the message and returns false. Whole numbers from Int and Attr also pass through InRange,
 * with bounds picked by RangeOf from the field name. A failed read does not stop later ones, so a
 * caller can read everything and then ask ok().
 */
#include "game/so/EffectFieldReader.h"

#include <algorithm>
#include <cstdint>

namespace tx {

// An explicit null counts as absent, and when the value is not an object every key does. The
// pointer refers into the caller's JSON, so it must not outlive it.
const Json* EffectFieldReader::Find(const char* key) {
  if (!fields_.is_object()) return nullptr;
  auto it = fields_.find(key);
  return it == fields_.end() || it->is_null() ? nullptr : &*it;
}

// Only the first failure writes the message, because ok_ is still true then. Later failures keep
// that text, and a null error_ still turns ok_ false.
bool EffectFieldReader::Fail(const std::string& why) {
  if (ok_ && error_) *error_ = why;
  ok_ = false;
  return false;
}

EffectFieldReader::Range EffectFieldReader::RangeOf(std::string_view key) {
  // The numbers effects take, by field name (assets/data/README.md lists them): amounts of
  // resources, influence or defence, a multiple of a territory's output, a card every few turns.
  if (key == "multiply") return {0, 100};
  if (key == "intervalRound") return {1, 100};
  if (key == "unitAttr") return {-1000, 1000};
  return {-1000, 1000};
}

bool EffectFieldReader::InRange(const Json& v, const std::string& field, Range range, int& out) {
  if (!v.is_number_integer()) return Fail("field \"" + field + "\" must be an integer");
  // A large unsigned value must be compared before it is read as long long: 18446744073709551615
  // would turn into -1 and pass a range of -1000 to 1000. Clamping max at 0 keeps a negative bound
  // from becoming a huge unsigned one.
  const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::max(range.max, 0LL))
                                           : v.get<long long>() >= range.min;
  if (!fits || v.get<long long>() < range.min || v.get<long long>() > range.max)
    return Fail("field \"" + field + "\" is out of range (" + std::to_string(range.min) + " to " +
                std::to_string(range.max) + ")");
  out = static_cast<int>(v.get<long long>());
  return true;
}

bool EffectFieldReader::Int(const char* key, int& out) {
  const Json* v = Find(key);
  if (!v) return Fail(std::string("missing field \"") + key + "\"");
  return InRange(*v, key, RangeOf(key), out);
}

bool EffectFieldReader::Bool(const char* key, bool& out) {
  const Json* v = Find(key);
  if (!v) return Fail(std::string("missing field \"") + key + "\"");
  if (!v->is_boolean()) return Fail(std::string("field \"") + key + "\" must be true or false");
  out = v->get<bool>();
  return true;
}

bool EffectFieldReader::String(const char* key, std::string& out) {
  const Json* v = Find(key);
  if (!v) return Fail(std::string("missing field \"") + key + "\"");
  if (!v->is_string()) return Fail(std::string("field \"") + key + "\" must be a string");
  out = v->get<std::string>();
  return true;
}

bool EffectFieldReader::Name(const char* key, std::string& out) {
  // Read into a local first, so that an empty name leaves out untouched.
  std::string s;
  if (!String(key, s)) return false;
  if (s.empty()) return Fail(std::string("field \"") + key + "\" must name an asset");
  out = s;
  return true;
}

bool EffectFieldReader::OptionalName(const char* key, std::string& out) {
  const Json* v = Find(key);
  if (!v) return true;
  if (!v->is_string()) return Fail(std::string("field \"") + key + "\" must be a string");
  out = v->get<std::string>();
  return true;
}

bool EffectFieldReader::Enum(const char* key, std::initializer_list<std::string_view> names,
                             int& out) {
  const Json* v = Find(key);
  if (!v) return Fail(std::string("missing field \"") + key + "\"");
  if (v->is_number_integer()) {
    int i = v->get<int>();
    if (i < 0 || i >= int(names.size()))
      return Fail(std::string("field \"") + key + "\" is out of range");
    out = i;
    return true;
  }
  if (v->is_string()) {
    const std::string s = v->get<std::string>();
    int i = 0;
    // A name's place in the list is its value, so the third name gives 2; callers must list the
    // names in value order.
    for (auto n : names) {
      if (n == s) {
        out = i;
        return true;
      }
      ++i;
    }
    return Fail(std::string("field \"") + key + "\" has an unknown value \"" + s + "\"");
  }
  return Fail(std::string("field \"") + key + "\" must be a name or an integer");
}

bool EffectFieldReader::Attr(const char* key, int (&out)[5]) {
  const Json* v = Find(key);
  if (!v) return Fail(std::string("missing field \"") + key + "\"");
  if (!v->is_object()) return Fail(std::string("field \"") + key + "\" must be an object");
  static const char* kKeys[5] = {"minAtk", "maxAtk", "atkRange", "maxHP", "moveDist"};
  for (int i = 0; i < 5; ++i) {
    auto it = v->find(kKeys[i]);
    if (it == v->end()) {
      out[i] = 0;
      continue;
    }
    // The range comes from the block's key, while the message names the member, such as
    // "unitAttr.maxHP". A null member is refused here, unlike an absent one, and members read
    // before a failure stay written in out.
    if (!InRange(*it, std::string(key) + "." + kKeys[i], RangeOf(key), out[i])) return false;
  }
  return true;
}

}  // namespace tx
