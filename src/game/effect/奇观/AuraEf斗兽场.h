// Colosseum: every unit the owner summons gets the authored bonus.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/so/UnitAttr.h"
#include "core/types.h"

namespace tx {

class AuraEf斗兽场 : public AuraOf<AuraEf斗兽场, "AuraEf斗兽场"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 召唤单位时添加斗兽场效果(Match& match, int playerID, V3Int targetVector3Int);
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  UnitAttr unitAttr;

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
