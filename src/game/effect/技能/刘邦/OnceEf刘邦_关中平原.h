// Guanzhong plain: two more people in every city.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class OnceEf刘邦_关中平原 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf刘邦_关中平原"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

};

}  // namespace tx
