/*
 * Keeps the match's tiered card pools and moves cards between pools, roll rows and hands. A roll
 * puts the player's old row back by tier and then draws new entries, each of which leaves its
 * pool, so players compete for the same stock. Purchases of roll and resident cards meet in one
 * routine that checks the money, fills the hand, charges the price and announces the result. Each
 * card joining a hand is stored twice, as data on the board and as a scene record here.
 * InitCardPool has to fill the pools before the first roll.
 */
#include "game/manager/CardPoolManager.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "core/random.h"
#include "game/board/PlayerBoard.h"
#include "game/card/HandCard.h"
#include "game/manager/global/DataManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/effect/EffectSupMethods.h"

namespace tx {

// Hands out the live list, so an erase by the caller changes the match's stock.
std::vector<const CardDataSO*>* CardPoolManager::Pool(int index) {
  switch (index) {
    case 0: return &cardPool.cardPoolDatas0;
    case 1: return &cardPool.cardPoolDatas1;
    case 2: return &cardPool.cardPoolDatas2;
    default: return nullptr;
  }
}

void CardPoolManager::InitCardPool() {
  // The match's own settings win over the shared asset. With neither, the pools stay empty and
  // draws yield nothing but warnings.
  const CardPoolConfigSO* config = match_.CardPoolSettings();
  if (!config) config = DataManager::Instance()->cardPoolConfigSO;
  // The configured asset is copied; the match never changes it.
  cardPool = config ? config->cardPoolConfig : CardPoolConfig{};
}

void CardPoolManager::PlayerRollCard(int playerID, bool playSound, bool isNotAuto) {
  if (playSound) EffectSupMethods::PlaySound(AudioPathConst::SFX_Buy_Spend_Money);
  // The old row goes back before the draw, so the same cards can turn up again in the new one.
  ReturnRollCardToPool(playerID);
  const std::vector<int> drawn = DrawRollCardToPlayer(playerID);
  match_.Events().rollRowChanged.Raise({playerID});
  if (!isNotAuto) return;
  PlayerBoard* board = match_.Player(playerID);
  if (!board) return;
  // Paid once per drawn copy: two cards with id 40 in one roll give 2 x 2 = 4 money.
  for (int id : drawn)
    if (id == kBonusCardID) board->MoneyChange(kBonusMoney);
}

void CardPoolManager::BuyRoll(int p) {
  PlayerBoard* board = match_.Player(p);
  // The affordability test uses the full price even when the temple makes this roll free.
  if (!board || !board->CheckMoneyEnough()) return;
  PlayerRollCard(p, true, true);
  // isRollCard must be read before it is set below, or the temple's free roll would never apply.
  // With the buff and a cost of 3, the first roll costs 0 and the next one 3 while the flag stays
  // set.
  const int price = board->templeBuff && !board->isRollCard ? 0 : board->rollCardCost;
  board->isRollCard = true;
  board->moneyNum -= price;
  EffectSupMethods::UpdateResourceText(match_, p);
}

std::vector<int> CardPoolManager::DrawRollCardToPlayer(int playerID) {
  std::vector<int> drawn;
  PlayerBoard* board = match_.Player(playerID);
  if (!board) return drawn;
  std::vector<int> pools;
  // Higher stages add pools and keep the lower ones: stage 1 draws from pools 0 and 1 together.
  const int stage = static_cast<int>(board->countryStageType());
  switch (stage) {
    case 0: pools = {0}; break;
    case 1: pools = {0, 1}; break;
    case 2: pools = {0, 1, 2}; break;
    default:
      Log::Warning("未知的文明等级: " + std::to_string(stage) + "，使用默认等级0");
      pools = {0};
      break;
  }
  // Each draw sees the pools without the cards drawn before it. A draw that finds nothing is
  // skipped, so the row can be shorter than publicCardPoolCount.
  for (int i = 0; i < publicCardPoolCount; ++i) {
    if (const CardDataSO* card = AddRollCard(playerID, pools)) {
      board->rollCards.push_back(card);
      drawn.push_back(card->cardID);
    }
  }
  return drawn;
}

const CardDataSO* CardPoolManager::AddRollCard(int playerID, const std::vector<int>& poolIndices) {
  // Every remaining entry of the eligible pools is equally likely.
  struct Span {
    std::vector<const CardDataSO*>* pool;
    size_t start;
  };
  std::vector<Span> spans;
  size_t total = 0;
  for (int index : poolIndices) {
    std::vector<const CardDataSO*>* pool = Pool(index);
    if (!pool) {
      Log::Warning("卡池索引" + std::to_string(index) + "无效，跳过");
      continue;
    }
    if (pool->empty()) {
      Log::Warning("卡池" + std::to_string(index) + "为空，跳过");
      continue;
    }
    // The pools are laid end to end, and start is the position of a pool's first entry. Empty
    // pools were skipped, so no two spans share a start.
    spans.push_back({pool, total});
    total += pool->size();
  }
  if (total == 0) {
    Log::Warning("所有指定卡池都为空或无效");
    return nullptr;
  }
  // The upper bound must be exclusive, since total is one past the last entry. With pools of 5 and
  // 3 the starts are 0 and 5: pick 6 is entry 1 of the second pool, and pick 4 falls through to
  // entry 4 of the first.
  const size_t pick = size_t(Random::Range(0, int(total)));
  for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
    if (pick < it->start) continue;
    const size_t at = pick - it->start;
    const CardDataSO* card = (*it->pool)[at];
    // Removes one entry only, so other copies of the same card can still be drawn.
    it->pool->erase(it->pool->begin() + long(at));
    return card;
  }
  return nullptr;
}

void CardPoolManager::AppendToTierPool(const CardDataSO* card) {
  if (!card) return;
  std::vector<const CardDataSO*>* pool = nullptr;
  // The card's tier decides where it goes, not the pool it was drawn from; a card of another tier
  // is logged and put nowhere.
  switch (card->cardTier) {
    case CardTier::铜: pool = &cardPool.cardPoolDatas0; break;
    case CardTier::银: pool = &cardPool.cardPoolDatas1; break;
    case CardTier::金: pool = &cardPool.cardPoolDatas2; break;
    default: break;
  }
  if (!pool) {
    Log::Warning("卡牌等级" + EnumName(card->cardTier) + "无效，无法归还到卡池");
    return;
  }
  pool->push_back(card);
}

void CardPoolManager::ReturnRollCardToPool(int playerID) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board) return;
  Log::Info("将玩家" + std::to_string(playerID) + "的Roll卡牌归还到总卡池");
  for (const CardDataSO* card : board->rollCards) AppendToTierPool(card);
  board->rollCards.clear();
}

void CardPoolManager::AddHandCardFromRoll(int ListIndex, int playerID) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board || ListIndex < 0 || ListIndex >= int(board->rollCards.size())) return;
  // Copied out first, because the erase below removes this slot from the row.
  const CardDataSO* card = board->rollCards[ListIndex];
  board->handCards.push_back(card);
  if (HandCard* hc = CreateHandCard(int(board->handCards.size()) - 1, playerID)) hc->isRollCard = true;
  board->rollCards.erase(board->rollCards.begin() + ListIndex);
  // Raised after both lists are updated, so listeners find the card in the hand and gone from the
  // row. The new card is the last one, hence size - 1.
  match_.Events().cardAddedToHand.Raise({playerID, card, int(board->handCards.size()) - 1, true});
  match_.Events().rollRowChanged.Raise({playerID});
}

void CardPoolManager::AddHandCardDirect(const CardDataSO* cardDataSO, int playerID) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board || !cardDataSO) return;
  board->handCards.push_back(cardDataSO);
  CreateHandCard(int(board->handCards.size()) - 1, playerID);
  match_.Events().cardAddedToHand.Raise({playerID, cardDataSO, int(board->handCards.size()) - 1, false});
}

HandCard* CardPoolManager::CreateHandCard(int handIndex, int playerID) {
  HandCard* hc = match_.GetScene().Add<HandCard>();
  hc->match = &match_;
  hc->playerID = playerID;
  // Named after its owner and a running number, so that log lines tell the cards apart.
  hc->SetName("HandCard_" + std::to_string(playerID) + "_" + std::to_string(++handCardSerial_));
  handCardObjects.push_back(hc);
  return hc;
}

void CardPoolManager::ReturnHandCardToPool(int playerID, int handIndex) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board || handIndex < 0 || handIndex >= int(board->handCards.size())) return;
  const CardDataSO* card = board->handCards[handIndex];
  if (!card) return;
  Log::Info("将卡牌" + card->cardName + "归还至总卡池");
  AppendToTierPool(card);
}

void CardPoolManager::Shuffle(std::vector<const CardDataSO*>& list) {
  const int n = int(list.size());
  for (int i = 0; i < n; ++i) {
    // The range starts at i, so an entry may stay in place. Three entries offer 3 x 2 x 1 = 6
    // equally likely sequences, one for each order.
    const int j = Random::Range(i, n);
    std::swap(list[i], list[j]);
  }
}

void CardPoolManager::BuyRollCard(int playerID, int index) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board || index < 0 || index >= int(board->rollCards.size())) return;
  TakeCard(playerID, board->rollCards[size_t(index)], false, index);
}

void CardPoolManager::BuyResidentCard(int playerID, int index) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board || index < 0 || index >= int(board->permanentCards.size())) return;
  // A resident card has no place in the roll row; the -1 is never used, and the entry stays in
  // permanentCards for further purchases.
  TakeCard(playerID, board->permanentCards[size_t(index)], true, -1);
}

void CardPoolManager::TakeCard(int playerID, const CardDataSO* card, bool resident, int rollIndex) {
  PlayerBoard* board = match_.Player(playerID);
  if (!board || !card) return;
  // Money equal to the price is enough: 5 money buys a card for 5 and leaves 0.
  if (board->moneyNum < card->costMoney) {
    Log::Info("没有足够金钱");
    return;
  }
  EffectSupMethods::PlaySound(AudioPathConst::SFX_Buy_Spend_Money);
  if (resident) AddHandCardDirect(card, playerID);
  else AddHandCardFromRoll(rollIndex, playerID);
  // Charged only after the card is in the hand; cardBought follows last, so its listeners see both
  // changes.
  board->MoneyChange(-card->costMoney);
  Log::Info("拿取卡牌ID:" + std::to_string(card->cardID) + ",花费金币" + std::to_string(card->costMoney));
  match_.Events().cardBought.Raise({playerID, card, card->costMoney, resident});
}

HandCard* CardPoolManager::FindHandCard(int playerID, int handIndex) const {
  // Destroyed records may still be in the list and are passed over.
  for (HandCard* hc : handCardObjects)
    if (hc && !hc->IsDestroyed() && hc->playerID == playerID && hc->handIndex() == handIndex)
      return hc;
  return nullptr;
}

void CardPoolManager::ForgetHandCard(HandCard* card) {
  // A record that is not in the list is ignored. Neither the board's handCards nor the scene
  // object is touched here.
  auto it = std::find(handCardObjects.begin(), handCardObjects.end(), card);
  if (it != handCardObjects.end()) handCardObjects.erase(it);
}

}  // namespace tx
