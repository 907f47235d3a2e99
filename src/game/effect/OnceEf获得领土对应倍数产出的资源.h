// Gives a multiple of the aimed territory's output to its city and owner.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class OnceEf获得领土对应倍数产出的资源 : public EffectOf<OnceEf获得领土对应倍数产出的资源, "OnceEf获得领土对应倍数产出的资源"> {
 public:
  void Apply(Match& match, int playerID) override;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  int multiply = 0;
};

}  // namespace tx
