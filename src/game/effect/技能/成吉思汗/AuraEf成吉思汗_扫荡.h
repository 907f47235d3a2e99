// Sweep: plunder for every cell taken and every building destroyed.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/types.h"

namespace tx {

class AuraEf成吉思汗_扫荡 : public AuraOf<AuraEf成吉思汗_扫荡, "AuraEf成吉思汗_扫荡"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 扫荡(Match& match, int playerID, V3Int pos);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
