// The list of every effect class the data files may name.
#include "game/effect/EffectFactory.h"

namespace tx {

void RegisterAllEffects(EffectFactory& factory) { (void)factory; }

}  // namespace tx
