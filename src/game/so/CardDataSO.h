// A card definition: shared pools, roll rows and hands refer to it.
#pragma once
#include <string>
#include <vector>

#include "game/so/Effect.h"
#include "game/so/Enums.h"

namespace tx {

struct CardDataSO {
  int cardID = 0;
  std::string cardName;
  CardType cardType = CardType::策略卡;
  CardTier cardTier = CardTier::铜;
  std::string cardDesc;
  int costMoney = 0;
  // Pointed cards are aimed at a cell with an arrow; the others are dragged out of the hand.
  bool isPointer = false;
  RangeType rangeType = RangeType::无;
  int costCityPeople = 0;
  int costCityFood = 0;
  int costCityProduction = 0;
  int costCityStability = 0;
  std::string soundPath;
  std::vector<EffectPtr> cardEffects;
};

}  // namespace tx
