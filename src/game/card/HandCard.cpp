#include "game/card/HandCard.h"

#include <algorithm>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/card/ICardPresenter.h"
#include "game/effect/Action建造建筑.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/CardDataSO.h"
#include "game/so/CityDataSO.h"
#include "game/tool/EffectApplyAndRemoveMethod.h"
#include "game/tool/EffectSupMethods.h"
#include "game/tool/GetTargetV3Int.h"
#include "game/manager/EventManager.h"
#include "game/match/MatchEvents.h"

namespace tx {

namespace {
ICardPresenter* Presenter() {
  auto* cpm = CardPoolManager::Instance();
  return cpm ? cpm->presenter : nullptr;
}
}  // namespace

int HandCard::handIndex() const {
  auto* cpm = CardPoolManager::Instance();
  if (!cpm) return -1;
  int i = 0;
  for (HandCard* hc : cpm->handCardObjects) {
    if (hc == this) return i;
    if (hc && !hc->IsDestroyed() && hc->playerID == playerID) ++i;
  }
  return -1;
}

const CardDataSO* HandCard::cardData() const {
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  const int i = handIndex();
  if (!board || i < 0 || i >= int(board->handCards.size())) return nullptr;
  return board->handCards[i];
}

bool HandCard::IsOwnCard() const { return playerID == CardPoolManager::ControlPlayerID(); }

void HandCard::OnPointerDown() {
  Log::Info("OnPointerDown called on card " + Name());
  pressTime = 0;
  isPressing = true;
  if (!IsOwnCard()) {
    Log::Info("不是你的卡牌");
    return;
  }
  if (currentlyHoveredCard && currentlyHoveredCard != this) currentlyHoveredCard->CancelHover();
}

void HandCard::Tick(float deltaTime) {
  if (!isPressing) return;
  pressTime += deltaTime;
  if (pressTime >= LONG_PRESS_TIME) {
    if (ICardPresenter* p = Presenter()) p->ShowCardHoverFirst(cardData());
    isPressing = false;
  }
}

void HandCard::OnPointerClick() {
  Log::Info("OnPointerClick called on card " + Name());
  if (!IsOwnCard()) {
    Log::Info("不是你的卡牌");
    return;
  }
  if (isDragging || isPointerMode) {
    Log::Info("正在拖拽或指向模式，不处理点击");
    return;
  }
  if (currentlyHoveredCard == this) {
    Log::Info("点击同一张卡牌，取消悬停");
    CancelHover();
    return;
  }
  Log::Info("点击新卡牌，开始悬停");
  if (currentlyHoveredCard) currentlyHoveredCard->CancelHover();
  StartHover();
}

void HandCard::StartHover() {
  if (isHovering || isDragging || isPointerMode) return;
  auto* cpm = CardPoolManager::Instance();
  isHovering = true;
  currentlyHoveredCard = this;
  originalPosition = position;
  originalRotation = rotation;
  if (cpm) {
    auto& objs = cpm->handCardObjects;
    auto it = std::find(objs.begin(), objs.end(), this);
    if (it != objs.end()) {
      originalSiblingIndex = int(it - objs.begin());
      // Drawn on top while raised.
      objs.erase(it);
      objs.push_back(this);
    }
  }
  if (ICardPresenter* p = Presenter()) p->RaiseHandCard(*this);
}

void HandCard::CancelHover() {
  if (!isHovering) return;
  // Back to its place at once, before anything else can use its index.
  if (auto* cpm = CardPoolManager::Instance()) {
    auto& objs = cpm->handCardObjects;
    auto it = std::find(objs.begin(), objs.end(), this);
    if (it != objs.end()) {
      objs.erase(it);
      const int at = std::clamp(originalSiblingIndex, 0, int(objs.size()));
      objs.insert(objs.begin() + at, this);
    }
  }
  if (ICardPresenter* p = Presenter()) p->LowerHandCard(*this);
  position = originalPosition;
  rotation = originalRotation;
  isHovering = false;
  if (currentlyHoveredCard == this) currentlyHoveredCard = nullptr;
}

void HandCard::OnBeginDrag(Vec3 pointerPosition) {
  Log::Info("OnBeginDrag called on card " + Name());
  if (!IsOwnCard()) return;
  if (currentlyHoveredCard == this) CancelHover();
  const CardDataSO* card = cardData();
  if (!card) return;
  if (!card->isPointer) {
    isDragging = true;
    if (auto* cpm = CardPoolManager::Instance()) cpm->cardDragAreaVisible = true;
    if (ICardPresenter* p = Presenter()) p->SetDragAreaVisible(true);
    dragStartPosition = position;
    dragStartRotation = rotation;
    rotation = Vec3{};
    position = pointerPosition;
    return;
  }
  isPointerMode = true;
  if (ICardPresenter* p = Presenter()) p->ShowArrow(*this);
  StartPointerMode();
}

void HandCard::StartPointerMode() {
  const CardDataSO* card = cardData();
  if (!card) return;
  V3IntSet targets;
  switch (card->rangeType) {
    case RangeType::己方领土_无建筑或城市:
      targets = GetTargetV3Int::GetV3IntListWithoutBuildingOrCity(playerID);
      break;
    case RangeType::己方领土_无城市:
      targets = GetTargetV3Int::GetSummonV3IntList(playerID);
      break;
    case RangeType::己方所有领土:
      targets = GetTargetV3Int::GetMyTerritoryV3IntList(playerID);
      break;
    case RangeType::己方城市:
      targets = GetTargetV3Int::GetMyCityV3IntList(playerID);
      break;
    case RangeType::己方单位:
      targets = GetTargetV3Int::GetAllMyUnitV3IntList(playerID);
      break;
    case RangeType::己方相邻的中立领土:
      targets = GetTargetV3Int::GetCanOccupyV3IntList(playerID);
      break;
    case RangeType::己方领土_可修建某一建筑:
      targets = GetTargetV3Int::GetCanBuildingV3IntList(playerID, BuildingOf(*card));
      break;
    default:
      Log::Info("无施法范围，卡牌配置有误");
      return;
  }
  if (ICardPresenter* p = Presenter()) p->ShowTargetEffects(targets);
}

void HandCard::OnDrag(Vec3 pointerPosition) {
  if (!IsOwnCard()) return;
  isPressing = false;
  if (isDragging) position = pointerPosition;
}

void HandCard::OnEndDrag(bool overDropArea) {
  Log::Info("OnEndDrag called on card " + Name());
  if (!IsOwnCard() || !isDragging) return;
  const CardDataSO* card = cardData();
  if (!card || card->isPointer) return;
  if (overDropArea && CheckCostResource(nullptr)) {
    UseCard();
    Log::Info("USECARD");
  } else {
    Log::Info("使用卡牌失败");
    position = dragStartPosition;
    rotation = dragStartRotation;
  }
  if (auto* cpm = CardPoolManager::Instance()) cpm->cardDragAreaVisible = false;
  if (ICardPresenter* p = Presenter()) p->SetDragAreaVisible(false);
  isDragging = false;
}

void HandCard::OnPointerUp() {
  Log::Info("OnPointerUp called on card " + Name());
  if (!IsOwnCard()) return;
  isPressing = false;
  const CardDataSO* card = cardData();
  if (!card || !card->isPointer || !isPointerMode) return;
  if (ICardPresenter* p = Presenter()) p->HideArrow();
  auto* grid = GridMapManager::Instance();
  auto* pam = PlayerActionManager::Instance();
  const V3Int cell = grid ? grid->GetTerritoryVector3Int() : V3Int();
  TerritoryData* territory = grid ? grid->GetTerritoryData(cell) : nullptr;
  City* city = grid ? grid->GetBelongCityV3Int(cell) : nullptr;
  if (!territory || !CheckCostResource(city)) {
    Log::Info("使用卡牌失败");
  } else if (pam && pam->targetVector3Ints.Contains(cell)) {
    pam->targetVector3Int = cell;
    UseCard();
  }
  if (pam) pam->ClearTargetV3IntList();
  if (ICardPresenter* p = Presenter()) p->ClearTargetEffects();
  isPointerMode = false;
}

namespace {
// The first of the card's city costs the city cannot pay, as the pop-up names it; null when it
// can pay them all.
const char* CityLack(const CardDataSO& card, const City& city) {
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

bool HandCard::CheckCostResource(City* city) {
  if (!city) return true;
  const CardDataSO* card = cardData();
  if (!card) return false;
  const char* lack = CityLack(*card, *city);
  if (!lack) return true;
  Log::Info(lack);
  PlayerBoard* owner = EffectSupMethods::Board(city->playerID);
  const std::string color = owner ? owner->color.Hex6() : std::string("FFFFFF");
  const std::string name = city->cityDataSO ? city->cityDataSO->cityName : std::string();
  const std::string text = "[<color=#" + color + ">" + name + "</color>]" + lack;
  if (ICardPresenter* p = Presenter()) p->ShowUseCardPop(text);
  if (MatchEvents* ev = EventManager::Announce()) ev->cardCostWarning.Raise({playerID, text});
  return false;
}

void HandCard::CostResource(City* city) {
  const CardDataSO* card = cardData();
  if (!city || !card) return;
  city->PeopleLoss(card->costCityPeople);
  city->FoodChange(-card->costCityFood);
  city->ProductionChange(-card->costCityProduction);
  city->StabilityChange(-card->costCityStability);
}

void HandCard::UseCard() {
  const CardDataSO* card = cardData();
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  if (!card || !board) return;
  if (!card->soundPath.empty()) EffectSupMethods::PlaySound(card->soundPath);
  auto* grid = GridMapManager::Instance();
  auto* pam = PlayerActionManager::Instance();
  City* city = grid && pam ? grid->GetBelongCityV3Int(pam->targetVector3Int) : nullptr;
  CostResource(city);
  EffectApplyAndRemoveMethod::ApplyCardEffects(playerID, card);
  // Cards the effects gave went to the end of the hand: this card's index still names it.
  const int index = handIndex();
  auto* cpm = CardPoolManager::Instance();
  if (isRollCard && card->cardType != CardType::英雄卡 && card->cardType != CardType::奇观卡 && cpm)
    cpm->ReturnHandCardToPool(playerID, index);
  if (index >= 0 && index < int(board->handCards.size()))
    board->handCards.erase(board->handCards.begin() + index);
  if (MatchEvents* ev = EventManager::Announce()) {
    std::optional<V3Int> cell;
    if (card->isPointer && pam) cell = pam->targetVector3Int;
    ev->cardUsed.Raise({playerID, card, index, cell});
  }
  if (ICardPresenter* p = Presenter()) p->RemoveHandCard(*this);
  if (cpm) cpm->ForgetHandCard(this);
  Destroy();
}

void HandCard::OnDestroy() {
  if (currentlyHoveredCard == this) currentlyHoveredCard = nullptr;
  if (auto* cpm = CardPoolManager::Instance()) cpm->ForgetHandCard(this);
}

}  // namespace tx
