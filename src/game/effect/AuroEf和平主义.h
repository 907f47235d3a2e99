// Pacifism: half a turn's growth again for a player without units.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuroEf和平主义 : public AuraOf<AuroEf和平主义, "AuroEf和平主义"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 和平主义(Match& match, int playerID);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
