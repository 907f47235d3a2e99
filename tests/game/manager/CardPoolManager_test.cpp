// The shared pools and roll rows: draws by stage over the union of pools, returns by tier, the
// bought roll with its price, the temple's free roll and the bonus card, buying roll and
// resident cards.
#include "game/manager/CardPoolManager.h"

#include "game/match/Match.h"

#include "../effect/CardsFixture.h"
#include "game/card/HandCard.h"
#include "game/manager/PlayerController.h"
#include "game/manager/ScoringManager.h"

namespace tx::testing {
namespace {

// Exercises the three shared pools and the players' roll rows with five made-up cards, so tiers
// and prices are known exactly. A test fills the pools, rolls or buys through the CardPoolManager,
// and then reads the pools, the row, the hand and the money. Cards move between these places: a
// draw takes an entry out of a pool, and returning the row puts it back by its tier. Since the
// pools are shared, what one player holds is out of reach for the other.
class CardPools : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    // The cards are kept as pointers, and the tests compare those pointers to tell which card was
    // drawn.
    bronze = &Priced(AddCard("铜卡", CardTier::铜, "[]", 1), 2);
    silver = &Priced(AddCard("银卡", CardTier::银, "[]", 2), 5);
    gold = &Priced(AddCard("金卡", CardTier::金, "[]", 3), 8);
    bonus = &Priced(AddCard("招财", CardTier::铜, "[]", 40), 1);
    special = &AddCard("特卡", CardTier::特殊, "[]", 4);
  }
  static CardDataSO& Priced(CardDataSO& c, int price) {
    c.costMoney = price;
    return c;
  }
  // assign replaces the whole content, so neither earlier draws nor returned cards carry over into
  // the next step of a test.
  void Fill(int b, int s, int g) {
    CardPoolConfig& c = Pools()->cardPool;
    c.cardPoolDatas0.assign(b, bronze);
    c.cardPoolDatas1.assign(s, silver);
    c.cardPoolDatas2.assign(g, gold);
  }
  void SetStage(int playerID, int influence) {
    // PlayerScore adds points rather than setting them, so the difference is passed: going from 25
    // to 60 scores 35.
    M().Scoring().PlayerScore(playerID, influence - Board(playerID)->influence(), "测试", 1);
  }
  std::set<CardTier> Tiers(const std::vector<const CardDataSO*>& cards) {
    std::set<CardTier> t;
    for (auto* c : cards) t.insert(c->cardTier);
    return t;
  }
  const CardDataSO *bronze, *silver, *gold, *bonus, *special;
};

TEST_F(CardPools, TheStageDecidesWhichTiersAreDrawn) {
  StartMatch(2);
  Found(0, 2, 2);
  const std::pair<int, std::set<CardTier>> cases[] = {
      {0, {CardTier::铜}}, {25, {CardTier::铜, CardTier::银}}, {60, {CardTier::铜, CardTier::银, CardTier::金}}};
  for (const auto& [influence, tiers] : cases) {
    SetStage(0, influence);
    std::set<CardTier> seen;
    // Forty rolls of four cards give 160 draws. With three equally full pools the chance of
    // missing a tier is about (2/3)^160, so the test can ask for the exact set.
    for (int i = 0; i < 40; ++i) {
      Fill(10, 10, 10);
      Pools()->PlayerRollCard(0, false, false);
      for (CardTier t : Tiers(Board(0)->rollCards)) seen.insert(t);
    }
    EXPECT_EQ(seen, tiers) << "influence " << influence;
  }
}

TEST_F(CardPools, EveryRemainingEntryIsEquallyLikely) {
  StartMatch(2);
  SetStage(0, 25);  // 崛起: pools 0 and 1
  int silverDraws = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    // Refilled before each draw, because a drawn card leaves its pool and the 30 to 10 ratio would
    // drift.
    Fill(30, 10, 0);
    const CardDataSO* c = Pools()->AddRollCard(0, {0, 1});
    silverDraws += c == silver;
  }
  // Choosing a pool first and then a card would give about 0.5 here; drawing over the union gives
  // 10 / 40 = 0.25. The standard deviation for 4000 draws is about 0.007, so a margin of 0.03
  // leaves room for chance.
  EXPECT_NEAR(double(silverDraws) / n, 10.0 / 40.0, 0.03);
  // The drawn entry leaves its own pool.
  Fill(30, 10, 0);
  const CardDataSO* c = Pools()->AddRollCard(0, {0, 1});
  EXPECT_EQ(Pools()->cardPool.cardPoolDatas0.size() + Pools()->cardPool.cardPoolDatas1.size(), 39u);
  // A silver draw leaves 9 of 10 in pool 1; a bronze draw leaves 29 of 30 in pool 0, written as 9
  // + 20.
  EXPECT_EQ(c == silver ? Pools()->cardPool.cardPoolDatas1.size() : Pools()->cardPool.cardPoolDatas0.size(), 9u + (c == silver ? 0u : 20u));
}

TEST_F(CardPools, EmptyOrUnknownPoolsAreSkippedWithWarnings) {
  StartMatch(2);
  Fill(0, 0, 0);
  LogCapture log;
  Pools()->PlayerRollCard(0, false, false);
  EXPECT_TRUE(Board(0)->rollCards.empty());
  // At the first stage only pool 0 is asked. Each of the four draws of a roll warns on its own,
  // and an empty pool does not cut the roll short.
  EXPECT_EQ(log.Count("卡池0为空，跳过"), 4u);
  EXPECT_EQ(log.Count("所有指定卡池都为空或无效"), 4u);
  Fill(1, 0, 0);
  // There is no pool 5, so the draw passes over it and still finds the one bronze card in pool 0.
  EXPECT_EQ(Pools()->AddRollCard(0, {5, 0}), bronze);
  EXPECT_TRUE(log.Contains("卡池索引5无效，跳过"));
}

TEST_F(CardPools, RollRowsGoBackToTheirTiersAndSpecialCardsAreDropped) {
  StartMatch(2);
  Fill(4, 0, 0);
  Pools()->PlayerRollCard(0, false, false);
  EXPECT_TRUE(Pools()->cardPool.cardPoolDatas0.empty());
  // The other player finds nothing while player 0 holds the four copies.
  Pools()->PlayerRollCard(1, false, false);
  EXPECT_TRUE(Board(1)->rollCards.empty());
  // These two are put into the row by hand and never came from a pool. Return goes by the card's
  // tier alone: the silver one makes pool 1 grow from 0 to 1, and the special one has no pool to
  // go to.
  Board(0)->rollCards.push_back(special);
  Board(0)->rollCards.push_back(silver);
  LogCapture log;
  Pools()->ReturnRollCardToPool(0);
  EXPECT_TRUE(log.Contains("将玩家0的Roll卡牌归还到总卡池"));
  EXPECT_TRUE(log.Contains("卡牌等级特殊无效，无法归还到卡池"));
  EXPECT_EQ(Pools()->cardPool.cardPoolDatas0.size(), 4u);
  EXPECT_EQ(Pools()->cardPool.cardPoolDatas1.size(), 1u);
  EXPECT_TRUE(Board(0)->rollCards.empty());
}

TEST_F(CardPools, ABoughtRollCostsItsPriceTheTempleMakesTheFirstFreeAndBonusCardsPay) {
  StartMatch(2);
  PlayerBoard* b = Board(0);
  Fill(0, 0, 0);
  Pools()->cardPool.cardPoolDatas0 = {bonus, bonus};
  b->moneyNum = 2;  // exactly the price
  Pools()->BuyRoll(0);
  EXPECT_EQ(b->moneyNum, 2 - 2 + 4);  // two bonus cards in a bought roll: +4
  EXPECT_TRUE(b->isRollCard);
  // The free turn-start roll pays nothing for them.
  b->moneyNum = 0;
  Pools()->PlayerRollCard(0, false, false);
  EXPECT_EQ(b->moneyNum, 0);
  // With the temple the first bought roll of a turn is free, the next one is not; the test of
  // affordability still asks for the full price.
  Fill(8, 0, 0);
  b->templeBuff = true;
  // The roll bought above has set this flag. No new turn begins in this test, so it is cleared by
  // hand to make the free roll available again.
  b->isRollCard = false;
  b->moneyNum = 1;
  LogCapture log;
  Pools()->BuyRoll(0);
  EXPECT_EQ(b->moneyNum, 1);
  EXPECT_TRUE(log.Contains("玩家0的Roll卡费用不够"));
  b->moneyNum = 2;
  // The refused attempt has not used up the free roll: this purchase leaves the 2 coins alone, and
  // only the one after it takes them.
  Pools()->BuyRoll(0);
  EXPECT_EQ(b->moneyNum, 2);
  Pools()->BuyRoll(0);
  EXPECT_EQ(b->moneyNum, 0);
}

TEST_F(CardPools, BuyingARollCardTakesItOutOfTheRowIntoTheHand) {
  StartMatch(2);
  Fill(0, 0, 0);
  Pools()->cardPool.cardPoolDatas0 = {bronze, bonus, bronze, bonus};
  Pools()->PlayerRollCard(0, false, false);
  PlayerBoard* b = Board(0);
  // A copy, because the purchase changes the row in place. The draw order is random, so the price
  // and the expected rest are taken from this copy instead of being written out.
  const std::vector<const CardDataSO*> row = b->rollCards;
  ASSERT_EQ(row.size(), 4u);
  b->moneyNum = row[1]->costMoney;  // exactly enough
  LogCapture log;
  Pools()->BuyRollCard(0, 1);
  ASSERT_EQ(b->rollCards.size(), 3u);
  EXPECT_EQ(b->rollCards, (std::vector<const CardDataSO*>{row[0], row[2], row[3]}));
  ASSERT_EQ(b->handCards.size(), 1u);
  // Marks a card that came from the roll row; the resident card in the next test must not carry
  // the mark.
  EXPECT_TRUE(Pools()->FindHandCard(0, 0)->isRollCard);
  EXPECT_EQ(b->moneyNum, 0);
  EXPECT_TRUE(log.Contains("拿取卡牌ID:" + std::to_string(row[1]->cardID) + ",花费金币"));
  // Not enough money: refused, nothing changes.
  Pools()->BuyRollCard(0, 0);
  EXPECT_TRUE(log.Contains("没有足够金钱"));
  EXPECT_EQ(b->rollCards.size(), 3u);
  // Through the operation the refusal says why.
  EXPECT_EQ(M().Operations().CanBuyRollCard(0, 0).refusal, Refusal::NotEnoughMoney);
  // Three cards remain, so index 3 is the first one past the end. It is refused as missing, not
  // for lack of money.
  EXPECT_EQ(M().Operations().CanBuyRollCard(0, 3).refusal, Refusal::NoSuchThing);
}

TEST_F(CardPools, AResidentCardIsBoughtAgainAndAgain) {
  StartMatch(2);
  PlayerBoard* b = Board(0);
  b->permanentCards = {silver};
  // Pays for exactly two purchases, 2 * 5 = 10. The entry must stay in permanentCards for the
  // second one to work.
  b->moneyNum = 2 * silver->costMoney;
  Pools()->BuyResidentCard(0, 0);
  Pools()->BuyResidentCard(0, 0);
  EXPECT_EQ(b->handCards.size(), 2u);
  EXPECT_EQ(b->permanentCards.size(), 1u);
  EXPECT_FALSE(Pools()->FindHandCard(0, 1)->isRollCard);
}

TEST_F(CardPools, ShuffleKeepsTheEntries) {
  std::vector<const CardDataSO*> list = {bronze, silver, gold, bonus, special};
  CardPoolManager::Shuffle(list);
  // Multisets ignore order but count repeats, so a lost or doubled card shows up while any
  // permutation passes.
  std::multiset<const CardDataSO*> a(list.begin(), list.end()), b{bronze, silver, gold, bonus, special};
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace tx::testing
