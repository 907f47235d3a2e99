// The HUD and its panels drawn offscreen in a real match and compared with golden pictures:
// the HUD at interface scale 1 with its lists and effects, the influence log at scale 2 (the
// tightest screen: 640×400 interface units), and the end of the match.
#include "HudFixture.h"
#include "game/manager/UnitActionManager.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"

namespace tx::client::test {
namespace {

class HudRender : public HudFixture {
 protected:
  void SetUpMatch(float scale) {
    uiScale = scale;
    StartMatch({{1, false}, {0, true}, {2, true}, {3, true}});
    M().UnitActions().UnitBuildCity(Board(0)->units.front());
    DataManager* dm = DataManager::Instance();
    for (const char* card : {"庆功宴", "开通商路", "穷兵黩武"})
      EffectApplyAndRemoveMethod::ApplyCardEffects(M(), 0, dm->FindCardByName(card));
    M().Scoring().PlayerScore(2, 12, "测试得分", 1);
    Pass(2.5);  // the turn banner has gone
  }
  void Render() {
    Frame();
    Frame();
    DrawHud();
  }
};

TEST_F(HudRender, HudWithListAndEffectTip) {
  SetUpMatch(1);
  Hud().ToggleCityList();
  Hud().buffViews[1]->ToggleTip();
  Render();
  tx::test::ExpectMatchesGolden(*gfx.renderer, "hud_scale1_list_tip");
}

TEST_F(HudRender, InfluenceLogAtScaleTwo) {
  SetUpMatch(2);
  ui->ToggleInfluenceLog();
  Pass(0.5);
  Render();
  tx::test::ExpectMatchesGolden(*gfx.renderer, "hud_scale2_influence_log");
}

TEST_F(HudRender, EndOfTheMatch) {
  SetUpMatch(1);
  M().Players().GameOver();
  for (int i = 0; i < 30; ++i) Runtime::Get().Frame(0.02);
  Render();
  tx::test::ExpectMatchesGolden(*gfx.renderer, "hud_scale1_match_end");
}

}  // namespace
}  // namespace tx::client::test
