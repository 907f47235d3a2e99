// Victory feast: money, influence and healing whenever an own unit kills an enemy unit.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf庆功宴 : public Effect {
 public:
  AuraEf庆功宴() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 庆功宴(int playerID);
  // The feast for its owner when a unit of playerID destroyed an enemy unit.
  static void Celebrate(int owner, int playerID);
  const char* ClassName() const override { return "AuraEf庆功宴"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
