// Builds effects from their authored JSON form {"class": "...", ...fields}. Every effect class
// registers under its class name (RegisterAllEffects). Loading rejects an unknown class, a
// missing required field, and an aura-tagged effect whose class has no clone.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/json.h"
#include "game/so/Effect.h"

namespace tx {

class EffectFactory {
 public:
  // Makes an effect of the class from its JSON fields; returns null and sets *error
  // (a short reason such as "missing field \"value\"") when the fields are wrong.
  using Maker = std::function<EffectPtr(const Json& fields, std::string* error)>;

  static EffectFactory& Get();

  void Register(const std::string& className, Maker maker);
  bool Has(const std::string& className) const;
  // Every registered class name, in name order.
  std::vector<std::string> ClassNames() const;

  // One effect; the error names the class and the problem.
  EffectPtr Create(const Json& json, std::string* error) const;
  // A whole effect list of an asset. On failure returns false with an error that names the
  // file, the entry and the problem; `out` then holds nothing.
  bool CreateList(const Json& list, const std::string& file, const std::string& entry,
                  std::vector<EffectPtr>& out, std::string* error) const;
  // After every asset is loaded: checks that each effect of a list finds the assets it names.
  // On failure returns false with an error naming the file, the entry and the problem.
  static bool CheckReferences(const std::vector<EffectPtr>& list, const std::string& file,
                              const std::string& entry, std::string* error);

 private:
  std::map<std::string, Maker> makers_;
};

// Registers every effect class of the game (defined beside the effect classes).
void RegisterAllEffects(EffectFactory& factory);

}  // namespace tx
