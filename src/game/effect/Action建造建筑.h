// Puts up the authored building on the aimed cell.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/effect/AssetRef.h"

namespace tx {

class Action建造建筑 : public Effect {
 public:
  Action建造建筑() { effectType = EffectType::Action; }
  void Apply(int playerID) override;
  const char* ClassName() const override { return "Action建造建筑"; }
  // Builds the effect from its authored JSON fields.
  bool ResolveReferences(std::string* error) const override {
    if (buildingDataSO.IsSet() && !buildingDataSO.Get()) {
      if (error) *error = "field \"buildingDataSO\" names no loaded asset \"" + buildingDataSO.name + "\"";
      return false;
    }
    return true;
  }
  static EffectPtr Make(const Json& fields, std::string* error);

  AssetRef<BuildingDataSO> buildingDataSO;
};

}  // namespace tx
