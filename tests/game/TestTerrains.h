// The seven terrains the rules fixtures use, in TerritoryType order, with outputs chosen so that
// sums tell cells apart.
#pragma once
#include "game/manager/global/DataManager.h"
#include "game/so/Enums.h"
#include "game/so/TerritoryDataSO.h"

namespace tx::testing {

inline void AddTestTerrains(DataManager* dm, int grasslandFood) {
  struct T { TerritoryType type; int cost, food, prod, money; };
  const T terrains[] = {{TerritoryType::平原, 1, 2, 1, 1}, {TerritoryType::草原, 1, grasslandFood, 0, 1},
                        {TerritoryType::荒地, 1, 1, 1, 0}, {TerritoryType::树林, 2, 1, 2, 0},
                        {TerritoryType::丘陵, 2, 0, 2, 1}, {TerritoryType::山脉, 255, 0, 0, 0},
                        {TerritoryType::水, 255, 0, 0, 0}};
  for (const T& t : terrains) {
    TerritoryDataSO so;
    so.territoryType = t.type;
    so.name = EnumName(t.type);
    so.territoryTile = "images/terrain/" + so.name;
    so.terrainMoveCost = t.cost;
    so.foodProduce = t.food;
    so.productionProduce = t.prod;
    so.moneyProduce = t.money;
    dm->AddTerritory(so);
  }
}

}  // namespace tx::testing
