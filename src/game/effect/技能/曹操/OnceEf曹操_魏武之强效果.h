// Might of Wei: a bonus for every unit, larger the more rivals outnumber the player.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/so/UnitAttr.h"

namespace tx {

class OnceEf曹操_魏武之强效果 : public EffectOf<OnceEf曹操_魏武之强效果, "OnceEf曹操_魏武之强效果"> {
 public:
  void Apply(Match& match, int playerID) override;
  // Builds the effect from its authored JSON fields.
  // The number of other players with more units than the player.
  static int RivalsWithMoreUnits(Match& match, int playerID);
  // The authored bonus grown by a fifth for every such rival.
  UnitAttr BonusFor(Match& match, int playerID) const;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  UnitAttr unitAttr;
};

}  // namespace tx
