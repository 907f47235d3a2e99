// Military farming: food for every own unit standing on a city's land.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf曹操_屯田效果 : public AuraOf<AuraEf曹操_屯田效果, "AuraEf曹操_屯田效果"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 屯田(Match& match);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
