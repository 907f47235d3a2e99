// Irrigation works: more food on the owner's plains.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "core/types.h"

namespace tx {

class AuraEf都江堰 : public Effect {
 public:
  AuraEf都江堰() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 当前所有平原粮食产出增加(int playerID);
  void 后续占领的平原粮食产出增加(int playerID, V3Int territoryVector3Int);
  const char* ClassName() const override { return "AuraEf都江堰"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
