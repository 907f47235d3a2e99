// Gives the unit on the aimed cell a lasting attribute bonus.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/so/UnitAttr.h"

namespace tx {

class OnceEf单位加成 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf单位加成"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  UnitAttr unitAttr;
};

}  // namespace tx
