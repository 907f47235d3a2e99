/*
 * Works the match set-up screen through its own widgets and checks that the rows on screen and
 * GameManager's playerConfigs stay in step. A choice in a row's list reaches the panel, which
 * either stores the leader and marks it as taken in the other rows, or shows a tip and puts the
 * row back. The tests read the result from the list entries, the configs, the tip and the log.
 * Open must come first in each test, and tips and delayed loads move on only when Run advances the
 * game time.
 */
#include "client/screens/MatchConfigScreen.h"

#include <gtest/gtest.h>

#include "client/screens/FrontEndFixture.h"
#include "core/log.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "ui/Toggle.h"

namespace tx::client {
namespace {

using Mode = GameManager::GameMode;

class MatchConfigTest : public test::FrontEndTest {
 protected:
  // The mode is set before the panel is built and enabled, because it decides the heading and
  // which computer toggles are locked. GameManager is a shared instance, so 999 makes sure that a
  // 130 seen later was written by the screen and not left by an earlier test.
  void Open(Mode mode) {
    GameManager::Instance()->gameMode = mode;
    GameManager::Instance()->victoryInfluence = 999;  // the screen resets it
    panel = std::make_unique<MatchConfigPanel>(&canvas.Root(), Loader());
    canvas.Layout();
    panel->OnEnable();
  }
  // The panel is destroyed while the runtime and the scene hub it was used with still stand; the
  // base TearDown then resets both.
  void TearDown() override {
    panel.reset();
    FrontEndTest::TearDown();
  }
  LeaderOptionBar& Row(int i) { return *panel->playerLeaderOptionBars.at(i); }
  // A choice in a row's list, as the player makes it.
  void Choose(int row, int entry) { Row(row).dropdown->SetValue(entry); }
  std::vector<std::string> Options(int row) {
    std::vector<std::string> out;
    for (const auto& o : Row(row).dropdown->Options()) out.push_back(o.text);
    return out;
  }
  std::vector<std::optional<GameManager::PlayerConfig>>& Configs() {
    return GameManager::Instance()->playerConfigs;
  }
  // Returns -1 both for an empty config and for one without a leader, which is how a random choice
  // is stored. 0 could not serve, as it is the ID of a real leader.
  int ConfigLeader(int i) {
    const auto& c = Configs().at(i);
    return c && c->leaderBaseDataSO ? c->leaderBaseDataSO->leaderID : -1;
  }

  std::unique_ptr<MatchConfigPanel> panel;
};

TEST_F(MatchConfigTest, HotSeatStartsWithAPersonAndAComputerAndOnlyRowZeroIsFixed) {
  LogCapture log;
  Open(Mode::热座游戏);
  EXPECT_EQ(panel->gameModeText->text, "当前模式：热座游戏");
  EXPECT_EQ(GameManager::Instance()->victoryInfluence, 130);
  EXPECT_EQ(panel->currentVictoryInfluence->text, "当前胜利所需影响力为：130");
  ASSERT_EQ(Configs().size(), 2u);
  EXPECT_FALSE(Configs()[0]->isAI);
  EXPECT_TRUE(Configs()[1]->isAI);
  EXPECT_TRUE(Row(0).aiToggle->isLocked);
  EXPECT_FALSE(Row(1).aiToggle->isLocked);
  EXPECT_TRUE(log.Contains("已创建并初始化玩家 1 的下拉列表"));
  EXPECT_TRUE(log.Contains("选择了地图: " + DataManager::Instance()->mapDatas[0].mapName));
  // The player makes the second row a person.
  log.Clear();
  // The log was just cleared, so the exact comparison below also shows that one switch is reported
  // once and touches nothing else that logs.
  Row(1).aiToggle->SetIsOn(false);
  EXPECT_FALSE(Configs()[1]->isAI);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"AI切换:False"});
  // Every leader is listed after the lot, the locked one marked.
  EXPECT_EQ(Options(1), (std::vector<std::string>{"随机领袖", "凯撒", "刘邦", "成吉思汗", "曹操", "朱元璋 [未解锁]"}));
}

TEST_F(MatchConfigTest, ACustomGameHasOnePersonAndComputersThatStaySo) {
  Open(Mode::自定义游戏);
  // The screen opens with two rows; the third shows that added players are locked as computers
  // too.
  panel->CreatePlayerClick();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Row(i).aiToggle->isLocked) << i;
  EXPECT_FALSE(Configs()[0]->isAI);
  EXPECT_TRUE(Configs()[1]->isAI && Configs()[2]->isAI);
}

TEST_F(MatchConfigTest, TakenAndLockedLeadersAreRefusedAndTheRowIsPutBack) {
  Open(Mode::热座游戏);
  LogCapture log;
  // Entry 0 is the random choice, so the leaders sit one place after their IDs: entry 1 is ID 0,
  // entry 2 is ID 1.
  Choose(0, 1);  // 凯撒
  EXPECT_EQ(ConfigLeader(0), 0);
  EXPECT_TRUE(log.Contains("玩家 1 选择了领袖: 凯撒"));
  EXPECT_EQ(Options(1)[1], "凯撒 [已选择]");
  EXPECT_EQ(Options(0)[1], "凯撒");  // not marked in its own row

  Choose(1, 2);  // 刘邦 first, so that the refusals have something to put back
  log.Clear();
  Choose(1, 1);  // 凯撒 is taken
  EXPECT_EQ(panel->tipText->Text(), "!!! 领袖 [凯撒] 已被选择 !!!");
  EXPECT_TRUE(panel->tipText->Visible());
  EXPECT_EQ(Row(1).dropdown->Value(), 2);
  EXPECT_EQ(ConfigLeader(1), 1);
  Choose(1, 5);  // 朱元璋 is locked
  EXPECT_EQ(panel->tipText->Text(), "!!! 未解锁的领袖 [朱元璋] !!!");
  EXPECT_EQ(Row(1).dropdown->Value(), 2);
  EXPECT_EQ(ConfigLeader(1), 1);
  // Neither the refusals nor the resetting of the list may log anything: putting the row back to
  // entry 2 must not run as a fresh choice.
  EXPECT_TRUE(log.entries.empty());

  // The same leader again in its own row does nothing.
  panel->OnLeaderSelected(0, 1);
  EXPECT_TRUE(log.entries.empty());

  // Back to the lot: the leader is free for the others.
  Choose(0, 0);
  EXPECT_TRUE(log.Contains("玩家 1 选择随机领袖"));
  EXPECT_EQ(ConfigLeader(0), -1);
  EXPECT_EQ(Options(1)[1], "凯撒");
  // Row 1 still holds this leader, so freeing row 0's own choice leaves the mark in place.
  EXPECT_EQ(Options(0)[2], "刘邦 [已选择]");
}

TEST_F(MatchConfigTest, DeletingARowRenumbersTheRestAndFreesItsLeader) {
  Open(Mode::热座游戏);
  panel->CreatePlayerClick();
  Choose(0, 1);  // 凯撒
  Choose(1, 2);  // 刘邦
  Choose(2, 4);  // 曹操
  // The second row is a computer by default. Making the third a person lets the check on isAI
  // below tell whether its config really moved up or the old second one stayed.
  Row(2).aiToggle->SetIsOn(false);
  Row(1).DeleteButtonClick();
  ASSERT_EQ(panel->playerLeaderOptionBars.size(), 2u);
  EXPECT_EQ(Row(1).playerIndex, 1);
  EXPECT_EQ(Row(1).view.playerIndexText->text, "1");
  EXPECT_EQ(Row(1).root->name, "PlayerRow/1");
  ASSERT_EQ(Configs().size(), 2u);
  EXPECT_EQ(ConfigLeader(0), 0);
  EXPECT_EQ(ConfigLeader(1), 3);
  EXPECT_FALSE(Configs()[1]->isAI);
  EXPECT_EQ(Options(0)[2], "刘邦");  // the deleted player's leader is free
  EXPECT_EQ(Options(0)[4], "曹操 [已选择]");
  // A choice in the old third row now lands in the second config.
  LogCapture log;
  // The row has to use its new index: with the old index 2 it would point past the two configs
  // that remain. The log counts players from 1, so index 1 is reported as player 2.
  Choose(1, 2);
  EXPECT_EQ(ConfigLeader(1), 1);
  EXPECT_TRUE(log.Contains("玩家 2 选择了领袖: 刘邦"));
}

TEST_F(MatchConfigTest, TwoToFourPlayers) {
  Open(Mode::热座游戏);
  LogCapture log;
  Row(1).DeleteButtonClick();
  EXPECT_EQ(panel->tipText->Text(), "!!! 玩家数量不能小于2 !!!");
  EXPECT_EQ(panel->playerLeaderOptionBars.size(), 2u);
  // The refused deletion left two rows, so two more reach the limit of four and the next one is
  // refused.
  panel->CreatePlayerClick();
  panel->CreatePlayerClick();
  EXPECT_EQ(Configs().size(), 4u);
  panel->CreatePlayerClick();
  EXPECT_EQ(panel->tipText->Text(), "!!! 玩家数量已达上限 !!!");
  EXPECT_TRUE(log.Contains("玩家数量已上限"));
  EXPECT_EQ(panel->playerLeaderOptionBars.size(), 4u);
  EXPECT_EQ(Configs().size(), 4u);
}

TEST_F(MatchConfigTest, TheVictoryInfluenceTakesWholeNumbersFromOneHundred) {
  Open(Mode::热座游戏);
  // The cases keep bare pointers into these strings, so both must outlive the table.
  const std::string notANumber = "!!! 请输入有效的整数 !!!", tooSmall = "!!! 胜利所需影响力不能小于100 !!!";
  // The cases run in order on one panel, and a refused entry expects the last accepted value: 100
  // stands from its own case until " 150 " replaces it. 99999999999 does not fit an int and is
  // refused as not a number, while -200 parses and is refused as too small. Outer spaces, a plus
  // sign and full-width digits are accepted.
  struct Case {
    const char* typed;
    int stored;           // the GameManager's value afterwards
    const char* refusal;  // null: accepted
  } cases[] = {
      {"99", 130, tooSmall.c_str()}, {"", 130, notANumber.c_str()}, {"100", 100, nullptr},
      {"abc", 100, notANumber.c_str()}, {"12.5", 100, notANumber.c_str()},
      {"99999999999", 100, notANumber.c_str()}, {"-200", 100, tooSmall.c_str()},
      {" 150 ", 150, nullptr}, {"+120", 120, nullptr}, {"１６０", 160, nullptr},
      {"一百五", 160, notANumber.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // No game time passes between cases, so a refusal's tip would still be showing when the next
    // accepted entry is checked.
    panel->tipText->HideImmediately();
    panel->playerVictoryInfluenceInput->SetText(c.typed);
    panel->updateVictoryInfluenceButton->Click();
    EXPECT_EQ(GameManager::Instance()->victoryInfluence, c.stored);
    EXPECT_EQ(panel->currentVictoryInfluence->text, "当前胜利所需影响力为：" + std::to_string(c.stored));
    if (c.refusal) {
      EXPECT_TRUE(panel->tipText->Visible());
      EXPECT_EQ(panel->tipText->Text(), c.refusal);
    } else {
      EXPECT_FALSE(panel->tipText->Visible());
    }
  }
}

TEST_F(MatchConfigTest, StartingHandsTheConfigurationToTheMatchAndReturningWaits) {
  // A map of the player's own follows the shipped ones, marked.
  MapData own(77, "我的山河");
  own.isUserMap = true;
  // Added before Open, so that the map list is filled with it.
  DataManager::Instance()->mapDatas.push_back(own);
  Open(Mode::热座游戏);
  EXPECT_EQ(panel->mapDropdown->Options().back().text, "我的山河 [自制]");
  EXPECT_EQ(panel->mapDropdown->Options().front().text, DataManager::Instance()->mapDatas[0].mapName);
  const auto& maps = DataManager::Instance()->mapDatas;
  ASSERT_GE(maps.size(), 2u);
  panel->mapDropdown->SetValue(1);
  // A map's place in the list is its index in mapDatas, so entry 1 must hand over maps[1].
  EXPECT_EQ(GameManager::Instance()->mapData.mapId, maps[1].mapId);
  Choose(1, 3);
  LogCapture log;
  panel->startGameButton->Click();
  EXPECT_TRUE(log.Contains("开始游戏！"));
  EXPECT_EQ(loaded, (std::vector<std::string>{"MatchScene"}));
  EXPECT_EQ(ConfigLeader(0), -1);  // drawn by lot when the match is set up
  EXPECT_EQ(ConfigLeader(1), 2);

  loaded.clear();
  panel->returnToMainMenuButton->Click();
  // The menu is asked for somewhere between 0.65 and 0.75 seconds after the click.
  Run(0.65);
  EXPECT_TRUE(loaded.empty());
  Run(0.1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(MatchConfigTest, ATipShowsTwoSecondsFadesAndASecondTipStartsAgain) {
  Open(Mode::热座游戏);
  TextTip& tip = *panel->tipText;
  tip.Show("一");
  Run(1.9);
  EXPECT_FLOAT_EQ(tip.Opacity(), 1.0f);
  // 2.1 seconds after Show the tip is part-way through its fade.
  Run(0.2);
  EXPECT_TRUE(tip.Visible());
  EXPECT_GT(tip.Opacity(), 0.0f);
  EXPECT_LT(tip.Opacity(), 1.0f);
  // Shown in mid-fade: the first tip's fade must stop, or it would go on dimming the second. The
  // full two seconds start again, so the tip is still opaque after 1.95 and gone by 2.35.
  tip.Show("二");
  EXPECT_FLOAT_EQ(tip.Opacity(), 1.0f);
  Run(1.95);
  EXPECT_FLOAT_EQ(tip.Opacity(), 1.0f);
  EXPECT_EQ(tip.Text(), "二");
  Run(0.4);
  EXPECT_FALSE(tip.Visible());
  EXPECT_FLOAT_EQ(tip.Opacity(), 0.0f);
}

}  // namespace
}  // namespace tx::client
