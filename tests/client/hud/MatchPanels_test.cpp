// The panels the HUD opens, in a real match: the influence log and its ranking, the function
// panel with its confirmation, the end of the match, the turn banner, the card warning and the
// instructions.
#include "HudFixture.h"
#include "game/board/city/City.h"
#include "game/manager/CardPoolManager.h"
#include "game/match/Match.h"
#include <utility>

#include "client/panels/GameSettingPanel.h"
#include "client/hud/HudTexts.h"
#include "game/tool/AudioPathConst.h"

namespace tx::client::test {
namespace {

class MatchPanelsTest : public HudFixture {
 protected:
  void Score(int playerID, int points) {
    M().Scoring().PlayerScore(playerID, points, "测试得分",
                                            M().Turns().currentRound);
  }
  std::vector<int> RankingIds(const std::vector<RankingItem*>& items) {
    std::vector<int> out;
    for (const RankingItem* r : items) out.push_back(r->playerID);
    return out;
  }
};

TEST_F(MatchPanelsTest, EveryPanelButTheHudStartsHiddenAndTheHudEndsTheTurn) {
  StartMatch({{1, false}, {0, true}});
  // The person's banner shows for the first turn; nothing else but the HUD.
  EXPECT_EQ(ui->OpenPanels(), (std::vector<std::string>{"HUDPanel", "TurnEndPopPanel"}));
  // One end-turn control: the HUD's.
  EXPECT_EQ(screen->Canvas().Root().FindByName("EndTurnButton"), Hud().endTurnButton);
  Json state = screen->ScreenState();
  EXPECT_EQ(state["panels"]["HUDPanel"], true);
  EXPECT_EQ(state["panels"]["InfluenceLogPanel"], false);
  EXPECT_EQ(state["hud"]["money"], Hud().moneyText->text);
}

TEST_F(MatchPanelsTest, InfluenceLogRanksByInfluenceAndOpensOnTheRanking) {
  StartMatch({{1, false}, {0, true}, {2, true}, {3, true}});
  // Everyone has the pioneer's 1; player 2 leads, 1 and 3 tie behind the person.
  Score(2, 9);
  Score(0, 4);
  Score(1, 2);
  Score(3, 2);
  Click(Hud().influenceLogButton);
  ASSERT_TRUE(ui->influenceLogPanel->IsShown());
  EXPECT_TRUE(ui->influenceLogPanel->RankingTabShown());
  EXPECT_EQ(RankingIds(ui->influenceLogPanel->rankingItems), (std::vector<int>{2, 0, 1, 3}));
  const RankingItem* first = ui->influenceLogPanel->rankingItems[0];
  EXPECT_EQ(first->placeText->text, "1.");
  EXPECT_EQ(first->influenceText->text, "10");
  EXPECT_FALSE(first->meMarker->active);
  EXPECT_TRUE(ui->influenceLogPanel->rankingItems[1]->meMarker->active);
  EXPECT_EQ(ui->influenceLogPanel->logText->text,
            hud::InfluenceLogText(Board(0)->scoreRecords));

  Pass(0.5);  // the pop-up has grown
  Click(ui->influenceLogPanel->logButton);
  EXPECT_FALSE(ui->influenceLogPanel->RankingTabShown());
  EXPECT_TRUE(ui->influenceLogPanel->logBorder->active);
  EXPECT_FALSE(ui->influenceLogPanel->rankingBorder->active);
  // The HUD button closes it; opened again it is back on the ranking.
  Click(Hud().influenceLogButton);
  EXPECT_FALSE(ui->influenceLogPanel->IsShown());
  Click(Hud().influenceLogButton);
  EXPECT_TRUE(ui->influenceLogPanel->RankingTabShown());
  Pass(0.5);
  Click(ui->influenceLogPanel->closeButton);
  EXPECT_FALSE(ui->influenceLogPanel->IsShown());
}

TEST_F(MatchPanelsTest, APlayerWithoutRecordsReadsNoInfluenceYet) {
  StartMatch({{1, false}, {0, true}});
  Board(1)->scoreRecords.clear();
  ui->influenceLogPanel->UpdatePanel(1);
  EXPECT_EQ(ui->influenceLogPanel->logText->text, "暂无影响力记录");
}

TEST_F(MatchPanelsTest, FunctionPanelAsksBeforeLeavingAndCancelKeepsTheMatch) {
  StartMatch({{1, false}, {0, true}});
  Click(Hud().functionButton);
  MatchSceneFunctionPanel& fn = *ui->matchSceneFunctionPanel;
  ASSERT_TRUE(fn.active);
  EXPECT_FALSE(fn.ConfirmPageShown());
  Pass(0.5);
  Click(fn.backMainMenuButton);
  ASSERT_TRUE(fn.ConfirmPageShown());
  EXPECT_EQ(fn.tipText->text, "确定要返回主菜单？这样做你会丢失本对局所有数据。");
  EXPECT_EQ(fn.matchSceneFunctionType, MatchSceneFunctionType::BackMainMenu);
  Click(fn.cancelButton);
  EXPECT_FALSE(fn.ConfirmPageShown());
  EXPECT_TRUE(loadedScreens.empty());

  Click(fn.exitGameButton);
  EXPECT_EQ(fn.tipText->text, "确定要退出游戏？这样做你会丢失本对局所有数据。");
  Click(fn.cancelButton);
  EXPECT_EQ(quits, 0);
  Click(fn.exitGameButton);
  Click(fn.confirmButton);
  EXPECT_EQ(quits, 1);

  // Back to the menu always leaves game time running, even from a frozen match.
  fn.Show();
  Pass(0.5);
  Clock().timeScale = 0;
  Click(fn.backMainMenuButton);
  Click(fn.confirmButton);
  EXPECT_EQ(Clock().timeScale, 1);
  EXPECT_EQ(loadedScreens, std::vector<std::string>{"MainMenu"});
  fn.Show();
  Pass(0.5);
  Click(fn.closeButton);
  EXPECT_FALSE(fn.active);
}

TEST_F(MatchPanelsTest, SettingsButtonOpensTheSettingsPanel) {
  StartMatch({{1, false}, {0, true}});
  // The game names the settings panel at start-up; here the panel is found on its own.
  auto named = std::exchange(MatchSceneFunctionPanel::OpenSettingsPanel(), nullptr);
  GameSettingPanel settings;
  platform::FrameContext ctx = Context();
  settings.Enter(ctx);
  ui->ShowFunctionPanel();
  Pass(0.5);
  ASSERT_TRUE(ui->matchSceneFunctionPanel->settingsButton->interactable);
  EXPECT_FALSE(GameSettingPanel::IsOpen());
  Click(ui->matchSceneFunctionPanel->settingsButton);
  EXPECT_TRUE(GameSettingPanel::IsOpen());
  settings.Exit();
  // Without the settings panel (it is set up with the game) the button cannot be pressed.
  ui->ShowFunctionPanel();
  EXPECT_FALSE(ui->matchSceneFunctionPanel->settingsButton->interactable);
  MatchSceneFunctionPanel::OpenSettingsPanel() = named;
}

TEST_F(MatchPanelsTest, ReachingTheWinningInfluenceEndsOnTheRankingAndItsButtonReturns) {
  StartMatch({{1, false}, {0, true}, {2, true}}, 100);
  Score(2, 30);
  LogCapture log;
  Score(0, 99);  // 1 + 99 = 100
  EXPECT_TRUE(log.Contains("生成结算"));
  ASSERT_TRUE(ui->matchEndPanel->active);
  EXPECT_EQ(Clock().timeScale, 0);
  EXPECT_EQ(RankingIds(ui->matchEndPanel->rankingItems), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(ui->matchEndPanel->resultText->text, "刘邦率领大汉帝国达到鼎盛，赢得天下！");
  EXPECT_FALSE(Hud().endTurnButton->interactable);
  // Game time stands still, yet the panel fades in.
  for (int i = 0; i < 30; ++i) Runtime::Get().Frame(0.02);
  EXPECT_FLOAT_EQ(ui->matchEndPanel->alpha, 1);
  Frame();
  Click(ui->matchEndPanel->backButton);
  EXPECT_EQ(Clock().timeScale, 1);
  EXPECT_EQ(loadedScreens, std::vector<std::string>{"MainMenu"});
}

TEST_F(MatchPanelsTest, TurnBannerLastsTwoSecondsForAPersonAndTheWholeTurnForAComputer) {
  StartMatch({{1, false}, {0, true}});
  TurnEndPopPanel& banner = *ui->turnEndPopPanel;
  ASSERT_TRUE(banner.active);
  EXPECT_EQ(banner.contentText->text, "玩家：0 行动");
  Pass(1.9);
  EXPECT_TRUE(banner.active);
  Pass(0.2);
  EXPECT_FALSE(banner.active);

  // The next turn's person ends at once; the computer player's banner stays for its whole turn,
  // even when the person's two seconds run out meanwhile.
  Click(Hud().endTurnButton);
  PassUntilTurnOf(0);
  Pass(0.5);
  Click(Hud().endTurnButton);
  ASSERT_EQ(Turn(), 1);
  EXPECT_EQ(banner.contentText->text, "AI玩家：1 行动中......");
  Pass(1.8);  // the person's banner time is over
  EXPECT_TRUE(banner.active);
  EXPECT_EQ(banner.contentText->text, "AI玩家：1 行动中......");
  PassUntilTurnOf(0);
  EXPECT_EQ(banner.contentText->text, "玩家：0 行动");
}

TEST_F(MatchPanelsTest, ACardTheCityCannotPayForWarnsForOneAndAHalfSeconds) {
  StartMatch({{1, false}, {0, true}});
  PlayerOperations& ops = screen->Operations();
  ASSERT_TRUE(ops.FoundCityWithUnit(0, Board(0)->units.front()->currentGridPos));
  const City* city = Board(0)->cities.front();
  ASSERT_LT(city->productionNum, 4);
  M().Cards().AddHandCardDirect(DataManager::Instance()->FindCardByName("招募剑士"), 0);
  const int card = int(Board(0)->handCards.size()) - 1;
  V3IntSet targets = ops.AimCard(0, card);
  ASSERT_FALSE(targets.empty());
  const V3Int cell = *targets.begin();
  EXPECT_EQ(ops.PlayCard(0, card, cell).refusal, Refusal::CityLacks);
  UseCardPopPanel& pop = *ui->useCardPopPanel;
  ASSERT_TRUE(pop.active);
  EXPECT_EQ(pop.contentText->text,
            "[<color=#" + Board(0)->color.Hex6() + ">" + city->cityDataSO->cityName + "</color>]城市生产力不足");
  // The card views find the same panel by its name with the screen.
  EXPECT_EQ(screen->FindPanel(UIManager::kUseCardPop), &pop);
  // A second warning a second later counts the 1.5 s again.
  Pass(1.0);
  ops.PlayCard(0, card, cell);
  Pass(1.0);
  EXPECT_TRUE(pop.active);
  Pass(0.6);
  EXPECT_FALSE(pop.active);
}

TEST_F(MatchPanelsTest, InstructionsPopUpAndShrinkAway) {
  StartMatch({{1, false}, {0, true}});
  InstructionsPanel& help = *ui->instructionsPanel;
  Click(Hud().helpButton);
  ASSERT_TRUE(help.active);
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Button_0), 1);  // the pop-up's own sound
  Pass(0.5);
  EXPECT_FLOAT_EQ(help.scale.x, 1);
  Click(help.topicButtons[3]);
  EXPECT_EQ(help.bodyText->text, InstructionsPanel::Topics()[3].text);
  Click(help.closeButton);
  Pass(0.2);
  EXPECT_TRUE(help.active);
  Pass(0.1);
  EXPECT_FALSE(help.active);
  Pass(0.1);
  EXPECT_FLOAT_EQ(help.scale.x, 1);  // back to its size for the next time
  Click(Hud().helpButton);
  EXPECT_EQ(help.CurrentTopic(), 0);
}

// A window made tiny (or minimised) and restored with every panel open: the panels shrink with
// it, draw without fault, and come back whole.
TEST_F(MatchPanelsTest, PanelsFollowTheWindowDownToNothingAndBack) {
  StartMatch({{1, false}, {0, true}});
  Hud().ToggleUnitList();
  ui->ToggleInfluenceLog();
  ui->ShowInstructions();
  ui->ShowFunctionPanel();
  Pass(0.5);
  ui::Canvas& canvas = screen->Canvas();
  for (Vec2 size : {Vec2{0, 0}, Vec2{1, 1}, Vec2{320, 200}, Vec2{1280, 800}}) {
    canvas.SetScreenSize(int(size.x), int(size.y));
    canvas.Layout();
    canvas.Layout();
    DrawHud();
    for (const ui::Widget* w : {static_cast<const ui::Widget*>(ui->influenceLogPanel),
                                static_cast<const ui::Widget*>(ui->instructionsPanel)}) {
      platform::RectF r = w->ScreenRect();
      EXPECT_GE(r.w, 0) << size.x;
      EXPECT_GE(r.h, 0) << size.x;
      if (size.x >= 640) {
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.w, size.x);
        EXPECT_LE(r.y + r.h, size.y);
      }
    }
  }
}

TEST_F(MatchPanelsTest, TheMenuOpensOverTheTurnBannerAndTheEndOverEverything) {
  StartMatch({{1, false}, {0, true}});
  ui::Widget& layer = screen->PanelLayer();
  auto index = [&layer](const char* name) { return layer.FindByName(name)->SiblingIndex(); };
  ASSERT_TRUE(ui->turnEndPopPanel->active);
  ui->ShowFunctionPanel();
  EXPECT_GT(index("HudPanels"), index("HudMessages"));
  // A card warning while the menu is open stays under it too.
  ui->useCardPopPanel->Show("城市食物不足");
  ui->OnTurnBanner("玩家：0 行动");
  EXPECT_GT(index("HudPanels"), index("HudMessages"));
  M().Players().GameOver();
  EXPECT_EQ(index("HudEnd"), int(layer.Children().size()) - 1);
  EXPECT_FALSE(ui->turnEndPopPanel->active);
}

TEST_F(MatchPanelsTest, AFinishedTurnClosesTheOpenPanels) {
  StartMatch({{1, false}, {0, true}});
  ui->ToggleInfluenceLog();
  ui->ShowFunctionPanel();
  // The menu covers the board and the HUD: the turn ends as the rules end it.
  Click(Hud().endTurnButton);
  EXPECT_EQ(Turn(), 0);
  screen->EndTurn();
  EXPECT_EQ(Turn(), 1);
  for (const char* p : {"InfluenceLogPanel", "MatchSceneFunctionPanel"}) {
    std::vector<std::string> open = ui->OpenPanels();
    EXPECT_EQ(std::count(open.begin(), open.end(), p), 0) << p;
  }
}

}  // namespace
}  // namespace tx::client::test
