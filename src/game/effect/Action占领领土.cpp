#include "game/effect/Action占领领土.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectEvents.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/CardDataSO.h"
#include "game/so/CityDataSO.h"
#include "game/so/TerritoryDataSO.h"
#include "game/so/UnitDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/EffectSupMethods.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

void Action占领领土::Apply(int playerID) {
  const V3Int target = EffectSupMethods::ActionTarget();
  // The aimed cell joins the city of the first side neighbour that belongs to an own city.
  for (const V3Int& n : SquareGridMethod::GetSquareNeighbors(target, false)) {
    TerritoryData* t = EffectSupMethods::Territory(n);
    if (t && t->belongCity && t->belongCity->playerID == playerID) {
      if (auto* uam = UnitActionManager::Instance()) uam->OccupyTerritory(n, target);
      return;
    }
  }
}

EffectPtr Action占领领土::Make(const Json& fields, std::string* error) {
  auto e = std::make_shared<Action占领领土>();
  return e;
}

}  // namespace tx
