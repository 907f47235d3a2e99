// Summons the authored unit on the aimed cell.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/effect/AssetRef.h"

namespace tx {

class Action放置单位 : public Effect {
 public:
  Action放置单位() { effectType = EffectType::Action; }
  void Apply(int playerID) override;
  const char* ClassName() const override { return "Action放置单位"; }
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
