// Son of the Red Emperor: money for every unit summoned.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "core/types.h"

namespace tx {

class AuraEf刘邦_赤帝子 : public Effect {
 public:
  AuraEf刘邦_赤帝子() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 赤帝子(int playerID, V3Int pos);
  const char* ClassName() const override { return "AuraEf刘邦_赤帝子"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
