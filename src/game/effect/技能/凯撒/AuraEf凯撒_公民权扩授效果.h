// Extension of citizenship: a sturdier capital that feeds and builds more.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"

namespace tx {

class AuraEf凯撒_公民权扩授效果 : public Effect {
 public:
  AuraEf凯撒_公民权扩授效果() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 公民权扩授();
  const char* ClassName() const override { return "AuraEf凯撒_公民权扩授效果"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);


 private:
  int targetPlayerID = -1;
};

}  // namespace tx
