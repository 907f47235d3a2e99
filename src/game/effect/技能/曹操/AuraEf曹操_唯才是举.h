// Promotion by talent alone: money and influence for every hero summoned.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "core/types.h"

namespace tx {

class AuraEf曹操_唯才是举 : public Effect {
 public:
  AuraEf曹操_唯才是举() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 唯才是举(int playerID, V3Int pos);
  const char* ClassName() const override { return "AuraEf曹操_唯才是举"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
