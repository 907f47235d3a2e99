// Iron hooves: influence and money for every enemy unit killed.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf成吉思汗_铁蹄 : public Effect {
 public:
  AuraEf成吉思汗_铁蹄() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 铁蹄(int playerID);
  const char* ClassName() const override { return "AuraEf成吉思汗_铁蹄"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
