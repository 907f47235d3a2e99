// The shared card pools of the match, each player's roll row, and the hand card records:
// drawing by country stage, rolling (free at turn start, bought with the roll button), buying
// roll and resident cards, cards given directly, and returning cards to their pools.
#pragma once
#include <vector>

#include "game/so/CardPoolConfigSO.h"

namespace tx {

class HandCard;
class Match;
struct CardDataSO;

class CardPoolManager {
 public:
  explicit CardPoolManager(Match& match) : match_(match) {}
  CardPoolManager(const CardPoolManager&) = delete;
  CardPoolManager& operator=(const CardPoolManager&) = delete;

  // The live shared pools of this match (copies of the configured lists).
  CardPoolConfig cardPool;
  // The hand card records of every player, in the order they joined a hand.
  std::vector<HandCard*> handCardObjects;
  // Cards drawn per roll.
  int publicCardPoolCount = 4;

  // The money a bought roll gives for every drawn card with this id.
  static constexpr int kBonusCardID = 40;
  static constexpr int kBonusMoney = 2;

  // Fills the live pools from the match's configured pools.
  void InitCardPool();
  // Returns the roll row to the pools and draws a new one; a bought roll (isNotAuto) pays the
  // bonus card's money.
  void PlayerRollCard(int playerID, bool playSound, bool isNotAuto);
  // The roll button: the player's bought roll with its price.
  void BuyRoll(int playerID);
  std::vector<int> DrawRollCardToPlayer(int playerID);
  // One card from the union of the given pools, taken out of its pool; none when all are empty.
  const CardDataSO* AddRollCard(int playerID, const std::vector<int>& poolIndices);
  void ReturnRollCardToPool(int playerID);
  void AddHandCardFromRoll(int ListIndex, int playerID);
  void AddHandCardDirect(const CardDataSO* cardDataSO, int playerID);
  HandCard* CreateHandCard(int handIndex, int playerID);
  // Puts the hand card's card back into its tier's pool; the hand keeps it.
  void ReturnHandCardToPool(int playerID, int handIndex);
  static void Shuffle(std::vector<const CardDataSO*>& cardPool);
  // A tap on a card of the player's roll row / resident pool: buys it into the hand when the
  // player holds its price ("没有足够金钱" otherwise).
  void BuyRollCard(int playerID, int index);
  void BuyResidentCard(int playerID, int index);

  // The hand card record standing for handCards[handIndex] of the player, or null.
  HandCard* FindHandCard(int playerID, int handIndex) const;
  // Takes a hand card record out of the hand (used card, destroyed object).
  void ForgetHandCard(HandCard* card);
  // The pool list of a tier (0 铜, 1 银, 2 金), or null.
  std::vector<const CardDataSO*>* Pool(int index);

 private:
  void AppendToTierPool(const CardDataSO* card);
  // Buys the card into the hand: the roll row's entry `rollIndex`, or a resident card.
  void TakeCard(int playerID, const CardDataSO* card, bool resident, int rollIndex);

  Match& match_;
  int handCardSerial_ = 0;
};

}  // namespace tx
