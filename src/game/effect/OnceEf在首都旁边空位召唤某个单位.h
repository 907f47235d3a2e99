// Summons the authored unit on the first free cell around the capital.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/effect/AssetRef.h"

namespace tx {

class OnceEf在首都旁边空位召唤某个单位 : public EffectOf<OnceEf在首都旁边空位召唤某个单位, "OnceEf在首都旁边空位召唤某个单位"> {
 public:
  void Apply(Match& match, int playerID) override;
  bool ResolveReferences(std::string* error) const override {
    if (unitDataSO.IsSet() && !unitDataSO.Get()) {
      if (error) *error = "field \"unitDataSO\" names no loaded asset \"" + unitDataSO.name + "\"";
      return false;
    }
    return true;
  }
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  AssetRef<UnitDataSO> unitDataSO;
};

}  // namespace tx
