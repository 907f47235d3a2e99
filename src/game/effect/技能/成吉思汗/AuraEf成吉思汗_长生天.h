// Eternal blue sky: richer grassland that costs no movement.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf成吉思汗_长生天 : public Effect {
 public:
  AuraEf成吉思汗_长生天() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  const char* ClassName() const override { return "AuraEf成吉思汗_长生天"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

};

}  // namespace tx
