// Colosseum: every unit the owner summons gets the authored bonus.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/so/UnitAttr.h"
#include "core/types.h"

namespace tx {

class AuraEf斗兽场 : public Effect {
 public:
  AuraEf斗兽场() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 召唤单位时添加斗兽场效果(int playerID, V3Int targetVector3Int);
  const char* ClassName() const override { return "AuraEf斗兽场"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  UnitAttr unitAttr;

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
