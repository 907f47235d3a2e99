// The texts of a card's face and the keyword links of the shipped cards.
#include "client/card_view/CardFaceText.h"

#include <gtest/gtest.h>

#include <regex>

#include "client/card_view/KeywordLinks.h"
#include "core/log.h"
#include "core/scene.h"
#include "game/manager/global/DataManager.h"
#include "game/so/CardDataSO.h"
#include "game/manager/global/DataLoader.h"
#include "platform/RichText.h"

namespace tx::client {
namespace {

// Only the costs are set, and the other fields keep their defaults. The money argument shows up in
// the buy text, the other four in the use text.
CardDataSO CardWith(int money, int people, int food, int production, int stability) {
  CardDataSO c;
  c.costMoney = money;
  c.costCityPeople = people;
  c.costCityFood = food;
  c.costCityProduction = production;
  c.costCityStability = stability;
  return c;
}

TEST(CardFaceText, BuyAndUseTextsNameEachCostWithItsIcon) {
  // Stops right after "index=", so each case completes it: adding "2>3" gives icon 2 followed by a
  // cost of 3.
  const std::string s = "<sprite=\"资源图标精灵图集\" index=";
  struct Case {
    CardDataSO card;
    std::string buy, use;
  } cases[] = {
      {CardWith(3, 0, 0, 0, 0), "购买:" + s + "2>3", "使用:"},
      {CardWith(0, 0, 0, 4, 0), "购买:" + s + "2>0", "使用:" + s + "1>4"},
      // People, food, production, stability: always in that order.
      {CardWith(10, 1, 2, 6, 3), "购买:" + s + "2>10",
       "使用:" + s + "3>1" + s + "0>2" + s + "1>6" + s + "4>3"},
      // Only a cost of 0 is left out.
      {CardWith(1, 0, -2, 0, 0), "购买:" + s + "2>1", "使用:" + s + "0>-2"},
  };
  // The buy text always carries the money icon, even for a price of 0, while a use text with no
  // costs is just its label.
  for (const Case& c : cases) {
    EXPECT_EQ(CardBuyText(c.card), c.buy);
    EXPECT_EQ(CardUseText(c.card), c.use);
  }
  CardDataSO hero;
  hero.cardType = CardType::英雄卡;
  EXPECT_EQ(CardTypeText(hero), "英雄卡");
}

// Reads the use text back through the rich text parser, which shows that the tags are well formed
// and not merely equal to an expected string.
TEST(CardFaceText, TheIconsParseAsIconsOfTheResourceSheet) {
  const std::string use = CardUseText(CardWith(0, 1, 2, 3, 4));
  platform::RichParseResult parsed = platform::ParseRichText(use, {});
  std::vector<int> icons;
  // The label and the cost digits are elements of other kinds and are passed over.
  for (const auto& e : parsed.elements)
    if (e.kind == platform::RichElement::Kind::Icon) {
      EXPECT_EQ(e.sprite, "资源图标精灵图集");
      icons.push_back(e.iconIndex);
    }
  // People 1, food 2, production 3 and stability 4 use icons 3, 0, 1 and 4, so the list checks
  // both the icon numbers and their order.
  EXPECT_EQ(icons, (std::vector<int>{3, 0, 1, 4}));
}

TEST(CardFaceText, KeywordLinksAreColouredAndStayLinks) {
  // The colour {1, 0, 0, 1} is written as #FF0000. The colour tags go inside the link, around its
  // shown words. "<linked>" begins like a link tag but must come through unchanged.
  const std::string styled = StyleKeywordLinks(
      "召唤一名<link=\"单位_剑士\">剑士</link>，或<link=\"卡牌_募兵令\">募兵令</link>。<linked>", {1, 0, 0, 1});
  EXPECT_EQ(styled,
            "召唤一名<link=\"单位_剑士\"><color=#FF0000>剑士</color></link>，或<link=\"卡牌_募兵令\">"
            "<color=#FF0000>募兵令</color></link>。<linked>");
  // Parsing the styled text must still give both ids in reading order, or a click on a coloured
  // word would have nothing to open.
  platform::RichParseResult parsed = platform::ParseRichText(styled, {});
  EXPECT_EQ(parsed.linkIds, (std::vector<std::string>{"单位_剑士", "卡牌_募兵令"}));
  // A link left open is left alone.
  EXPECT_EQ(StyleKeywordLinks("<link=\"a_b\">x", {1, 0, 0, 1}), "<link=\"a_b\">x");
}

// Loads the shipped data and replaces the three detail views with callbacks that write to
// `opened`, so a test can tell which view a link asked for without any interface.
class KeywordLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneHub::Reset();
    std::string error;
    // A failed load is fatal here, so the test body is skipped instead of running on missing data.
    ASSERT_TRUE(DataLoader::LoadAll(*DataManager::Instance(), &error)) << error;
    // The prefix keeps a card and a unit of the same name apart in `opened`.
    targets.showCard = [this](const CardDataSO* c) { opened.push_back("卡牌 " + c->cardName); };
    targets.showUnit = [this](const UnitDataSO* u) { opened.push_back("单位 " + u->unitName); };
    targets.showBuilding = [this](const BuildingDataSO* b) { opened.push_back("建筑 " + b->buildingName); };
  }
  void TearDown() override { SceneHub::Reset(); }
  KeywordLinkTargets targets;
  std::vector<std::string> opened;
};

TEST_F(KeywordLinkTest, EachKindOpensItsViewAndBadIdsSayWhy) {
  struct Case {
    std::string id;
    bool opens;
    std::string opened, logLine;
  } cases[] = {
      {"卡牌_招募剑士", true, "卡牌 招募剑士", "类型：卡牌，名称：招募剑士"},
      {"单位_剑士", true, "单位 剑士", "类型：单位，名称：剑士"},
      {"建筑_长城（铜）", true, "建筑 长城（铜）", "类型：建筑，名称：长城（铜）"},
      {"剑士", false, "", "字符串格式不正确"},
      {"英雄_霍去病", false, "", "没有符合条件的item种类"},
      {"单位_弓兵", false, "", "没有该名字的item"},
      {"卡牌_", false, "", "没有该名字的item"},
  };
  // The list is emptied and the log capture is new on each round, so an earlier id cannot satisfy
  // a later check.
  for (const Case& c : cases) {
    opened.clear();
    LogCapture log;
    EXPECT_EQ(OpenKeywordLink(c.id, targets), c.opens) << c.id;
    EXPECT_TRUE(log.Contains(c.logLine)) << c.id;
    // An empty string stands for "nothing opened"; the first entry is read only when there is one.
    EXPECT_EQ(opened.empty() ? "" : opened[0], c.opened) << c.id;
  }
  LogCapture log;
  OpenKeywordLink("剑士", targets);
  EXPECT_FALSE(log.Contains("类型："));  // a malformed id stops before naming a type
}

TEST_F(KeywordLinkTest, EveryLinkInTheShippedCardsOpensSomething) {
  // Group 1 is the id, meaning everything up to the closing quote.
  const std::regex link("<link=\"([^\"]*)\">");
  int links = 0;
  for (const CardDataSO* card : DataManager::Instance()->cardDataSOs)
    for (std::sregex_iterator it(card->cardDesc.begin(), card->cardDesc.end(), link), end; it != end; ++it) {
      ++links;
      opened.clear();
      EXPECT_TRUE(OpenKeywordLink((*it)[1].str(), targets)) << card->cardName << ": " << (*it)[1].str();
      EXPECT_EQ(opened.size(), 1u);
    }
  // Without this the test would pass with nothing checked if no description held a link.
  EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace tx::client
