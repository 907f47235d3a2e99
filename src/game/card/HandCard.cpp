/*
 * Links a card object to its entry in the owner's hand, checks and charges city costs, and plays
 * the card. The object stores no card of its own: cardData finds it through handIndex, so the
 * match's card objects and the board's handCards must keep the same order. UseCard pays, applies
 * effects, returns the card to its pool if due, and only then removes it from the hand.
 */
#include "game/card/HandCard.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/effect/Action建造建筑.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"
#include "game/effect/EffectSupMethods.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"
#include "game/so/CityDataSO.h"

namespace tx {

// Counts the same player's live cards that come before this one. If the list holds cards of
// players 0, 1 and 0, the third has index 1. Gives -1 when there is no match or the card is not
// listed.
int HandCard::handIndex() const {
  if (!match) return -1;
  int i = 0;
  for (HandCard* hc : match->Cards().handCardObjects) {
    if (hc == this) return i;
    if (hc && !hc->IsDestroyed() && hc->playerID == playerID) ++i;
  }
  return -1;
}

const CardDataSO* HandCard::cardData() const {
  PlayerBoard* board = match ? match->Player(playerID) : nullptr;
  const int i = handIndex();
  if (!board || i < 0 || i >= int(board->handCards.size())) return nullptr;
  return board->handCards[i];
}

namespace {
// The first of the card's city costs the city cannot pay, as the pop-up names it; null when it
// can pay them all.
const char* CityLack(const CardDataSO& card, const City& city) {
  // The order of the tests decides which shortage is named when there are several. Costs of 0 or
  // less are skipped, so a city already below zero does not block a card that asks nothing of that
  // resource.
  if (card.costCityPeople > 0 && city.peopleNum() < card.costCityPeople) return "城市人口不足";
  if (card.costCityFood > 0 && city.foodNum < card.costCityFood) return "城市食物不足";
  if (card.costCityProduction > 0 && city.productionNum < card.costCityProduction)
    return "城市生产力不足";
  if (card.costCityStability > 0 && city.stabilityNum < card.costCityStability)
    return "城市稳定度不足";
  return nullptr;
}
}  // namespace

bool HandCard::CityCanPay(const CardDataSO& card, const City& city) { return !CityLack(card, city); }

const BuildingDataSO* HandCard::BuildingOf(const CardDataSO& card) {
  for (const EffectPtr& e : card.cardEffects)
    if (auto* b = dynamic_cast<const Action建造建筑*>(e.get())) return b->buildingDataSO.Get();
  return nullptr;
}

// The warning is addressed to the player holding the card, while the city's name is shown in the
// colour of the city's owner, or white if there is none.
bool HandCard::CheckCostResource(City* city) {
  if (!city) return true;
  const CardDataSO* card = cardData();
  if (!card) return false;
  const char* lack = CityLack(*card, *city);
  if (!lack) return true;
  Log::Info(lack);
  PlayerBoard* owner = match ? match->Player(city->playerID) : nullptr;
  const std::string color = owner ? owner->color.Hex6() : std::string("FFFFFF");
  const std::string name = city->cityDataSO ? city->cityDataSO->cityName : std::string();
  if (match) match->Events().cardCostWarning.Raise({playerID, "[<color=#" + color + ">" + name + "</color>]" + lack});
  return false;
}

// Charges without testing whether the city can pay; that is left to CheckCostResource. PeopleLoss
// takes the amount as a positive number, the other three take a signed change.
void HandCard::CostResource(City* city) {
  const CardDataSO* card = cardData();
  if (!city || !card) return;
  city->PeopleLoss(card->costCityPeople);
  city->FoodChange(-card->costCityFood);
  city->ProductionChange(-card->costCityProduction);
  city->StabilityChange(-card->costCityStability);
}

void HandCard::UseCard() {
  // Fetched once and kept, because after the erase below the same lookup would no longer find this
  // card.
  const CardDataSO* card = cardData();
  PlayerBoard* board = match ? match->Player(playerID) : nullptr;
  if (!card || !board) return;
  if (!card->soundPath.empty()) EffectSupMethods::PlaySound(card->soundPath);
  PlayerActionManager& actions = match->Actions();
  // The city that owns the card's cell pays (a drag card: the cell of the last aimed action).
  City* city = match->Map().GetBelongCityV3Int(actions.targetVector3Int);
  // Must run while the card is still in the hand, as CostResource looks it up there again.
  CostResource(city);
  EffectApplyAndRemoveMethod::ApplyCardEffects(*match, playerID, card);
  // Cards the effects gave went to the end of the hand: this card's index still names it.
  const int index = handIndex();
  CardPoolManager& cards = match->Cards();
  // The pool call names the card by its index, so it comes before the erase shifts later cards
  // down. 英雄卡 and 奇观卡 are not returned even when bought from the roll row.
  if (isRollCard && card->cardType != CardType::英雄卡 && card->cardType != CardType::奇观卡)
    cards.ReturnHandCardToPool(playerID, index);
  if (index >= 0 && index < int(board->handCards.size()))
    board->handCards.erase(board->handCards.begin() + index);
  std::optional<V3Int> cell;
  // The event carries a cell only for pointer cards; for others it stays empty, though the paying
  // city was still found through the target cell.
  if (card->isPointer) cell = actions.targetVector3Int;
  match->Events().cardUsed.Raise({playerID, card, index, cell});
  cards.ForgetHandCard(this);
  Destroy();
}

// Covers cards that are destroyed without being used, so the match's list keeps no pointer to
// them.
void HandCard::OnDestroy() {
  if (match) match->Cards().ForgetHandCard(this);
}

}  // namespace tx
