// Warmongering: stronger attacks, no growth at the owner's turn starts.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf穷兵黩武 : public AuraOf<AuraEf穷兵黩武, "AuraEf穷兵黩武"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;

};

}  // namespace tx
