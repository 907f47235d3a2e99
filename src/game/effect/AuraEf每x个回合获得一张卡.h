// A card every intervalRound turn starts (of any player).
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/effect/AssetRef.h"

namespace tx {

class AuraEf每x个回合获得一张卡 : public AuraOf<AuraEf每x个回合获得一张卡, "AuraEf每x个回合获得一张卡"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 每x个回合获得一张卡(Match& match);
  int CurrentRound() const { return currentRound; }
  // An unset card passes this check; a name that matches no loaded card fails it, with the message
  // written only when error is given.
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
  // Turn starts per card; 0 behaves like 1 and gives a card at each one.
  int intervalRound = 0;

 private:
  int targetPlayerID = -1;
  // Turn starts since the last interval ended; a clone of the authored instance begins at 0.
  int currentRound = 0;
};

}  // namespace tx
