// Great wall: influence and defence for every wall the player owns.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class OnceEf长城 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf长城"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  int influenceAdd = 0;
};

}  // namespace tx
