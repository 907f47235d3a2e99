// An attribute bonus on the aimed unit for as long as the aura lasts.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "core/scene.h"
#include "game/so/UnitAttr.h"

namespace tx {

class Unit;

class AuraEf单位加成 : public Effect {
 public:
  AuraEf单位加成() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  const char* ClassName() const override { return "AuraEf单位加成"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  UnitAttr unitAttr;

 private:
  Unit* targetUnit = nullptr;
  ObjectRef<Unit> targetUnitRef;  // tells whether the unit still lives
};

}  // namespace tx
