// Summons the authored unit on the aimed cell.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/effect/AssetRef.h"

namespace tx {

class Action放置单位 : public EffectOf<Action放置单位, "Action放置单位"> {
 public:
  Action放置单位() { effectType = EffectType::Action; }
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
