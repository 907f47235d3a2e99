// Summons the authored unit on the first free cell around the capital.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/effect/AssetRef.h"

namespace tx {

class OnceEf在首都旁边空位召唤某个单位 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf在首都旁边空位召唤某个单位"; }
  // Builds the effect from its authored JSON fields.
  bool ResolveReferences(std::string* error) const override {
    if (unitDataSO.IsSet() && !unitDataSO.Get()) {
      if (error) *error = "field \"unitDataSO\" names no loaded asset \"" + unitDataSO.name + "\"";
      return false;
    }
    return true;
  }
  static EffectPtr Make(const Json& fields, std::string* error);

  AssetRef<UnitDataSO> unitDataSO;
};

}  // namespace tx
