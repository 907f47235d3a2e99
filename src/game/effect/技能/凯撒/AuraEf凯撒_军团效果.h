// Legion: every summoned unit gets the legion badge.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "core/types.h"

namespace tx {

class AuraEf凯撒_军团效果 : public Effect {
 public:
  AuraEf凯撒_军团效果() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 军团(int playerID, V3Int pos);
  const char* ClassName() const override { return "AuraEf凯撒_军团效果"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
