// A city kind: name, tile, maximum health and the bonuses of the city's own cell.
#pragma once
#include <string>

namespace tx {

struct CityDataSO {
  std::string cityName;
  std::string cityTile;
  int maxHP = 0;
  int foodAdd = 0;
  int productionAdd = 0;
  int moneyAdd = 0;
  int workPeopleMaxAdd = 0;
};

}  // namespace tx
