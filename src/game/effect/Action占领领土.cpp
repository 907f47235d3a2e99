#include "game/effect/Action占领领土.h"

#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/manager/UnitActionManager.h"
#include "game/match/Match.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

void Action占领领土::Apply(Match& match, int playerID) {
  const V3Int target = match.ActionTarget();
  // The aimed cell joins the city of the first side neighbour that belongs to an own city.
  for (const V3Int& n : SquareGridMethod::GetSquareNeighbors(target, false)) {
    TerritoryData* t = match.Territory(n);
    if (t && t->belongCity && t->belongCity->playerID == playerID) {
      match.UnitActions().OccupyTerritory(n, target);
      return;
    }
  }
}

}  // namespace tx
