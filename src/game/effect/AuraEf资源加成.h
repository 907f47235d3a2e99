// A country resource change that is given back when the aura ends.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/so/Enums.h"

namespace tx {

class AuraEf资源加成 : public Effect {
 public:
  AuraEf资源加成() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  const char* ClassName() const override { return "AuraEf资源加成"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  int value = 0;
  DataType type = DataType::金钱_国家;
};

}  // namespace tx
