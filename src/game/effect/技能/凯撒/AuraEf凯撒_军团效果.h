// Legion: every summoned unit gets the legion badge.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/types.h"

namespace tx {

class AuraEf凯撒_军团效果 : public AuraOf<AuraEf凯撒_军团效果, "AuraEf凯撒_军团效果"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 军团(Match& match, int playerID, V3Int pos);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
