// Might of Wei: a bonus for every unit, larger the more rivals outnumber the player.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/so/UnitAttr.h"

namespace tx {

class OnceEf曹操_魏武之强效果 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf曹操_魏武之强效果"; }
  // Builds the effect from its authored JSON fields.
  // The number of other players with more units than the player.
  static int RivalsWithMoreUnits(int playerID);
  // The authored bonus grown by a fifth for every such rival.
  UnitAttr BonusFor(int playerID) const;
  static EffectPtr Make(const Json& fields, std::string* error);

  UnitAttr unitAttr;
};

}  // namespace tx
