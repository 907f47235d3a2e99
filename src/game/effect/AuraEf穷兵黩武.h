// Warmongering: stronger attacks, no growth at the owner's turn starts.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf穷兵黩武 : public Effect {
 public:
  AuraEf穷兵黩武() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  const char* ClassName() const override { return "AuraEf穷兵黩武"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

};

}  // namespace tx
