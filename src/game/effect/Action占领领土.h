// Occupies the aimed neutral cell for the first own city beside it.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class Action占领领土 : public EffectOf<Action占领领土, "Action占领领土"> {
 public:
  Action占领领土() { effectType = EffectType::Action; }
  void Apply(Match& match, int playerID) override;

};

}  // namespace tx
