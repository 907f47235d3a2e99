// Promotion by talent alone: money and influence for every hero summoned.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/types.h"

namespace tx {

class AuraEf曹操_唯才是举 : public AuraOf<AuraEf曹操_唯才是举, "AuraEf曹操_唯才是举"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 唯才是举(Match& match, int playerID, V3Int pos);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
