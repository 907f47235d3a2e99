// Puts up the authored building on the aimed cell.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/effect/AssetRef.h"

namespace tx {

class Action建造建筑 : public EffectOf<Action建造建筑, "Action建造建筑"> {
 public:
  Action建造建筑() { effectType = EffectType::Action; }
  void Apply(Match& match, int playerID) override;
  bool ResolveReferences(std::string* error) const override {
    if (buildingDataSO.IsSet() && !buildingDataSO.Get()) {
      if (error) *error = "field \"buildingDataSO\" names no loaded asset \"" + buildingDataSO.name + "\"";
      return false;
    }
    return true;
  }
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  AssetRef<BuildingDataSO> buildingDataSO;
};

}  // namespace tx
