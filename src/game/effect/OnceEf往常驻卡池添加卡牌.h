// Adds one copy of a card to the player's resident pool.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/effect/AssetRef.h"

namespace tx {

class OnceEf往常驻卡池添加卡牌 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf往常驻卡池添加卡牌"; }
  // Builds the effect from its authored JSON fields.
  bool ResolveReferences(std::string* error) const override {
    if (cardDataSO.IsSet() && !cardDataSO.Get()) {
      if (error) *error = "field \"cardDataSO\" names no loaded asset \"" + cardDataSO.name + "\"";
      return false;
    }
    return true;
  }
  static EffectPtr Make(const Json& fields, std::string* error);

  AssetRef<CardDataSO> cardDataSO;
};

}  // namespace tx
