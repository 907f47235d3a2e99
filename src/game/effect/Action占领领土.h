// Occupies the aimed neutral cell for the first own city beside it.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class Action占领领土 : public Effect {
 public:
  Action占领领土() { effectType = EffectType::Action; }
  void Apply(int playerID) override;
  const char* ClassName() const override { return "Action占领领土"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

};

}  // namespace tx
