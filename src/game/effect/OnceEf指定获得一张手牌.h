// Gives a person a card; a computer player gets the card's unit instead when one is named.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/effect/AssetRef.h"

namespace tx {

class OnceEf指定获得一张手牌 : public EffectOf<OnceEf指定获得一张手牌, "OnceEf指定获得一张手牌"> {
 public:
  void Apply(Match& match, int playerID) override;
  bool ResolveReferences(std::string* error) const override {
    if (cardDataSO.IsSet() && !cardDataSO.Get()) {
      if (error) *error = "field \"cardDataSO\" names no loaded asset \"" + cardDataSO.name + "\"";
      return false;
    }
    if (unitDataSO.IsSet() && !unitDataSO.Get()) {
      if (error) *error = "field \"unitDataSO\" names no loaded asset \"" + unitDataSO.name + "\"";
      return false;
    }
    return true;
  }
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  AssetRef<CardDataSO> cardDataSO;
  AssetRef<UnitDataSO> unitDataSO;
};

}  // namespace tx
