/*
 * Checks the wrap-round arithmetic of the store's carousel on its own, then drives a complete
 * store panel through button presses, coin changes and passing time. The fixture builds the panel
 * under the canvas root, lays it out and enables it before a test begins. Run lets time pass
 * between a press and the checks on what it did. Results are read from item positions, label
 * texts, played sounds, the saved player file and the list of loaded scenes.
 */
#include "client/screens/StoreScreen.h"

#include <gtest/gtest.h>

#include "client/screens/FrontEndFixture.h"
#include "core/files.h"
#include "core/log.h"
#include "game/tool/AudioPathConst.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace tx::client {
namespace {

// The offset is the shortest signed way round from the centre. With five items, raw 3 is past half
// the ring and becomes 3 - 5 = -2, while 12 drops two full turns and becomes 2. In an even ring
// the item exactly opposite could go either way, and the positive side is chosen.
TEST(CarouselMaths, CircularOffsetsAndPlaces) {
  struct Case {
    int raw, count, offset;
  } cases[] = {
      // Five items: −2 … 2.
      {0, 5, 0}, {1, 5, 1}, {2, 5, 2}, {3, 5, -2}, {4, 5, -1}, {-1, 5, -1}, {-3, 5, 2}, {-7, 5, -2}, {12, 5, 2},
      // Four items: −1 … 2, the far item on the right.
      {2, 4, 2}, {-2, 4, 2}, {3, 4, -1}, {-1, 4, -1},
      // One and two items.
      {5, 1, 0}, {-1, 2, 1}, {1, 2, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScrollRoundHandle::NormalizeCircularOffsetOptimized(c.raw, c.count), c.offset)
        << c.raw << " of " << c.count;

  ui::Widget parent;
  ScrollRoundHandle handle(&parent);
  // The first neighbour stands 400 from the centre and each further one 200 beyond that. Adding 3
  // turns the offsets -3 to 3 into the indices 0 to 6.
  const float places[] = {-800, -600, -400, 0, 400, 600, 800};
  for (int offset = -3; offset <= 3; ++offset)
    EXPECT_EQ(handle.CalculateTargetPosition(offset), places[offset + 3]) << offset;
}

class StoreTest : public test::FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    panel = std::make_unique<StorePanel>(&canvas.Root(), Loader());
    canvas.Layout();
    panel->OnEnable();
  }
  // The panel was built under the fixture's canvas root, so it is destroyed before the base class
  // tears down.
  void TearDown() override {
    panel.reset();
    FrontEndTest::TearDown();
  }
  ScrollRoundHandle& Carousel() { return *panel->scrollRoundHandle; }
  float X(int item) { return Carousel().scrollRoundObjects[item]->root->anchoredPosition.x; }
  float Scale(int item) { return Carousel().scrollRoundObjects[item]->root->scale.x; }
  std::string UnlockText() { return panel->coinUnlockButton->GetLabel()->text; }

  std::unique_ptr<StorePanel> panel;
};

TEST_F(StoreTest, MovingRightCentresTheNextLeaderAndTheWrappingItemJumps) {
  ASSERT_EQ(Carousel().scrollRoundObjects.size(), 5u);
  // With item 0 in the centre, items 0 to 4 have the offsets 0, 1, 2, -2 and -1, which gives these
  // places.
  const float start[] = {0, 400, 600, -600, -400};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(X(i), start[i]) << i;
  EXPECT_FLOAT_EQ(Scale(0), 1.0f);
  EXPECT_FLOAT_EQ(Scale(3), 0.7f);
  EXPECT_EQ(panel->leaderNameText->text, "凯撒 <size=23>(罗马帝国)</size>");

  panel->OnMoveButtonClick(1);
  EXPECT_EQ(sounds.Count(AudioPathConst::SFX_Switch), 1u);
  EXPECT_EQ(Carousel().currentCenterIndex, 1);
  EXPECT_TRUE(Carousel().isAnimating);
  // Item 3 goes round the back: from −600 straight to +600; the others slide.
  EXPECT_EQ(X(3), 600);
  // No time has passed since the press, so item 0 has yet to move, although the centre index and
  // the name already belong to the next leader.
  EXPECT_EQ(X(0), 0);
  EXPECT_EQ(panel->leaderNameText->text, "刘邦 <size=23>(大汉帝国)</size>");
  // Part way through, item 0 must lie between its start at 0 and its end at -400. The next 0.2
  // brings the total to 0.35, when the slide must be over.
  Run(0.15);
  EXPECT_LT(X(0), -100);
  EXPECT_GT(X(0), -400);
  Run(0.2);
  EXPECT_FALSE(Carousel().isAnimating);
  const float after[] = {-400, 0, 400, 600, -600};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(X(i), after[i], 0.01f) << i;
  EXPECT_FLOAT_EQ(Scale(1), 1.0f);
  EXPECT_NEAR(Scale(0), 0.7f, 1e-4f);
  EXPECT_TRUE(Carousel().scrollRoundObjects[1]->view.selectEffect->active);
  EXPECT_FALSE(Carousel().scrollRoundObjects[0]->view.selectEffect->active);

  // Left from the first wraps to the last.
  Carousel().ForceUpdateLayout();
  // The centre is item 1 here, so the first press only returns to item 0 and the second one wraps
  // to item 4. Each press waits for the previous slide to finish, as a press during a slide does
  // not move.
  panel->OnMoveButtonClick(-1);
  Run(0.35);
  panel->OnMoveButtonClick(-1);
  EXPECT_EQ(Carousel().currentCenterIndex, 4);
  Run(0.35);
  EXPECT_NEAR(X(4), 0, 0.01f);
  EXPECT_NEAR(X(0), 400, 0.01f);
}

TEST_F(StoreTest, APressDuringTheSlideDoesNotMoveButRefreshesTheTexts) {
  panel->OnMoveButtonClick(1);
  Run(0.1);
  // The coins change in mid-slide, so the new count on the label can only come from a refresh
  // after the first press.
  player->CoinChange(777);
  panel->OnMoveButtonClick(1);
  EXPECT_EQ(Carousel().currentCenterIndex, 1);
  EXPECT_EQ(panel->coinCountText->text, "金币：777");
  Run(0.3);
  panel->OnMoveButtonClick(1);
  EXPECT_EQ(Carousel().currentCenterIndex, 2);
}

TEST_F(StoreTest, CoinsUnlockTheCentreLeaderOnceAndTooFewChangeNothing) {
  // 朱元璋 (id 4) costs 300 and is locked.
  panel->OnMoveButtonClick(-1);
  // One step left from item 0 wraps to the last item, and the slide is finished before the centre
  // is examined.
  Run(0.35);
  LeaderStoreItem* centre = Carousel().GetCurrentCenterItem();
  ASSERT_EQ(centre->leaderID, 4);
  EXPECT_TRUE(centre->view.lockEffect->active);
  EXPECT_EQ(UnlockText(), "金币解锁：300");
  EXPECT_TRUE(panel->coinUnlockButton->interactable);

  // One coin short of the price of 300.
  player->CoinChange(299);
  // The file is read after the coins were added, so an equal text later shows that the refused
  // purchase wrote nothing.
  const std::string before = Files::ReadText(player->FilePath()).value_or("");
  LogCapture log;
  panel->CoinUnlock();
  EXPECT_TRUE(log.Contains("金币不足"));
  EXPECT_EQ(player->playerData.coinCount, 299);
  EXPECT_FALSE(player->CheckUnlock(4));
  EXPECT_EQ(Files::ReadText(player->FilePath()).value_or(""), before);
  EXPECT_TRUE(centre->view.lockEffect->active);

  EXPECT_EQ(sounds.Count(AudioPathConst::SFX_Buy_Spend_Money), 0u);
  // 299 + 1 is exactly the price, which is enough and leaves 0 coins.
  player->CoinChange(1);
  panel->CoinUnlock();
  EXPECT_EQ(sounds.Count(AudioPathConst::SFX_Buy_Spend_Money), 1u);
  EXPECT_EQ(player->playerData.coinCount, 0);
  EXPECT_TRUE(player->CheckUnlock(4));
  EXPECT_EQ(UnlockText(), "已解锁");
  EXPECT_FALSE(panel->coinUnlockButton->interactable);
  EXPECT_FALSE(centre->view.lockEffect->active);
  EXPECT_EQ(panel->coinCountText->text, "金币：0");
  EXPECT_EQ(Files::ReadText(player->FilePath()).value_or(""),
            R"({"coinCount":0,"unlockLeaderID":[0,1,2,3,4],"BGMVolume":0,"SFXVolume":0})");
}

TEST_F(StoreTest, ReturningSlidesOutAndOpensTheMenuAfterSevenTenths) {
  panel->returnToMainMenuButton->Click();
  panel->returnToMainMenuButton->Click();  // a second press starts nothing more
  // 0.6 is still short of the scene change; the further 0.15 makes 0.75 and passes it. A single
  // entry in the list shows that the second press queued no second load.
  Run(0.6);
  EXPECT_TRUE(loaded.empty());
  EXPECT_GT(panel->panel->anchoredPosition.y, 100);  // on its way below the screen
  Run(0.15);
  EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
}

}  // namespace
}  // namespace tx::client
