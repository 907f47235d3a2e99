// Irrigation works: more food on the owner's plains.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/types.h"

namespace tx {

class AuraEf都江堰 : public AuraOf<AuraEf都江堰, "AuraEf都江堰"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 当前所有平原粮食产出增加(Match& match, int playerID);
  void 后续占领的平原粮食产出增加(Match& match, int playerID, V3Int territoryVector3Int);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
