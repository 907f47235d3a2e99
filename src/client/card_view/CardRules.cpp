#include "client/card_view/CardRules.h"

#include "game/board/PlayerBoard.h"
#include "game/card/HandCard.h"
#include "game/card/RollCard.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/SkillNodeLogic.h"
#include "game/manager/SkillTreeManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/CardDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/tool/GetTargetV3Int.h"
#include "game/effect/Action建造建筑.h"

namespace tx::client {

namespace {

PlayerBoard* MutableBoard(int playerID) {
  MatchManager* mm = MatchManager::Instance();
  return mm ? mm->GetBoard(playerID) : nullptr;
}

std::vector<const CardDataSO*> CardsOf(const PlayerBoard* b,
                                       std::vector<const CardDataSO*> PlayerBoard::*list) {
  return b ? b->*list : std::vector<const CardDataSO*>{};
}

}  // namespace

int CardRules::ControlPlayerID() const { return CardPoolManager::ControlPlayerID(); }

int CardRules::CurrentTurnPlayerID() const {
  TurnManager* tm = TurnManager::Instance();
  return tm ? tm->currentTurnPlayerID : -1;
}

long CardRules::TurnSerial() const {
  TurnManager* tm = TurnManager::Instance();
  return tm ? tm->turnSerial : 0;
}

bool CardRules::MatchOver() const {
  MatchManager* mm = MatchManager::Instance();
  return !mm || mm->isGameOver;
}

bool CardRules::IsOwnTurn(int playerID) const {
  const PlayerBoard* b = Board(playerID);
  return b && !b->isAI && b->isActive && !MatchOver() && CurrentTurnPlayerID() == playerID;
}

const PlayerBoard* CardRules::Board(int playerID) const { return MutableBoard(playerID); }

int CardRules::PlayerCount() const {
  MatchManager* mm = MatchManager::Instance();
  return mm ? int(mm->playerBoards.size()) : 0;
}

std::vector<const CardDataSO*> CardRules::HandCards(int p) const {
  return CardsOf(Board(p), &PlayerBoard::handCards);
}
std::vector<const CardDataSO*> CardRules::RollCards(int p) const {
  return CardsOf(Board(p), &PlayerBoard::rollCards);
}
std::vector<const CardDataSO*> CardRules::ResidentCards(int p) const {
  return CardsOf(Board(p), &PlayerBoard::permanentCards);
}

int CardRules::Money(int p) const {
  const PlayerBoard* b = Board(p);
  return b ? b->moneyNum : 0;
}

int CardRules::RollCardCost(int p) const {
  const PlayerBoard* b = Board(p);
  return b ? b->rollCardCost : 0;
}

bool CardRules::TempleRollFree(int p) const {
  const PlayerBoard* b = Board(p);
  return b && b->templeBuff && !b->isRollCard;
}

int CardRules::NextRollPrice(int p) const { return TempleRollFree(p) ? 0 : RollCardCost(p); }

int CardRules::RollBonusCardID() { return CardPoolManager::kBonusCardID; }
int CardRules::RollBonusMoney() { return CardPoolManager::kBonusMoney; }

int CardRules::BuyRoll() {
  CardPoolManager* pools = CardPoolManager::Instance();
  const int p = ControlPlayerID();
  PlayerBoard* b = MutableBoard(p);
  if (!pools || !b) return 0;
  const int before = b->moneyNum, price = NextRollPrice(p);
  const bool couldPay = b->CheckMoneyEnough();
  pools->BuyRoll();
  // The bonus is what came back beyond the price paid.
  return couldPay ? b->moneyNum - before + price : 0;
}

void CardRules::BuyRollCard(int rowIndex) {
  CardPoolManager* pools = CardPoolManager::Instance();
  if (!pools || rowIndex < 0 || rowIndex >= int(pools->rollCardObjects.size())) return;
  RollCard* card = pools->rollCardObjects[rowIndex];
  if (card) card->TakeCard();
}

void CardRules::BuyResidentCard(int index) {
  CardPoolManager* pools = CardPoolManager::Instance();
  const PlayerBoard* b = Board(ControlPlayerID());
  if (!pools || !b || !pools->GetScene() || index < 0 || index >= int(b->permanentCards.size()))
    return;
  RollCard* card = pools->GetScene()->Add<RollCard>();
  card->Init(b->playerID, b->permanentCards[index], true);
  card->TakeCard();
  card->Destroy();
}

V3IntSet CardRules::CardTargets(int playerID, int handIndex) const {
  std::vector<const CardDataSO*> hand = HandCards(playerID);
  if (handIndex < 0 || handIndex >= int(hand.size()) || !hand[handIndex]) return {};
  const CardDataSO& card = *hand[handIndex];
  const BuildingDataSO* building = nullptr;
  for (const EffectPtr& e : card.cardEffects)
    if (auto* b = dynamic_cast<const Action建造建筑*>(e.get())) {
      building = b->buildingDataSO.Get();
      break;
    }
  // The target-set operations also keep the set as the actions' current target set.
  return GetTargetV3Int::ForRangeType(playerID, card.rangeType, building);
}

bool CardRules::HasTerritory(V3Int cell) const {
  GridMapManager* grid = GridMapManager::Existing();
  return grid && grid->GetTerritoryData(cell) != nullptr;
}

City* CardRules::BelongCity(V3Int cell) const {
  GridMapManager* grid = GridMapManager::Existing();
  return grid ? grid->GetBelongCityV3Int(cell) : nullptr;
}

bool CardRules::CheckCostResource(int playerID, int handIndex, City* city) const {
  CardPoolManager* pools = CardPoolManager::Instance();
  HandCard* card = pools ? pools->FindHandCard(playerID, handIndex) : nullptr;
  return card && card->CheckCostResource(city);
}

bool CardRules::PlayCard(int playerID, int handIndex, std::optional<V3Int> cell) {
  CardPoolManager* pools = CardPoolManager::Instance();
  HandCard* card = pools ? pools->FindHandCard(playerID, handIndex) : nullptr;
  if (!card || !card->cardData()) return false;
  PlayerActionManager* pam = PlayerActionManager::Instance();
  if (cell) {
    // The set is worked out afresh: only a cell the card may land on now is accepted.
    if (!CardTargets(playerID, handIndex).Contains(*cell)) return false;
    pam->targetVector3Int = *cell;
  }
  card->UseCard();
  if (cell) pam->ClearTargetV3IntList();
  return true;
}

int CardRules::SkillTreePlayerID() const {
  SkillTreeManager* s = SkillTreeManager::Instance();
  return s ? s->playerID() : -1;
}

const LeaderSkillSO* CardRules::SkillTree(int playerID) const {
  const PlayerBoard* b = Board(playerID);
  return b && b->leaderBaseDataSO ? b->leaderBaseDataSO->leaderSkillSO : nullptr;
}

bool CardRules::IsNodeUnlocked(int playerID, int nodeID) const {
  const PlayerBoard* b = Board(playerID);
  return b && b->unlockedSkillIDs.count(nodeID) > 0;
}

void CardRules::RegisterSkillNode(int nodeID, SkillNodeLogic* logic) {
  SkillTreeManager::Instance()->nodeUIElements[nodeID] = logic;
}

void CardRules::ClearSkillNodes() {
  if (SkillTreeManager* s = SkillTreeManager::Existing()) s->nodeUIElements.clear();
}

void CardRules::PurchaseSkillNode(SkillNodeLogic& logic) {
  SkillTreeManager::Instance()->PanelUnlockSkillNode(logic);
}

const CardDataSO* CardRules::FindCardByName(const std::string& n) {
  return DataManager::Instance()->FindCardByName(n);
}
const UnitDataSO* CardRules::FindUnitByName(const std::string& n) {
  return DataManager::Instance()->FindUnitByName(n);
}
const BuildingDataSO* CardRules::FindBuildingByName(const std::string& n) {
  return DataManager::Instance()->FindBuildingByName(n);
}

void CardRules::SetPresenter(ICardPresenter* presenter) {
  if (CardPoolManager* pools = CardPoolManager::Instance()) pools->presenter = presenter;
}

}  // namespace tx::client
