// The roll row, the re-roll button and its price, the fold button, and the resident pool.
#include "CardScreenFixture.h"
#include "client/card_view/CardFaceText.h"
#include "client/card_view/CardHUDPanel.h"
#include "client/card_view/CardHoverView.h"
#include "client/card_view/InteractManager.h"
#include "client/card_view/ResidentCardPoolPanel.h"
#include "client/card_view/RollCardView.h"
#include "game/so/CardDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace tx::test {
namespace {

// Plays on the card screen with a started match of two players and checks each press twice: in
// player 0's board, which changes at once, and in the row's widgets, which follow over the next
// frames. Tests write the board directly through MutableBoard, so they run a frame before reading
// a price text or a button state that depends on it.
class RollRow : public CardScreenFixture {
 protected:
  void SetUp() override {
    CardScreenFixture::SetUp();
    StartMatch({0, 1});
    Found(0, 6, 2);
    Frames(0.5f);
    row = layer->cardHUDPanel;
  }
  int Money() { return Board(0)->moneyNum; }
  client::CardHUDPanel* row = nullptr;
};

TEST_F(RollRow, ATapBuysTheCardAndTheRestKeepTheirOrder) {
  ASSERT_EQ(row->RollCardObjects().size(), 4u);
  MutableBoard(0)->moneyNum = 30;
  // A copy, because buying takes the card out of the board's own list and the checks below still
  // need the old order.
  const std::vector<const CardDataSO*> before = Board(0)->rollCards;
  LogCapture log;
  Click(Center(row->RollCardObjects()[1]));
  EXPECT_TRUE(log.Contains("拿取卡牌ID:" + std::to_string(before[1]->cardID) + ",花费金币" +
                           std::to_string(before[1]->costMoney)));
  EXPECT_EQ(Money(), 30 - before[1]->costMoney);
  ASSERT_EQ(Board(0)->handCards.size(), 1u);
  EXPECT_EQ(Board(0)->handCards[0], before[1]);
  // The board has been checked already; the row gets 0.3 seconds to drop the bought card's widget
  // before its objects are counted.
  Frames(0.3f);
  ASSERT_EQ(row->RollCardObjects().size(), 3u);
  const std::vector<const CardDataSO*> rest{before[0], before[2], before[3]};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(row->RollCardObjects()[i]->card, rest[i]);
    // Slots are numbered anew without a hole: the card that stood in slot 2 is now in slot 1.
    EXPECT_EQ(row->RollCardObjects()[i]->slot, int(i));
  }
  EXPECT_EQ(layer->hand->GetCardCount(), 1);
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Buy_Spend_Money), 1);
}

TEST_F(RollRow, ALongPressShowsTheCardAndNeverBuysIt) {
  MutableBoard(0)->moneyNum = 30;
  client::RollCardView* card = row->RollCardObjects()[0];
  Press(Center(card));
  // The pointer stays down for 0.55 seconds, long enough to count as a long press. The release
  // that follows must then not be taken for a click, though it comes on the same spot.
  Frames(0.55f);
  EXPECT_TRUE(layer->Interact().cardHoverViewFirst()->IsShown());
  EXPECT_EQ(layer->Interact().cardHoverViewFirst()->Card(), card->card);
  Release(Center(card));
  EXPECT_EQ(Money(), 30);
  EXPECT_TRUE(Board(0)->handCards.empty());
}

TEST_F(RollRow, ACardThePersonCannotPayIsNotBought) {
  MutableBoard(0)->moneyNum = 0;
  const std::vector<const CardDataSO*> before = Board(0)->rollCards;
  LogCapture log;
  Click(Center(row->RollCardObjects()[0]));
  // The row is dealt by the match, so its first card may cost nothing. Such a card can be bought
  // with 0 money, and the refusal is checked just for a card with a price.
  if (before[0]->costMoney > 0) {
    EXPECT_TRUE(log.Contains("没有足够金钱"));
    EXPECT_TRUE(Board(0)->handCards.empty());
    EXPECT_EQ(Board(0)->rollCards, before);
  }
  EXPECT_TRUE(row->RollCardObjects()[0]->dimmed || before[0]->costMoney == 0);
}

TEST_F(RollRow, TheRollButtonChargesTheShownPrice) {
  MutableBoard(0)->moneyNum = 10;
  Frame();
  EXPECT_EQ(row->CostText(), client::ResourceIcon(2) + "2");
  LogCapture log;
  Click(Center(row->rollCardButton));
  EXPECT_TRUE(log.Contains("将玩家0的Roll卡牌归还到总卡池"));
  EXPECT_EQ(Money(), 8);
  Frames(0.5f);
  EXPECT_EQ(row->RollCardObjects().size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(row->RollCardObjects()[i]->card, Board(0)->rollCards[i]);
  // Below the price the button cannot be pressed and nothing is spent.
  MutableBoard(0)->moneyNum = 1;
  // The button takes its state from the money when a frame runs, so the lowered amount needs one
  // before the check.
  Frame();
  EXPECT_FALSE(row->rollCardButton->interactable);
  Click(Center(row->rollCardButton));
  EXPECT_EQ(Money(), 1);
}

TEST_F(RollRow, TheTemplesFirstRollIsFreeAndBonusCardsPayBack) {
  MutableBoard(0)->moneyNum = 10;
  MutableBoard(0)->templeBuff = true;
  Frame();
  EXPECT_EQ(row->CostText(), "<color=#8FE39A>免费</color>");
  // Only the bonus card in the pools: the roll draws four of them, 2 money each.
  auto& pools = match->Cards().cardPool;
  pools.cardPoolDatas0.assign(8, Card("招财进宝"));
  // A roll gives the row's cards back to the pool, so the row must hold the bonus card too; any
  // other card there could be drawn by one of the two rolls.
  MutableBoard(0)->rollCards.assign(4, Card("招财进宝"));
  Click(Center(row->rollCardButton));
  // The free roll takes nothing and the four cards pay 2 each: 10 + 8 = 18. The paid roll below
  // then gives 18 - 2 + 8 = 24.
  EXPECT_EQ(Money(), 10 + 4 * 2);
  Frame();
  ui::Widget* bonus = Find("RollBonusText");
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(bonus->active);
  EXPECT_EQ(static_cast<ui::Label*>(bonus)->text, "+" + client::ResourceIcon(2) + "8");
  // The second roll of the turn costs the price again.
  EXPECT_EQ(row->CostText(), client::ResourceIcon(2) + "2");
  Click(Center(row->rollCardButton));
  EXPECT_EQ(Money(), 18 - 2 + 4 * 2);
  Frames(2.0f);
  EXPECT_FALSE(bonus->active);
}

// The distance is written h * 5 / 6 to stay in floating point: a height of 300 gives 250, while 5
// / 6 worked out first would be the integer 0.
TEST_F(RollRow, TheFoldButtonSlidesTheRowFiveSixthsOfItsHeightAndIgnoresPressesOnTheWay) {
  const float y0 = row->anchoredPosition.y, h = row->sizeDelta.y;
  ui::Widget* fold = row->packUpAndDownButton;
  Click(Center(fold));
  // The flag turns over at the press, before the row has moved, so it tells where the row is
  // heading; IsAnimating tells whether it has arrived.
  EXPECT_TRUE(row->isPackUp);
  EXPECT_TRUE(row->IsAnimating());
  Frames(0.2f);
  const float mid = row->anchoredPosition.y;
  EXPECT_LT(mid, y0);
  EXPECT_GT(mid, y0 - h * 5 / 6);
  // Called directly, so the refusal is tested in the handler itself and does not depend on the
  // pointer hitting a moving button.
  row->PackUpAndDownButtonClick();  // while it moves: ignored
  EXPECT_TRUE(row->isPackUp);
  Frames(0.4f);
  EXPECT_FALSE(row->IsAnimating());
  EXPECT_NEAR(row->anchoredPosition.y, y0 - h * 5 / 6, 0.01f);
  EXPECT_EQ(row->packUpAndDownButton->picture, row->packDownButtonImage);
  Shot("roll_row_folded");
  // The centre is worked out again for this click, since the button may have moved along with the
  // row.
  Click(Center(fold));
  Frames(0.6f);
  EXPECT_FALSE(row->isPackUp);
  EXPECT_NEAR(row->anchoredPosition.y, y0, 0.01f);
  EXPECT_EQ(row->packUpAndDownButton->picture, row->packUpButtonImage);
  // One sound for each way: the press ignored halfway played none.
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_PullUp), 1);
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_PullDown), 1);
  Shot("roll_row_open");
}

TEST_F(RollRow, TheResidentPoolSellsItsCardsAgainAndAgain) {
  MutableBoard(0)->permanentCards = {Card("招募剑士"), Card("招募轻骑兵")};
  MutableBoard(0)->moneyNum = 20;
  client::ResidentCardPoolPanel* pool = layer->residentCardPoolPanel;
  pool->Show(0);
  Frames(0.5f);
  ASSERT_EQ(pool->Cards().size(), 2u);
  EXPECT_EQ(pool->Cards()[1]->card, Card("招募轻骑兵"));
  Shot("resident_pool");
  LogCapture log;
  Click(Center(pool->Cards()[0]));
  // The second click needs no frame in between, as the card stays in its place after a sale. Two
  // sales at 3 leave 20 - 6 = 14 money and two cards in the hand, and the pool's list keeps its
  // length.
  Click(Center(pool->Cards()[0]));
  EXPECT_EQ(log.Count("拿取卡牌ID:1,花费金币3"), 2);
  EXPECT_EQ(Board(0)->moneyNum, 14);
  EXPECT_EQ(Board(0)->handCards.size(), 2u);
  EXPECT_EQ(Board(0)->permanentCards.size(), 2u);
  // Closed: it shrinks away and is gone a quarter of a second later.
  Click(Center(pool->closeBt));
  EXPECT_TRUE(pool->IsShown());
  Frames(0.3f);
  EXPECT_FALSE(pool->IsShown());
}

}  // namespace
}  // namespace tx::test
