// I came, I saw, I conquered: money for the first conquest of each city.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/types.h"

namespace tx {

class AuraEf凯撒_我来我见我征服效果 : public AuraOf<AuraEf凯撒_我来我见我征服效果, "AuraEf凯撒_我来我见我征服效果"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 我来我见我征服(Match& match, int playerID, V3Int cityPos);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
