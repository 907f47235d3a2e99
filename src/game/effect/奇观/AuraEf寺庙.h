// Temple: the first roll bought in each turn is free.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf寺庙 : public AuraOf<AuraEf寺庙, "AuraEf寺庙"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;

};

}  // namespace tx
