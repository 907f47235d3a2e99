// Gives a multiple of the aimed territory's output to its city and owner.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class OnceEf获得领土对应倍数产出的资源 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf获得领土对应倍数产出的资源"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  int multiply = 0;
};

}  // namespace tx
