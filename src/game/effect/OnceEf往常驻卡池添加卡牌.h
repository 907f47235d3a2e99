// Adds one copy of a card to the player's resident pool.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/effect/AssetRef.h"

namespace tx {

class OnceEf往常驻卡池添加卡牌 : public EffectOf<OnceEf往常驻卡池添加卡牌, "OnceEf往常驻卡池添加卡牌"> {
 public:
  void Apply(Match& match, int playerID) override;
  bool ResolveReferences(std::string* error) const override {
    if (cardDataSO.IsSet() && !cardDataSO.Get()) {
      if (error) *error = "field \"cardDataSO\" names no loaded asset \"" + cardDataSO.name + "\"";
      return false;
    }
    return true;
  }
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  AssetRef<CardDataSO> cardDataSO;
};

}  // namespace tx
