// Awards the authored influence with its own description.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class OnceEf影响力增加 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf影响力增加"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  int value = 0;
  std::string description;
};

}  // namespace tx
