// One card in a player's hand as the rules know it: whose it is, which card of the hand it
// stands for, whether it was bought from the roll row, the city cost checks and the use of the
// card. How a person presses, drags and aims it is the screen's (the card gestures).
#pragma once
#include <string>

#include "core/scene.h"

namespace tx {

class City;
class Match;
struct BuildingDataSO;
struct CardDataSO;

class HandCard : public SceneObject {
 public:
  // The match of the hand.
  Match* match = nullptr;
  int playerID = -1;
  // The card was bought from the roll row (it goes back to the pools when used).
  bool isRollCard = false;

  // Its place among the player's cards in the hand, equal to its index in handCards.
  int handIndex() const;
  // handCards[handIndex] of the owner, or none.
  const CardDataSO* cardData() const;

  // The city can pay the card's costs (no city: always); says why not, in the log and as a
  // CardCostWarning for the screen.
  bool CheckCostResource(City* city);
  void CostResource(City* city);
  // What CheckCostResource tests, without a word: the city can pay the card's city costs.
  static bool CityCanPay(const CardDataSO& card, const City& city);
  // The building a 己方领土_可修建某一建筑 card puts up (its first building action), or null.
  static const BuildingDataSO* BuildingOf(const CardDataSO& card);
  // Pays, applies the card's effects, returns a bought roll card to its pool, leaves the hand.
  void UseCard();

  void OnDestroy() override;
};

}  // namespace tx
