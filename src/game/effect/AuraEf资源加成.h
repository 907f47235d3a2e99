// A country resource change that is given back when the aura ends.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/so/Enums.h"

namespace tx {

class AuraEf资源加成 : public AuraOf<AuraEf资源加成, "AuraEf资源加成"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  // This aura reports each clone made of it.
  EffectPtr Clone() const override {
    LogClone();
    return AuraOf::Clone();
  }
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  int value = 0;
  DataType type = DataType::金钱_国家;
};

}  // namespace tx
