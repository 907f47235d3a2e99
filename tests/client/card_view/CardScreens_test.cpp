// The hand and its gestures over a real match: selecting, the detail views and their links,
// pointed cards aimed with the arrow, drag-mode cards dropped, and every way a card is refused.
#include "CardScreenFixture.h"
#include "client/card_view/BezierArrows.h"
#include "client/card_view/CardFaceView.h"
#include "client/card_view/CardHoverView.h"
#include "client/card_view/InteractManager.h"
#include "client/card_view/ResidentCardPoolPanel.h"
#include "game/board/unit/Unit.h"
#include "game/so/CardDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "ui/Button.h"

namespace tx::test {
namespace {

using client::HandCardView;

class CardScreens : public CardScreenFixture {
 protected:
  // A person (凯撒) with the capital 罗马 on (6, 2) and the given cards, against a second player.
  void StartWithCards(std::vector<std::string> cards, std::vector<bool> ai = {}) {
    StartMatch({0, 1}, ai);
    rome = Found(0, 6, 2);
    Found(1, 1, 8);
    for (const std::string& c : cards) Give(0, c);
    Frames(0.4f);
  }
  int Money() { return Board(0)->moneyNum; }
  City* rome = nullptr;
};

TEST_F(CardScreens, TheHandFansOutAsTheLayoutSaysAndFollowsTheBoard) {
  StartWithCards({"招募剑士", "农场", "募兵令", "英雄来投", "开疆拓土"});
  ASSERT_EQ(layer->hand->GetCardCount(), 5);
  const float xs[] = {-3, -1.5f, 0, 1.5f, 3}, ys[] = {0, 0.375f, 0.5f, 0.375f, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(HandCard(i)->layoutPosition.x, xs[i], 1e-4f);
    EXPECT_NEAR(HandCard(i)->layoutPosition.y, ys[i], 1e-4f);
    EXPECT_EQ(HandCard(i)->card, Board(0)->handCards[size_t(i)]);
  }
  // A sixth card slides in and the others make room over 0.3 s.
  Give(0, "招财进宝");
  Frames(0.1f);
  ASSERT_EQ(layer->hand->GetCardCount(), 6);
  EXPECT_LT(HandCard(0)->layoutPosition.x, -3.0f);
  EXPECT_GT(HandCard(0)->layoutPosition.x, -3.75f);
  Frames(0.3f);
  EXPECT_NEAR(HandCard(0)->layoutPosition.x, -3.75f, 1e-4f);
  Shot("hand6");
}

TEST_F(CardScreens, AShortPressSelectsALongPressShowsTheCard) {
  StartWithCards({"招募剑士", "募兵令"});
  HandCardView* first = HandCard(0);
  HandCardView* second = HandCard(1);
  LogCapture log;
  Click(Center(first));
  EXPECT_TRUE(log.Contains("点击新卡牌，开始悬停"));
  EXPECT_EQ(HandCardView::currentlyHoveredCard, first);
  Frames(0.5f);
  // Raised by an eighth of the screen's height along its own tilt, then pulsing.
  EXPECT_NEAR(std::hypot(first->raiseOffset.x, first->raiseOffset.y), kH * 0.125f, 1.0f);
  Frames(0.2f);
  EXPECT_GT(first->scale.x, 1.01f);
  EXPECT_EQ(first->SiblingIndex(), int(layer->hand->Children().size()) - 1);
  // Another card: the first goes down and back to its place among the cards.
  Click(Center(second));
  EXPECT_EQ(HandCardView::currentlyHoveredCard, second);
  EXPECT_EQ(first->scale.x, 1.0f);
  EXPECT_EQ(first->SiblingIndex(), 0);
  Frames(0.4f);
  EXPECT_FALSE(first->isHovering);
  EXPECT_EQ(first->raiseOffset.y, 0);
  // The same card again: put down.
  Click(Center(second));
  EXPECT_TRUE(log.Contains("点击同一张卡牌，取消悬停"));
  Frames(0.4f);
  EXPECT_EQ(HandCardView::currentlyHoveredCard, nullptr);
  // Held for half a second: the detail view, and no selection on letting go.
  Press(Center(first));
  Frames(0.55f);
  client::CardHoverView* detail = layer->Interact().cardHoverViewFirst();
  EXPECT_TRUE(detail->IsShown());
  EXPECT_EQ(detail->Card(), Board(0)->handCards[0]);
  Release(Center(first));
  EXPECT_EQ(HandCardView::currentlyHoveredCard, nullptr);
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Select_0), 2);
}

TEST_F(CardScreens, AKeywordLinkInADetailViewOpensTheSecondOverIt) {
  StartWithCards({"募兵令", "招募剑士"});
  Press(Center(HandCard(0)));
  Frames(0.55f);
  Release(Center(HandCard(0)));
  Frames(0.5f);  // the pop-up is over
  client::CardHoverView* first = layer->Interact().cardHoverViewFirst();
  ASSERT_TRUE(first->IsShown());
  auto links = first->face->LinkCentersOnScreen(*gfx.text);
  ASSERT_FALSE(links.empty());
  for (const auto& l : links) EXPECT_EQ(l.first, "卡牌_招募剑士");  // one box per line it spans
  LogCapture log;
  Click(links[0].second);
  EXPECT_TRUE(log.Contains("类型：卡牌，名称：招募剑士"));
  client::CardHoverView* second = layer->Interact().cardHoverViewSecond;
  EXPECT_TRUE(second->IsShown());
  EXPECT_EQ(second->Card(), Card("招募剑士"));
  Frames(0.5f);
  // It stands over the first; the close button hides it alone.
  EXPECT_GT(second->SiblingIndex(), first->SiblingIndex());
  Shot("detail_over_detail");
  auto unitLinks = second->face->LinkCentersOnScreen(*gfx.text);
  ASSERT_FALSE(unitLinks.empty());
  Click(Center(second->closeButton));
  EXPECT_FALSE(second->IsShown());
  EXPECT_TRUE(first->IsShown());
  // A unit link opens the unit's panel, and the card views make way for it.
  Click(links[0].second);
  Frames(0.5f);
  ASSERT_TRUE(second->IsShown());
  Click(second->face->LinkCentersOnScreen(*gfx.text)[0].second);
  ASSERT_EQ(unitDetails.size(), 1u);
  EXPECT_EQ(unitDetails[0]->unitName, "剑士");
  EXPECT_FALSE(first->IsShown());
  EXPECT_FALSE(second->IsShown());
}

TEST_F(CardScreens, APointedCardAimedAtAMarkedCellIsPlayedThere) {
  StartWithCards({"招募剑士"});
  rome->productionNum = 9;
  const int money = Money();
  const Vec2 from = Center(HandCard(0));
  const Vec2 to = CellPixel(5, 3);
  Press(from);
  for (int i = 1; i <= 6; ++i) MoveTo({from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6});
  // While aimed: the arrow from the card to the pointer and the card's cells marked.
  EXPECT_TRUE(layer->Interact().ArrowShown());
  EXPECT_TRUE(HandCard(0)->isPointerMode);
  const auto& nodes = layer->Interact().arrowEmitter->ScreenNodes();
  ASSERT_FALSE(nodes.empty());
  EXPECT_NEAR(nodes.back().position.x, to.x, 0.5f);
  EXPECT_NEAR(nodes.back().position.y, to.y, 0.5f);
  EXPECT_TRUE(markers.Contains({5, 3, 0}));
  EXPECT_FALSE(markers.Contains({6, 2, 0}));  // the city's own cell takes no unit
  EXPECT_EQ(markers.size(), 8u);
  Shot("arrow");
  Release(to);
  const Unit* unit = match->Board().UnitAt({5, 3, 0});
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->UnitName(), "剑士");
  EXPECT_TRUE(Board(0)->handCards.empty());
  EXPECT_EQ(rome->productionNum, 5);
  EXPECT_EQ(Money(), money);
  EXPECT_FALSE(layer->Interact().ArrowShown());
  EXPECT_TRUE(markers.empty());
  Frames(0.1f);
  EXPECT_EQ(layer->hand->GetCardCount(), 0);
  EXPECT_EQ(sound.Count("Audio/SFX/card/兵卒"), 1);
}

TEST_F(CardScreens, ASelectedPointedCardIsPlayedByAClickOnAMarkedCell) {
  StartWithCards({"招募剑士", "招募剑士"});
  rome->productionNum = 9;
  Click(Center(HandCard(0)));
  EXPECT_TRUE(HandCard(0)->IsClickAiming());
  EXPECT_TRUE(layer->Interact().ArrowShown());
  EXPECT_EQ(markers.size(), 8u);
  Frames(0.5f);
  // A click beside the marked cells puts the card down and plays nothing.
  Click(CellPixel(9, 9));
  EXPECT_FALSE(HandCard(0)->IsClickAiming());
  EXPECT_TRUE(markers.empty());
  EXPECT_EQ(Board(0)->handCards.size(), 2u);
  Frames(0.5f);
  EXPECT_EQ(HandCardView::currentlyHoveredCard, nullptr);
  // Selected again, a click on a marked cell plays it there.
  Click(Center(HandCard(1)));
  Frames(0.5f);
  Click(CellPixel(5, 3));
  ASSERT_NE(match->Board().UnitAt({5, 3, 0}), nullptr);
  EXPECT_EQ(rome->productionNum, 5);
  EXPECT_EQ(Board(0)->handCards.size(), 1u);
  EXPECT_FALSE(layer->Interact().ArrowShown());
  EXPECT_TRUE(markers.empty());
  // Selecting and deselecting a card with no aim leaves no catcher over the board.
  Click(Center(HandCard(0)));
  Click(Center(HandCard(0)));
  EXPECT_FALSE(layer->aimCatcher->active);
}

TEST_F(CardScreens, APointedCardLetGoAnywhereElseStaysInTheHandAndCostsNothing) {
  StartWithCards({"招募剑士"});
  rome->productionNum = 9;
  struct Case {
    const char* what;
    Vec2 at;
    bool failLine;
  } cases[] = {
      {"a cell the card may not land on", CellPixel(8, 8), false},
      {"off the map", {1150, 480}, true},
      {"a target cell under the resident pool panel", CellPixel(7, 3), true},
      {"the hand", {640, 780}, true},
  };
  for (const Case& c : cases) {
    const bool underPanel = std::string(c.what).find("panel") != std::string::npos;
    if (underPanel) layer->residentCardPoolPanel->Show(0);
    Frames(0.5f);
    LogCapture log;
    DragTo(Center(HandCard(0)), c.at);
    if (underPanel) layer->residentCardPoolPanel->Hide();
    EXPECT_EQ(Board(0)->handCards.size(), 1u) << c.what;
    EXPECT_EQ(rome->productionNum, 9) << c.what;
    EXPECT_EQ(log.Contains("使用卡牌失败"), c.failLine) << c.what;
    EXPECT_TRUE(markers.empty()) << c.what;
    EXPECT_FALSE(HandCard(0)->isPointerMode) << c.what;
    Frames(0.3f);
  }
  EXPECT_EQ(match->Board().UnitAt({7, 3, 0}), nullptr);
  EXPECT_EQ(match->Board().UnitAt({8, 8, 0}), nullptr);
}

TEST_F(CardScreens, ACityThatCannotPayShowsTheWarningAndPlaysNothing) {
  StartWithCards({"招募剑士"});
  rome->productionNum = 3;
  LogCapture log;
  DragTo(Center(HandCard(0)), CellPixel(5, 3));
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0], "[<color=#" + Board(0)->color.Hex6() + ">罗马</color>]城市生产力不足");
  EXPECT_TRUE(log.Contains("城市生产力不足"));
  EXPECT_TRUE(log.Contains("使用卡牌失败"));
  EXPECT_EQ(match->Board().UnitAt({5, 3, 0}), nullptr);
  EXPECT_EQ(rome->productionNum, 3);
  EXPECT_EQ(Board(0)->handCards.size(), 1u);
}

TEST_F(CardScreens, ADragModeCardIsPlayedOnTheDropAreaAndComesBackFromElsewhere) {
  StartWithCards({"招财进宝", "招财进宝"});
  const int money = Money();
  // Dropped on the hand: back to its place.
  LogCapture log;
  const Vec2 start = Center(HandCard(0));
  Press(start);
  MoveTo({start.x, start.y - 40});
  EXPECT_TRUE(layer->cardDragArea->active);
  MoveTo({start.x + 30, start.y - 60});
  // The dragged card follows the pointer, upright.
  EXPECT_NEAR(Center(HandCard(0)).x, start.x + 30, 1.0f);
  EXPECT_EQ(HandCard(0)->rotation, 0);
  Release({start.x + 30, start.y - 60});
  EXPECT_TRUE(log.Contains("使用卡牌失败"));
  EXPECT_FALSE(layer->cardDragArea->active);
  Frames(0.3f);
  EXPECT_NEAR(Center(HandCard(0)).x, start.x, 1.0f);
  EXPECT_EQ(Money(), money);
  // Dropped on the drop area: played.
  DragTo(Center(HandCard(0)), Center(layer->cardDragArea));
  EXPECT_TRUE(log.Contains("USECARD"));
  EXPECT_EQ(Money(), money + 4);
  EXPECT_EQ(Board(0)->handCards.size(), 1u);
}

TEST_F(CardScreens, ACardIsPlayedOnceHoweverQuicklyItIsDroppedAgain) {
  StartWithCards({"招财进宝", "招财进宝", "招财进宝"});
  const int money = Money();
  HandCardView* card = HandCard(0);
  const Vec2 drop = Center(layer->cardDragArea);
  card->OnPointerDown();
  card->OnBeginDrag(Center(card));
  card->OnDrag(drop);
  card->OnEndDrag(drop);
  // The same card dropped again before it is gone.
  card->OnBeginDrag(drop);
  card->OnEndDrag(drop);
  EXPECT_EQ(Money(), money + 4);
  EXPECT_EQ(Board(0)->handCards.size(), 2u);
  // Two quick drags one after the other play one card each.
  Frame();
  DragTo(Center(HandCard(0)), drop, 2);
  DragTo(Center(HandCard(0)), drop, 2);
  EXPECT_EQ(Money(), money + 12);
  EXPECT_TRUE(Board(0)->handCards.empty());
}

TEST_F(CardScreens, DuringAComputerTurnTheCardsStayInTheHand) {
  StartWithCards({"招募剑士", "招财进宝"}, {false, true});
  rome->productionNum = 9;
  EndTurn();
  ASSERT_EQ(match->Board().CurrentTurnPlayerID(), 1);
  ASSERT_EQ(layer->hand->ShownPlayerID(), 0);
  const int money = Money();
  LogCapture log;
  DragTo(Center(HandCard(0)), CellPixel(5, 3));
  DragTo(Center(HandCard(1)), Center(layer->cardDragArea));
  EXPECT_TRUE(log.Contains("现在不是你的回合，不能使用卡牌"));
  EXPECT_EQ(Board(0)->handCards.size(), 2u);
  EXPECT_EQ(match->Board().UnitAt({5, 3, 0}), nullptr);
  EXPECT_EQ(Money(), money);
  EXPECT_FALSE(layer->Interact().ArrowShown());
  // Looking is still allowed: a long press shows the card.
  Press(Center(HandCard(0)));
  Frames(0.55f);
  Release(Center(HandCard(0)));
  EXPECT_TRUE(layer->Interact().cardHoverViewFirst()->IsShown());
}

}  // namespace
}  // namespace tx::test
