// An attribute bonus on the aimed unit for as long as the aura lasts.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/scene.h"
#include "game/so/UnitAttr.h"

namespace tx {

class Unit;

class AuraEf单位加成 : public AuraOf<AuraEf单位加成, "AuraEf单位加成"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  UnitAttr unitAttr;

 private:
  Unit* targetUnit = nullptr;
  ObjectRef<Unit> targetUnitRef;  // tells whether the unit still lives
};

}  // namespace tx
