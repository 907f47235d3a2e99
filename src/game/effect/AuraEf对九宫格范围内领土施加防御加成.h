// Raises the defence of the 3x3 block of territories around the aimed cell.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "core/types.h"
#include <vector>

namespace tx {

class AuraEf对九宫格范围内领土施加防御加成 : public Effect {
 public:
  AuraEf对九宫格范围内领土施加防御加成() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void EffectHandle(V3Int pos);
  const std::vector<V3Int>& Territorys() const { return territorys; }
  const char* ClassName() const override { return "AuraEf对九宫格范围内领土施加防御加成"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  int value = 0;

 private:
  std::vector<V3Int> territorys;
};

}  // namespace tx
