// A building kind: its pictures, per-worker bonuses, allowed terrains and effects.
#pragma once
#include <string>
#include <vector>

#include "game/so/Effect.h"
#include "game/so/Enums.h"

namespace tx {

struct BuildingDataSO {
  std::string buildingName;
  std::string buildingIcon;
  std::string buildingTile;
  std::string buildingDesc;
  BuildingType buildingType = BuildingType::普通;
  int foodAdd = 0;
  int productionAdd = 0;
  int moneyAdd = 0;
  int workPeopleMaxAdd = 0;
  std::vector<TerritoryType> canBuildTerritory;
  std::vector<EffectPtr> buildingEffect;
};

}  // namespace tx
