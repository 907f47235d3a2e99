// Gallic war commentaries: influence for every enemy unit killed.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf凯撒_高卢战记 : public AuraOf<AuraEf凯撒_高卢战记, "AuraEf凯撒_高卢战记"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 高卢战记(Match& match, int playerID);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
