// Gallic war commentaries: influence for every enemy unit killed.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf凯撒_高卢战记 : public Effect {
 public:
  AuraEf凯撒_高卢战记() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 高卢战记(int playerID);
  const char* ClassName() const override { return "AuraEf凯撒_高卢战记"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
