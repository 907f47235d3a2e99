// The shared card pools of the match, each player's roll row, and the hand card objects:
// drawing by country stage, rolling (free at turn start, bought with the roll button),
// buying roll and resident cards, cards given directly, and returning cards to their pools.
#pragma once
#include <vector>

#include "core/scene.h"
#include "game/so/CardPoolConfigSO.h"

namespace tx {

class HandCard;
class RollCard;
class ICardPresenter;
struct CardDataSO;

class CardPoolManager : public SelfRegistering<CardPoolManager> {
 public:
  // The live shared pools of this match (copies of the configured lists).
  CardPoolConfig cardPool;
  // The roll card objects on screen, index-aligned with the shown player's rollCards.
  std::vector<RollCard*> rollCardObjects;
  // The hand area's card objects in their order on screen.
  std::vector<HandCard*> handCardObjects;
  // Cards drawn per roll.
  int publicCardPoolCount = 4;
  // The drop area of drag-mode cards is shown while such a card is dragged.
  bool cardDragAreaVisible = false;
  // The player whose hand the hand area shows.
  int shownHandPlayerID = 0;
  // The card pictures (null headless).
  ICardPresenter* presenter = nullptr;

  // The money a bought roll gives for every drawn card with this id.
  static constexpr int kBonusCardID = 40;
  static constexpr int kBonusMoney = 2;

  void Start() override;
  void OnDestroy() override;

  // Fills the live pools from the match's configured pools.
  void InitCardPool();
  // Returns the roll row to the pools and draws a new one; a bought roll (isNotAuto) pays the
  // bonus card's money.
  void PlayerRollCard(int playerID, bool playSound, bool isNotAuto);
  // The roll button: the bought roll of the player on screen with its price.
  void BuyRoll();
  std::vector<int> DrawRollCardToPlayer(int playerID);
  // One card from the union of the given pools, taken out of its pool; none when all are empty.
  const CardDataSO* AddRollCard(int playerID, const std::vector<int>& poolIndices);
  void ReturnRollCardToPool(int playerID);
  void UpdateRollCardView(int playerID);
  void AddHandCardFromRoll(int ListIndex, int playerID);
  void AddHandCardDirect(const CardDataSO* cardDataSO, int playerID);
  HandCard* CreateHandCard(int handIndex, int playerID);
  // Puts the hand card's card back into its tier's pool; the hand keeps it.
  void ReturnHandCardToPool(int playerID, int handIndex);
  static void Shuffle(std::vector<const CardDataSO*>& cardPool);

  // Rebuilds the hand area with the cards of that player (at the start of a person's turn).
  void ShowPlayerHandCards(int playerID);
  // The hand area's object standing for handCards[handIndex] of the player, or null.
  HandCard* FindHandCard(int playerID, int handIndex) const;
  // Takes a hand card object out of the hand area (used card, destroyed object).
  void ForgetHandCard(HandCard* card);
  // The pool list of a tier (0 铜, 1 银, 2 金), or null.
  std::vector<const CardDataSO*>* Pool(int index);

  // The player whose turn the device is showing.
  static int ControlPlayerID();

 private:
  void AppendToTierPool(const CardDataSO* card);
  void ClearRollCardObjects();

  int handCardSerial_ = 0;
};

}  // namespace tx
