// A card every intervalRound turn starts (of any player).
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/effect/AssetRef.h"

namespace tx {

class AuraEf每x个回合获得一张卡 : public Effect {
 public:
  AuraEf每x个回合获得一张卡() { effectType = EffectType::AuraEffect; }
  void Apply(int playerID) override;
  void Remove(int playerID) override;
  EffectPtr Clone() const override;
  bool CanClone() const override { return true; }
  void 每x个回合获得一张卡();
  int CurrentRound() const { return currentRound; }
  const char* ClassName() const override { return "AuraEf每x个回合获得一张卡"; }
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
  int intervalRound = 0;

 private:
  int targetPlayerID = -1;
  int currentRound = 0;
};

}  // namespace tx
