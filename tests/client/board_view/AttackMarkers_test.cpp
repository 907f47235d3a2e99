// The attack markers of the person's selected unit on the board views: an enemy unit carries its
// marker, an enemy city under a comrade is marked as the city (the comrade is not struck).
#include "client/hud/HudFixture.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

namespace tx::client::test {
namespace {

class AttackMarkers : public HudFixture {
 protected:
  // A free passable cell next to `from` (not `except`), or `from` when there is none.
  V3Int FreeNeighbour(V3Int from, V3Int except) {
    for (V3Int d : {V3Int(1, 0, 0), V3Int(-1, 0, 0), V3Int(0, 1, 0), V3Int(0, -1, 0)}) {
      const V3Int c = from + d;
      const TerritoryData* t = M().Map().GetTerritoryData(c);
      if (c != except && t && !t->IsImpassable() && !t->city && !M().Map().GetUnitFromV3Int(c)) return c;
    }
    return from;
  }
  Json ViewAt(const char* kind, V3Int cell) {
    const Json views = screen->BoardViews().Describe();
    for (const Json& v : views[kind])
      if (v.contains("cell") && v["cell"] == Json::array({cell.x, cell.y})) return v;
    return Json();
  }
};

TEST_F(AttackMarkers, AnEnemyCityUnderAComradeIsMarkedAsTheCity) {
  StartMatch({{0, false}, {1, false}});
  const UnitDataSO* swordsman = DataManager::Instance()->FindUnitByName("剑士");
  ASSERT_NE(swordsman, nullptr);
  const V3Int start = Board(0)->units.front()->currentGridPos;
  const V3Int cityCell = FreeNeighbour(start, start);
  ASSERT_NE(cityCell, start);
  const V3Int mine = FreeNeighbour(cityCell, start);
  ASSERT_NE(mine, cityCell);
  PlayerActionManager& actions = M().Actions();
  actions.targetVector3Int = cityCell;
  ASSERT_TRUE(actions.BuildCity(1));
  ASSERT_NE(actions.SummonUnit(0, swordsman, cityCell), nullptr);
  Unit* attacker = actions.SummonUnit(0, swordsman, mine);
  ASSERT_NE(attacker, nullptr);
  attacker->UpdateStatus();
  Frame(0);
  ASSERT_TRUE(M().Operations().SelectUnit(mine));
  Frame(0);
  const std::vector<V3Int> targets = M().Board().CurrentSelection().attackTargets;
  ASSERT_NE(std::find(targets.begin(), targets.end(), cityCell), targets.end());
  EXPECT_EQ(ViewAt("cities", cityCell)["attackMarker"], true);
  EXPECT_EQ(ViewAt("units", cityCell)["attackMarker"], false);
}

}  // namespace
}  // namespace tx::client::test
