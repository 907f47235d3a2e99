// Reads the authored fields of one effect from its JSON object, remembering the first problem
// so that a maker can read every field and then report what was wrong.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/json.h"

namespace tx {

class EffectFieldReader {
 public:
  EffectFieldReader(const Json& fields, std::string* error) : fields_(fields), error_(error) {}

  // Required fields: a missing or mistyped field is an error, and so is a number outside the
  // field's range (RangeOf).
  bool Int(const char* key, int& out);
  bool Bool(const char* key, bool& out);
  bool String(const char* key, std::string& out);
  // A name referring to another asset (card, unit, building, terrain); must not be empty.
  bool Name(const char* key, std::string& out);
  // An enumeration written as its Chinese enumerator name or as its integer.
  bool Enum(const char* key, std::initializer_list<std::string_view> names, int& out);
  // An attribute block {"minAtk","maxAtk","atkRange","maxHP","moveDist"}; absent members are 0.
  bool Attr(const char* key, int (&out)[5]);

  // Optional fields: absent is fine and leaves `out` unchanged; present but mistyped is an error.
  bool OptionalName(const char* key, std::string& out);

  bool ok() const { return ok_; }

  // The bounds of an effect's whole-number field.
  struct Range {
    long long min, max;
  };
  static Range RangeOf(std::string_view key);
  // Reads a whole number within the range into `out`; false (and the reason kept) otherwise.
  bool InRange(const Json& v, const std::string& field, Range range, int& out);

 private:
  const Json* Find(const char* key);
  bool Fail(const std::string& why);

  const Json& fields_;
  std::string* error_;
  bool ok_ = true;
};

}  // namespace tx
