// Temple: the first roll bought in each turn is free.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf寺庙 : public Effect {
 public:
  AuraEf寺庙() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  const char* ClassName() const override { return "AuraEf寺庙"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

};

}  // namespace tx
