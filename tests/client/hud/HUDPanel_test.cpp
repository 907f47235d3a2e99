// The HUD in a real match: what it shows of the person on screen, when it refreshes, its lists
// and their camera glides, the lasting-effect row and the leader heads.
#include "client/hud/HUDPanel.h"

#include <SDL.h>

#include "HudFixture.h"
#include "client/hud/HudTexts.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/board/TerritoryData.h"
#include "game/match/Match.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/tool/AudioPathConst.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"

namespace tx::client::test {
namespace {

class HUDPanelTest : public HudFixture {
 protected:
  // The starting pioneer founds a city where it stands (the unit panel's button).
  void FoundCity(int playerID) {
    ASSERT_TRUE(screen->Operations().FoundCityWithUnit(playerID, Board(playerID)->units.front()->currentGridPos));
    Frame(0);
  }
  const LeaderHeadView* Head(int id) { return Hud().leaderHeads.at(id); }
  // The cells next to the city that belong to it.
  std::vector<V3Int> CityCells(const City& city) {
    std::vector<V3Int> out;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        V3Int c = city.currentV3Int + V3Int{dx, dy, 0};
        if (screen->Board().BelongCity(c) == &city) out.push_back(c);
      }
    return out;
  }
};

TEST_F(HUDPanelTest, ShowsThePersonOnScreenAndFollowsTheirOperations) {
  StartMatch({{1, false}, {0, true}});
  PlayerBoard* me = Board(0);
  EXPECT_EQ(Hud().moneyText->text, std::to_string(me->moneyNum));
  EXPECT_EQ(Hud().unitCountText->text, "1");
  EXPECT_EQ(Hud().cityCountText->text, "0");
  EXPECT_EQ(Hud().influenceText->text, "影响力:1");  // the starting pioneer
  EXPECT_EQ(Hud().stageText->text, "当前阶段:\"发展\"\n下一阶段\"崛起\":20");
  EXPECT_EQ(Hud().roundText->text,
            hud::RoundLineText(1, me->color, "刘邦", CountryType::大汉帝国));

  FoundCity(0);  // +5 influence, a city, the pioneer consumed
  EXPECT_EQ(Hud().cityCountText->text, "1");
  EXPECT_EQ(Hud().unitCountText->text, "0");
  EXPECT_EQ(Hud().influenceText->text, "影响力:6");
  ASSERT_GT(me->moneySpeed(), 0);
  EXPECT_EQ(Hud().moneySpeedText->text, "+" + std::to_string(me->moneySpeed()) + " /回合");
  EXPECT_NEAR(Hud().influenceBar->fillAmount, 6.0f / 130, 1e-6);

  me->MoneyChange(-7);
  EXPECT_EQ(Hud().moneyText->text, std::to_string(me->moneyNum));

  // Crossing 20 moves the stage line on to the next threshold.
  M().Scoring().PlayerScore(0, 14, "测试", 1);
  EXPECT_EQ(Hud().stageText->text, "当前阶段:\"崛起\"\n下一阶段\"繁荣\":50");
}

TEST_F(HUDPanelTest, TheDebugKeyScoresForThePersonOnScreen) {
  StartMatch({{1, false}, {0, true}});
  input.SimulateKey(SDLK_s, true);
  Frame(0);
  input.SimulateKey(SDLK_s, false);
  Frame(0);
  EXPECT_EQ(Board(0)->influence(), 6);
  EXPECT_EQ(Board(0)->scoreRecords.back().description, "第1轮 玩家0的回合 测试得分");
  EXPECT_EQ(Board(1)->influence(), 1);
  EXPECT_EQ(Hud().influenceText->text, "影响力:6");
}

TEST_F(HUDPanelTest, ChangesOfAnotherPlayerLeaveTheHudAlone) {
  StartMatch({{1, false}, {0, true}});
  const std::string money = Hud().moneyText->text;
  Hud().ToggleCityList();
  ASSERT_TRUE(Hud().CityListOpen());
  Board(1)->MoneyChange(50);
  M().Scoring().PlayerScore(1, 30, "测试", 1);
  EXPECT_EQ(Hud().moneyText->text, money);
  EXPECT_EQ(Hud().influenceText->text, "影响力:1");
  EXPECT_TRUE(Hud().CityListOpen());
  // An award to the person on screen rebuilds the information, which closes the list.
  M().Scoring().PlayerScore(0, 1, "测试", 1);
  EXPECT_FALSE(Hud().CityListOpen());
  EXPECT_EQ(Hud().influenceText->text, "影响力:2");
}

TEST_F(HUDPanelTest, ListsHoldTheCitiesAndUnitsAndGlideTheCamera) {
  StartMatch({{3, false}, {0, true}});
  FoundCity(0);
  City* city = Board(0)->cities.front();
  // A swordsman and a hero beside the capital.
  const BoardReader& board = screen->Board();
  PlayerOperations& ops = screen->Operations();
  const UnitDataSO* sword = DataManager::Instance()->FindUnitByName("剑士");
  const UnitDataSO* hero = DataManager::Instance()->FindUnitByName("许褚");
  ASSERT_NE(sword, nullptr);
  ASSERT_NE(hero, nullptr);
  std::vector<V3Int> free;
  for (const V3Int& c : CityCells(*city))
    if (!board.UnitAt(c) && !board.CityAt(c)) free.push_back(c);
  ASSERT_GE(free.size(), 2u);
  ASSERT_TRUE(ops.Summon(0, sword, free[0]));
  ASSERT_TRUE(ops.Summon(0, hero, free[1]));
  // New units are ready from their owner's next turn; then the swordsman strikes.
  Click(Hud().endTurnButton);
  PassUntilTurnOf(0);
  ASSERT_EQ(Turn(), 0);
  Board(0)->units[0]->SetAttacked(true);
  sound.played.clear();
  cameraMoves.clear();

  Click(Hud().cityListButton);
  ASSERT_TRUE(Hud().CityListOpen());
  ASSERT_EQ(Hud().cityListCells, std::vector<V3Int>{city->currentV3Int});
  EXPECT_EQ(sound.Count(AudioPathConst::SFX_Button_2), 1);
  Frame();
  Click(Hud().cityList->FindByName("CityList/Item/0"));
  ASSERT_EQ(cameraMoves.size(), 1u);
  EXPECT_EQ(cameraMoves.back().target, board.CellCenter(city->currentV3Int));
  EXPECT_FLOAT_EQ(cameraMoves.back().zoom, 5);
  EXPECT_FLOAT_EQ(cameraMoves.back().seconds, 0.5f);

  Click(Hud().unitListButton);
  ASSERT_TRUE(Hud().UnitListOpen());
  ASSERT_EQ(Hud().unitListCells, (std::vector<V3Int>{free[0], free[1]}));
  Frame();
  ui::Widget* list = Hud().unitList;
  EXPECT_EQ(list->FindByName("UnitList/Item/0/Arm")->tags, std::vector<std::string>{"步"});
  EXPECT_EQ(list->FindByName("UnitList/Item/0/Hero"), nullptr);
  EXPECT_NE(list->FindByName("UnitList/Item/1/Hero"), nullptr);
  // The marker shows while the unit has not attacked this turn.
  EXPECT_EQ(list->FindByName("UnitList/Item/0/isActionFinishedIcon"), nullptr);
  EXPECT_NE(list->FindByName("UnitList/Item/1/isActionFinishedIcon"), nullptr);
  Click(list->FindByName("UnitList/Item/1"));
  EXPECT_EQ(cameraMoves.back().target, board.CellCenter(free[1]));

  Click(Hud().unitListButton);  // closes and empties
  EXPECT_FALSE(Hud().UnitListOpen());
  EXPECT_TRUE(Hud().unitListCells.empty());
}

TEST_F(HUDPanelTest, LastingEffectsShowShortNamesAndTheirTips) {
  StartMatch({{1, false}, {0, true}});
  DataManager* dm = DataManager::Instance();
  for (const char* card : {"庆功宴", "穷兵黩武"})
    EffectApplyAndRemoveMethod::ApplyCardEffects(M(), 0, dm->FindCardByName(card));
  // A lasting effect with no name gets no badge.
  Board(0)->buffEffects.push_back(Board(0)->buffEffects.front()->Clone());
  Board(0)->buffEffects.back()->effectName = "";
  Hud().UpdateBuffView();
  Frame();
  ASSERT_EQ(Hud().buffViews.size(), 2u);
  EXPECT_EQ(Hud().buffViews[0]->label->text, "庆功宴");
  EXPECT_EQ(Hud().buffViews[1]->label->text, "穷兵黩...");
  hud::PlayerBuffView* badge = Hud().buffViews[1];
  EXPECT_FALSE(badge->tip->active);
  Click(badge);
  EXPECT_TRUE(badge->tip->active);
  EXPECT_EQ(badge->tip->title->text, "穷兵黩武");
  EXPECT_EQ(badge->tip->desc->text, dm->FindCardByName("穷兵黩武")->cardEffects.front()->effectDesc);
  Frame();
  // The tip opens under its badge.
  EXPECT_NEAR(badge->tip->ScreenRect().x, badge->ScreenRect().x, 1);
  EXPECT_GT(badge->tip->ScreenRect().y, badge->ScreenRect().y);
  Click(badge);
  EXPECT_FALSE(badge->tip->active);
}

TEST_F(HUDPanelTest, LeaderHeadsMarkThePersonOnScreenTheActingPlayerAndTheFallen) {
  StartMatch({{0, true}, {1, true}, {2, false}, {3, true}});
  // The computer players before the person take their turns.
  PassUntilTurnOf(2);
  ASSERT_EQ(Turn(), 2);
  for (int id = 0; id < 4; ++id) {
    EXPECT_FLOAT_EQ(Head(id)->scale.x, id == 2 ? 1.2f : 1.0f) << id;
    EXPECT_EQ(Head(id)->controlMarker->active, id == 2) << id;
    EXPECT_EQ(Head(id)->actingMarker->active, id == 2) << id;
  }
  EXPECT_TRUE(Hud().endTurnButton->interactable);
  Click(Hud().endTurnButton);
  ASSERT_EQ(Turn(), 3);
  // A computer player acts: the mark moves, the person stays on screen, the drum is locked.
  EXPECT_TRUE(Head(3)->actingMarker->active);
  EXPECT_FALSE(Head(2)->actingMarker->active);
  EXPECT_FLOAT_EQ(Head(2)->scale.x, 1.2f);
  EXPECT_FALSE(Hud().endTurnButton->interactable);
  const int turn = Turn();
  Click(Hud().endTurnButton);
  EXPECT_EQ(Turn(), turn);

  // Player 1 loses every city: the head shows the death mark.
  ASSERT_FALSE(Board(1)->cities.empty());
  EXPECT_FALSE(Head(1)->deathMarker->active);
  while (!Board(1)->cities.empty())
    ASSERT_TRUE(screen->Operations().TransferCity(0, Board(1)->cities.front()->currentV3Int));
  EXPECT_FALSE(Board(1)->isActive);
  EXPECT_TRUE(Head(1)->deathMarker->active);
  EXPECT_FALSE(Head(0)->deathMarker->active);
}

}  // namespace
}  // namespace tx::client::test
