// The person's gestures on hand cards over the rules' hand cards: own-card checks, selection,
// long press, drag mode and pointer mode, city costs with their message, and what happens to a
// used card.
#include "client/gestures/CardGestures.h"

#include "game/card/HandCard.h"
#include "game/effect/CardsFixture.h"
#include "game/manager/PlayerController.h"
#include "game/match/EventRecorder.h"

namespace tx::testing {
namespace {

// Plays hand cards through client gestures in a two-player match with one city each, and checks
// what the rules make of them. A test first calls StartTwoCities, since the gestures and the event
// recorder don't exist until then, next puts cards in a hand with Give, and then drives the
// gestures or calls the card directly. Outcomes are read from the board, the counters of the
// recording view, the recorded warnings and the captured log.
struct RecordingGestureView : client::CardGestureView {
  int details = 0, targetShows = 0;
  bool dropArea = false;
  void ShowCardDetail(const CardDataSO*) override { ++details; }
  void ShowTargets(const V3IntSet&) override { ++targetShows; }
  void SetDropAreaVisible(bool visible) override { dropArea = visible; }
};

class HandCards : public CardsFixture {
 protected:
  void StartTwoCities() {
    StartMatch(2);
    city = Found(0, 2, 2);
    Found(1, 6, 6);
    Pools()->cardPool = CardPoolConfig{};
    // The gestures keep the address of the view, so this comes after StartMatch and the view has
    // to outlive them.
    hand = std::make_unique<client::HandGestures>(M(), &view);
    heard = std::make_unique<EventRecorder>(M().Events());
  }
  void TearDown() override {
    // Both objects were built on the running match, so they go before the base fixture tears down.
    heard.reset();
    hand.reset();
    CardsFixture::TearDown();
  }
  // Returns the same gesture object on each call for a card; the tests compare its address with
  // the hovered one.
  client::HandCardGesture& G(HandCard* card) { return hand->For(*card); }
  // Warnings add up over a whole test, so a count covers every play so far.
  std::vector<std::string> Pops() const { return heard->Starting("warning "); }
  HandCard* Give(int playerID, const CardDataSO& card, bool fromRoll = false) {
    // The roll holds this card alone, so index 0 below is sure to take it.
    Board(playerID)->rollCards = {&card};
    if (fromRoll) Pools()->AddHandCardFromRoll(0, playerID);
    else Pools()->AddHandCardDirect(&card, playerID);
    // Relies on a new card joining the end of the hand: with three cards held, index 2 is the one
    // just given.
    return Pools()->FindHandCard(playerID, int(Board(playerID)->handCards.size()) - 1);
  }
  // Aims a pointer card at the cell and lets go.
  void PlayAt(HandCard* card, int x, int y) {
    client::HandCardGesture& g = G(card);
    g.OnPointerDown();
    g.OnBeginDrag();
    // The release takes a world position, so the cell is converted by the map's own tilemap.
    g.OnPointerUp(M().Map().territoryTilemap.CellToWorld({x, y, 0}));
  }
  CardDataSO& Pointer(const std::string& name, RangeType range, const std::string& effects,
                      CardTier tier = CardTier::银) {
    CardDataSO& c = AddCard(name, tier, effects);
    c.isPointer = true;
    c.rangeType = range;
    return c;
  }
  RecordingGestureView view;
  std::unique_ptr<client::HandGestures> hand;
  std::unique_ptr<EventRecorder> heard;
  City* city = nullptr;
};

// The cell (3, 2) lies beside the city at (2, 2), and that city pays. With 3 food against a cost
// of 4 the play is refused and neither money, food nor hand changes; with 5 food it leaves 1.
TEST_F(HandCards, APointerCardOverACityLackingFoodShowsWhyAndIsNotPlayed) {
  StartTwoCities();
  CardDataSO& card = Pointer("屯粮", RangeType::己方所有领土,
                             R"([{"class": "OnceEf资源加成", "increaseNum": 9, "type": "金钱_国家", "isCity": false}])");
  card.costCityFood = 4;
  city->foodNum = 3;
  Board(0)->color = RGBA{1.0f, 0.5f, 0.0f, 1.0f};
  const int money = Board(0)->moneyNum;
  HandCard* hc = Give(0, card);
  LogCapture log;
  PlayAt(hc, 3, 2);
  ASSERT_EQ(Pops().size(), 1u);
  const std::string hex = Board(0)->color.Hex6();
  EXPECT_EQ(hex.size(), 6u);
  EXPECT_EQ(Pops()[0], "warning [<color=#" + hex + ">凯撒城0</color>]城市食物不足");
  EXPECT_TRUE(log.Contains("城市食物不足"));
  EXPECT_TRUE(log.Contains("使用卡牌失败"));
  EXPECT_EQ(Board(0)->handCards.size(), 1u);
  EXPECT_EQ(Board(0)->moneyNum, money);
  EXPECT_EQ(city->foodNum, 3);
  // A refused play must not leave its target behind for the next one.
  EXPECT_TRUE(M().Actions().targetVector3Ints.empty());
  // With the food there it plays and pays.
  city->foodNum = 5;
  PlayAt(hc, 3, 2);
  EXPECT_TRUE(Board(0)->handCards.empty());
  EXPECT_EQ(Board(0)->moneyNum, money + 9);
  EXPECT_EQ(city->foodNum, 1);
}

// The card's costs are changed after it was dealt and still count, because the hand refers to the
// card data instead of copying it.
TEST_F(HandCards, CostChecksGoInOrderAndACostOfZeroNeverFails) {
  StartTwoCities();
  CardDataSO& card = Pointer("测试", RangeType::己方城市, "[]");
  HandCard* hc = Give(0, card);
  city->productionNum = -5;  // no production cost: fine
  city->stabilityNum = 0;
  EXPECT_TRUE(hc->CheckCostResource(city));
  // With no costs set, even a missing city passes.
  EXPECT_TRUE(hc->CheckCostResource(nullptr));
  card.costCityPeople = 99;
  card.costCityStability = 1;
  // People and stability both fall short here, yet one warning comes out, for people. Stability is
  // reported once the people cost is gone, which makes two warnings over the two calls.
  EXPECT_FALSE(hc->CheckCostResource(city));
  card.costCityPeople = 0;
  EXPECT_FALSE(hc->CheckCostResource(city));
  ASSERT_EQ(Pops().size(), 2u);
  EXPECT_NE(Pops()[0].find("城市人口不足"), std::string::npos);
  EXPECT_NE(Pops()[1].find("城市稳定度不足"), std::string::npos);
}

TEST_F(HandCards, AUsedBoughtCardGoesBackToItsPoolUnlessHeroOrWonder) {
  StartTwoCities();
  struct Case {
    CardType type;
    bool fromRoll;
    size_t silverPoolAfter;
  } cases[] = {{CardType::策略卡, true, 1}, {CardType::英雄卡, true, 0}, {CardType::奇观卡, true, 0},
               {CardType::策略卡, false, 0}};
  for (const Case& c : cases) {
    // A fresh pool for each case, so the size read below counts only the card just used.
    Pools()->cardPool = CardPoolConfig{};
    CardDataSO& card = AddCard("出牌", CardTier::银, "[]");
    card.cardType = c.type;
    HandCard* hc = Give(0, card, c.fromRoll);
    // UseCard is called without a gesture, so the target has to be set by hand.
    Aim(3, 2);
    hc->UseCard();
    EXPECT_EQ(Pools()->cardPool.cardPoolDatas1.size(), c.silverPoolAfter) << EnumName(c.type) << c.fromRoll;
    EXPECT_TRUE(Board(0)->handCards.empty());
  }
}

// The giver sits in the middle on purpose: other, giver, other must end as other, other, reward.
// Removing the last entry instead of the used card would lose the reward.
TEST_F(HandCards, ACardThatGivesACardLeavesTheNewOneInTheHand) {
  StartTwoCities();
  CardDataSO& reward = AddCard("奖励", CardTier::铜, "[]");
  CardDataSO& giver = AddCard("赠卡", CardTier::铜, R"([{"class": "OnceEf指定获得一张手牌", "cardDataSO": "奖励"}])");
  CardDataSO& other = AddCard("其他", CardTier::铜, "[]");
  Give(0, other);
  HandCard* hc = Give(0, giver);
  Give(0, other);
  hc->UseCard();
  ASSERT_EQ(Board(0)->handCards.size(), 3u);
  EXPECT_EQ(Board(0)->handCards[0], &other);
  EXPECT_EQ(Board(0)->handCards[1], &other);
  EXPECT_EQ(Board(0)->handCards[2], &reward);
  // Objects and entries stay aligned.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Pools()->FindHandCard(0, i)->cardData(), Board(0)->handCards[i]);
  (void)reward;
}

TEST_F(HandCards, ClicksSelectOneCardAtATimeAndAnotherPlayersCardAnswersNo) {
  StartTwoCities();
  CardDataSO& card = AddCard("卡", CardTier::铜, "[]");
  HandCard* a = Give(0, card);
  HandCard* b = Give(0, card);
  HandCard* theirs = Give(1, card);
  G(a).OnPointerClick();
  EXPECT_EQ(hand->hovered, &G(a));
  G(b).OnPointerClick();
  EXPECT_EQ(hand->hovered, &G(b));
  EXPECT_FALSE(G(a).IsHovering());
  EXPECT_EQ(a->handIndex(), 0);  // raising a card leaves the hand's order alone
  // A second click on the selected card lowers it again.
  G(b).OnPointerClick();
  EXPECT_EQ(hand->hovered, nullptr);
  EXPECT_EQ(b->handIndex(), 1);
  LogCapture log;
  G(theirs).OnPointerDown();
  G(theirs).OnPointerClick();
  // One refusal for the press and one for the click.
  EXPECT_EQ(log.Count("不是你的卡牌"), 2u);
  EXPECT_EQ(hand->hovered, nullptr);
  // A long press of another player's card still shows its details.
  G(theirs).Tick(0.5f);
  EXPECT_EQ(view.details, 1);
  // Exactly 0.5 s opens the detail view; a drag before that stops the timing.
  G(a).OnPointerDown();
  G(a).Tick(0.3f);
  G(a).OnDrag();
  // The two ticks add up to 0.6 s, past the limit, so the count stays at 1 only because the drag
  // ended the timing.
  G(a).Tick(0.3f);
  EXPECT_EQ(view.details, 1);
}

TEST_F(HandCards, ADragCardPlaysOnlyOverTheDropArea) {
  StartTwoCities();
  CardDataSO& card = AddCard("拨款", CardTier::铜,
                             R"([{"class": "OnceEf资源加成", "increaseNum": 3, "type": "金钱_国家", "isCity": false}])");
  HandCard* hc = Give(0, card);
  const int money = Board(0)->moneyNum;
  LogCapture log;
  G(hc).OnBeginDrag();
  EXPECT_TRUE(view.dropArea);
  G(hc).OnDrag();
  // The flag says whether the card was let go over the drop area. A miss keeps the card in hand,
  // so the same gesture can be tried again below.
  G(hc).OnEndDrag(false);
  EXPECT_TRUE(log.Contains("使用卡牌失败"));
  EXPECT_FALSE(view.dropArea);
  EXPECT_EQ(Board(0)->moneyNum, money);
  G(hc).OnBeginDrag();
  G(hc).OnEndDrag(true);
  EXPECT_TRUE(log.Contains("USECARD"));
  EXPECT_EQ(Board(0)->moneyNum, money + 3);
  EXPECT_TRUE(Board(0)->handCards.empty());
}

TEST_F(HandCards, PointerTargetsFollowTheRangeAndOutsideCellsDoNothing) {
  StartTwoCities();
  CardDataSO& none = Pointer("无范围", RangeType::无, "[]");
  HandCard* hc = Give(0, none);
  LogCapture log;
  PlayAt(hc, 2, 2);
  EXPECT_TRUE(log.Contains("无施法范围，卡牌配置有误"));
  EXPECT_EQ(Board(0)->handCards.size(), 1u);
  // A summon card aimed outside the own land: nothing happens, nothing is written.
  CardDataSO& summon = Pointer("召唤", RangeType::己方领土_无城市, R"([{"class": "Action放置单位", "unitDataSO": "剑士"}])");
  HandCard* s = Give(0, summon);
  // Drops the messages of the card without a range, so the next check sees only the summon's own.
  log.Clear();
  PlayAt(s, 6, 5);
  EXPECT_FALSE(log.Contains("使用卡牌失败"));
  EXPECT_TRUE(Board(0)->units.empty());
  PlayAt(s, 2, 2);  // the city cell is not in the summoning set
  EXPECT_TRUE(Board(0)->units.empty());
  // Diagonal to the city, on own land and free of a city. The card is still in hand because the
  // two earlier releases did not use it up.
  PlayAt(s, 3, 3);
  ASSERT_EQ(Board(0)->units.size(), 1u);
  EXPECT_EQ(Board(0)->units[0]->currentGridPos, (V3Int{3, 3, 0}));
}

}  // namespace
}  // namespace tx::testing
