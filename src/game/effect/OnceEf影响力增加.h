// Awards the authored influence with its own description.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class OnceEf影响力增加 : public EffectOf<OnceEf影响力增加, "OnceEf影响力增加"> {
 public:
  void Apply(Match& match, int playerID) override;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  int value = 0;
  std::string description;
};

}  // namespace tx
