// Changes the terrain of the aimed cell.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/effect/AssetRef.h"

namespace tx {

class Action改变领土地形 : public Effect {
 public:
  Action改变领土地形() { effectType = EffectType::Action; }
  void Apply(int playerID) override;
  const char* ClassName() const override { return "Action改变领土地形"; }
  // Builds the effect from its authored JSON fields.
  bool ResolveReferences(std::string* error) const override {
    if (territoryDataSO.IsSet() && !territoryDataSO.Get()) {
      if (error) *error = "field \"territoryDataSO\" names no loaded asset \"" + territoryDataSO.name + "\"";
      return false;
    }
    return true;
  }
  static EffectPtr Make(const Json& fields, std::string* error);

  AssetRef<TerritoryDataSO> territoryDataSO;
};

}  // namespace tx
