// Holding the emperor: cheaper rolls and influence every turn.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf曹操_挟天子 : public AuraOf<AuraEf曹操_挟天子, "AuraEf曹操_挟天子"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 挟天子(Match& match);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
