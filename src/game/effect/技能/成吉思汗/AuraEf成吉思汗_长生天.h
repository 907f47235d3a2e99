// Eternal blue sky: richer grassland that costs no movement.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf成吉思汗_长生天 : public AuraOf<AuraEf成吉思汗_长生天, "AuraEf成吉思汗_长生天"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;

};

}  // namespace tx
