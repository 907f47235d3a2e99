// Gives a person a card; a computer player gets the card's unit instead when one is named.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/effect/AssetRef.h"

namespace tx {

class OnceEf指定获得一张手牌 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf指定获得一张手牌"; }
  // Builds the effect from its authored JSON fields.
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
  static EffectPtr Make(const Json& fields, std::string* error);

  AssetRef<CardDataSO> cardDataSO;
  AssetRef<UnitDataSO> unitDataSO;
};

}  // namespace tx
