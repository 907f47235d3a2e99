// The board consistency check of the current match.
#include "game/ai/BoardInvariants.h"

#include <algorithm>

#include "game/ai/AIMapIndex.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/MatchManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"

namespace tx {

// Collects contradictions between the lists the players hold and the cells of the map, without
// changing either. The first pass starts from each player's units and cities and looks up their
// cells; the second starts from the cells and looks back at the lists, which catches entries the
// lists no longer mention. The last step adds whatever the search index reports as stale. A broken
// rule does not stop the check, so one fault can yield several lines.
std::vector<std::string> BoardInvariants::Check(Match& theMatch) {
  std::vector<std::string> problems;
  MatchManager* match = &theMatch.Players();
  GridMapManager* map = &theMatch.Map();
  auto& boards = match->playerBoards;
  auto fail = [&](std::string s) { problems.push_back(std::move(s)); };

  // The position in playerBoards is the player's id, which is why the stored playerID is compared
  // with it below.
  for (size_t id = 0; id < boards.size(); ++id) {
    PlayerBoard* p = boards[id];
    if (!p) continue;
    std::string who = "玩家" + std::to_string(id);
    for (Unit* u : p->units) {
      if (!u) {
        fail(who + " 的单位列表中有空项");
        continue;
      }
      std::string what = who + " 的单位 " + (u->unitDataSO ? u->unitDataSO->unitName : "?") + " " +
                         u->currentGridPos.ToString();
      if (u->IsDestroyed()) fail(what + " 已死亡却仍在单位列表中");
      if (u->playerID != int(id)) fail(what + " 的 playerID 为 " + std::to_string(u->playerID));
      // The link must hold both ways: the unit names a cell and that cell must name the same unit.
      // No territory at the position means the unit is off the map.
      TerritoryData* t = map->GetTerritoryData(u->currentGridPos);
      if (!t)
        fail(what + " 站在地图之外");
      else if (t->unit != u)
        fail(what + " 所在格子没有记录该单位");
      // Health must lie in 1..maxHP: with a maximum of 10, both 0 and 11 are reported.
      if (u->currentHP <= 0 || u->currentHP > u->unitAttr.maxHP)
        fail(what + " 生命值 " + std::to_string(u->currentHP) + " 超出 1.." + std::to_string(u->unitAttr.maxHP));
    }
    for (City* c : p->cities) {
      if (!c) {
        fail(who + " 的城市列表中有空项");
        continue;
      }
      std::string what = who + " 的城市 " + c->currentV3Int.ToString();
      if (c->playerID != int(id)) fail(what + " 的 playerID 为 " + std::to_string(c->playerID));
      TerritoryData* own = map->GetTerritoryData(c->currentV3Int);
      if (!own || own->city != c) fail(what + " 所在格子没有记录该城市");
      // A city's territory must carry both the owner's id and the pointer back to this city;
      // either one differing is reported.
      for (TerritoryData* t : c->territorys) {
        if (!t) {
          fail(what + " 的领土列表中有空项");
          continue;
        }
        if (t->playerID != c->playerID || t->belongCity != c)
          fail(what + " 的领土 " + map->GetVector3Int(t).ToString() + " 归属不一致 (playerID " +
               std::to_string(t->playerID) + ")");
      }
    }
  }

  // Every cell: a unit on it is alive and listed by its owner; ownership and belonging agree.
  std::vector<V3Int> cells;
  for (const auto& [cell, t] : map->currentTerritoryDatas) cells.push_back(cell);
  // Sorting by cell gives the report a fixed order that does not depend on how the map container
  // iterates.
  std::sort(cells.begin(), cells.end());
  for (const V3Int& cell : cells) {
    TerritoryData* t = map->GetTerritoryData(cell);
    if (!t) continue;
    if (Unit* u = t->unit) {
      if (u->IsDestroyed()) {
        fail("格子 " + cell.ToString() + " 上留有已死亡的单位");
      } else {
        // The id is range-checked before indexing, so a unit with owner -1 or an id past the last
        // board gets a null owner and is reported instead of reading outside the list.
        PlayerBoard* owner = u->playerID >= 0 && size_t(u->playerID) < boards.size() ? boards[size_t(u->playerID)] : nullptr;
        if (!owner || std::find(owner->units.begin(), owner->units.end(), u) == owner->units.end())
          fail("格子 " + cell.ToString() + " 上的单位不在其玩家的单位列表中");
        if (u->currentGridPos != cell) fail("格子 " + cell.ToString() + " 上的单位记录的位置是 " + u->currentGridPos.ToString());
      }
    }
    // Owner -1 marks a neutral cell. Together with the branches below, a cell is either neutral
    // without a city, or owned by the same player as its city.
    if (t->playerID == -1 && t->belongCity) fail("中立格子 " + cell.ToString() + " 属于一座城市");
    if (t->belongCity) {
      // The reverse of the first pass: a cell may name a city whose territory list has lost it,
      // which walking the city lists alone would miss.
      const auto& list = t->belongCity->territorys;
      if (std::find(list.begin(), list.end(), t) == list.end())
        fail("格子 " + cell.ToString() + " 的所属城市没有列出它");
      if (t->playerID != t->belongCity->playerID) fail("格子 " + cell.ToString() + " 的 playerID 与所属城市不同");
    } else if (t->playerID != -1) {
      fail("格子 " + cell.ToString() + " 有主人却不属于任何城市");
    }
  }
  // What the computer players' searches keep of the board must follow every change of it.
  for (std::string& stale : theMatch.CellIndex().StaleGrids()) fail(std::move(stale));
  return problems;
}

}  // namespace tx
