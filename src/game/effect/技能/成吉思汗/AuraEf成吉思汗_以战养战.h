// War feeds war: money for every enemy unit killed.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf成吉思汗_以战养战 : public Effect {
 public:
  AuraEf成吉思汗_以战养战() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 以战养战(int playerID);
  const char* ClassName() const override { return "AuraEf成吉思汗_以战养战"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
