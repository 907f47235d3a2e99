// One map cell's game state: terrain, owner, what stands on it, the city it belongs to, its
// outputs per worker and its workers; the placement tests for cities, buildings and units.
#pragma once
#include <memory>

#include "game/board/building/Building.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/TerritoryDataSO.h"

namespace tx {

class City;
class GridMapManager;
class Unit;

class TerritoryData {
 public:
  TerritoryData(int playerID, const TerritoryDataSO* territoryDataSO);

  // The map the cell belongs to (set when the map is built).
  const GridMapManager* map = nullptr;
  int playerID = -1;  // −1: neutral
  const TerritoryDataSO* territoryDataSO = nullptr;
  City* city = nullptr;                    // the city standing here (its own cell only)
  std::unique_ptr<Building> buildingSlot;  // the building standing here
  Unit* unit = nullptr;                    // at most one unit
  City* belongCity = nullptr;              // the city whose territory this is
  int food = 0;        // per worker per turn
  int money = 0;       // per worker per turn
  int production = 0;  // per worker per turn
  int peopleMax = 1;
  int people = 0;
  float defenseAdd = 0;  // added to the defence of a unit fighting here

  bool IsImpassable() const { return !territoryDataSO || territoryDataSO->IsImpassable(); }

  // The city kind's bonuses on the city's own cell.
  void ApplyCityProduceBonus(const City* cityData);
  void ApplyBuildingProduceBonus(const Building* buildingData);
  // Takes the bonuses away again; workers beyond the lowered capacity become the city's free
  // people.
  void RemoveBuildingProduceBonus(const Building* buildingData);

  bool CheckCanBuilding() const;
  bool CheckCanBuildingOn(const BuildingDataSO* buildingDataSO) const;
  bool CheckCanSummonUnit() const;
  // Passable, and every on-map cell of the 5 × 5 square around it is neutral.
  bool CheckCanBuildCity() const;

 private:
  void AddBonus(int food, int production, int money, int workPeopleMax);
  void RefreshBelongCityResources();
};

}  // namespace tx
