// Victory feast: money, influence and healing whenever an own unit kills an enemy unit.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf庆功宴 : public AuraOf<AuraEf庆功宴, "AuraEf庆功宴"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 庆功宴(Match& match, int playerID);
  // The feast for its owner when a unit of playerID destroyed an enemy unit.
  static void Celebrate(Match& match, int owner, int playerID);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
