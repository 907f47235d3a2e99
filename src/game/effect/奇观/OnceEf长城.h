// Great wall: influence and defence for every wall the player owns.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class OnceEf长城 : public EffectOf<OnceEf长城, "OnceEf长城"> {
 public:
  void Apply(Match& match, int playerID) override;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  int influenceAdd = 0;
};

}  // namespace tx
