// Iron hooves: influence and money for every enemy unit killed.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf成吉思汗_铁蹄 : public AuraOf<AuraEf成吉思汗_铁蹄, "AuraEf成吉思汗_铁蹄"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 铁蹄(Match& match, int playerID);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
