// Sweep: plunder for every cell taken and every building destroyed.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "core/types.h"

namespace tx {

class AuraEf成吉思汗_扫荡 : public Effect {
 public:
  AuraEf成吉思汗_扫荡() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 扫荡(int playerID, V3Int pos);
  const char* ClassName() const override { return "AuraEf成吉思汗_扫荡"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
