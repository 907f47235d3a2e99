// Changes the terrain of the aimed cell.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/effect/AssetRef.h"

namespace tx {

class Action改变领土地形 : public EffectOf<Action改变领土地形, "Action改变领土地形"> {
 public:
  Action改变领土地形() { effectType = EffectType::Action; }
  void Apply(Match& match, int playerID) override;
  // An unset field passes; only a name that resolves to nothing fails, and error may be null.
  // Get() keeps an asset it has found, so a check that succeeds also spares Apply the look-up.
  bool ResolveReferences(std::string* error) const override {
    if (territoryDataSO.IsSet() && !territoryDataSO.Get()) {
      if (error) *error = "field \"territoryDataSO\" names no loaded asset \"" + territoryDataSO.name + "\"";
      return false;
    }
    return true;
  }
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  AssetRef<TerritoryDataSO> territoryDataSO;
};

}  // namespace tx
