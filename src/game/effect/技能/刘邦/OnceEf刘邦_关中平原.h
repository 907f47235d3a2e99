// Guanzhong plain: two more people in every city.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class OnceEf刘邦_关中平原 : public EffectOf<OnceEf刘邦_关中平原, "OnceEf刘邦_关中平原"> {
 public:
  void Apply(Match& match, int playerID) override;

};

}  // namespace tx
