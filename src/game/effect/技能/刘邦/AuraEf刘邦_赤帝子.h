// Son of the Red Emperor: money for every unit summoned.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/types.h"

namespace tx {

class AuraEf刘邦_赤帝子 : public AuraOf<AuraEf刘邦_赤帝子, "AuraEf刘邦_赤帝子"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 赤帝子(Match& match, int playerID, V3Int pos);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
