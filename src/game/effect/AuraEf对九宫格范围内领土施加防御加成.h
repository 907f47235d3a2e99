// Raises the defence of the 3x3 block of territories around the aimed cell.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "core/types.h"
#include <vector>

namespace tx {

class AuraEf对九宫格范围内领土施加防御加成 : public AuraOf<AuraEf对九宫格范围内领土施加防御加成, "AuraEf对九宫格范围内领土施加防御加成"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  // This aura reports each clone made of it.
  EffectPtr Clone() const override {
    LogClone();
    return AuraOf::Clone();
  }
  void EffectHandle(Match& match, V3Int pos);
  const std::vector<V3Int>& Territorys() const { return territorys; }
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  int value = 0;

 private:
  std::vector<V3Int> territorys;
};

}  // namespace tx
