// Gives the unit on the aimed cell a lasting attribute bonus.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/so/UnitAttr.h"

namespace tx {

class OnceEf单位加成 : public EffectOf<OnceEf单位加成, "OnceEf单位加成"> {
 public:
  void Apply(Match& match, int playerID) override;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  UnitAttr unitAttr;
};

}  // namespace tx
