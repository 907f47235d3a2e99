/*
 * Keeps a cell's outputs and worker places in step with the city kind or building on it, and
 * decides what may be placed there. The cell starts with its terrain's outputs; bonuses are added
 * on top and a building's are later taken off by the same amounts negated, so applying and
 * removing must be paired. After each bonus change the owning city, if there is one, announces its
 * resources.
 */
#include "game/board/TerritoryData.h"

#include <algorithm>

#include "core/numbers.h"
#include "game/board/city/City.h"
#include "game/map/GridMapManager.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

TerritoryData::TerritoryData(int playerID_, const TerritoryDataSO* so)
    : playerID(playerID_), territoryDataSO(so) {
  // Without terrain data the outputs stay 0 and the cell counts as impassable.
  if (so) {
    food = so->foodProduce;
    money = so->moneyProduce;
    production = so->productionProduce;
  }
}

void TerritoryData::AddBonus(int f, int p, int m, int w) {
  food = SaturatingAdd(food, f);
  production = SaturatingAdd(production, p);
  money = SaturatingAdd(money, m);
  peopleMax = SaturatingAdd(peopleMax, w);
}

void TerritoryData::RefreshBelongCityResources() {
  if (belongCity) belongCity->RefreshResources();
}

void TerritoryData::ApplyCityProduceBonus(const City* cityData) {
  if (cityData && cityData->cityDataSO) {
    const CityDataSO* k = cityData->cityDataSO;
    AddBonus(k->foodAdd, k->productionAdd, k->moneyAdd, k->workPeopleMaxAdd);
  }
  RefreshBelongCityResources();
}

void TerritoryData::ApplyBuildingProduceBonus(const Building* buildingData) {
  if (buildingData && buildingData->buildingDataSO) {
    const BuildingDataSO* b = buildingData->buildingDataSO;
    AddBonus(b->foodAdd, b->productionAdd, b->moneyAdd, b->workPeopleMaxAdd);
  }
  RefreshBelongCityResources();
}

void TerritoryData::RemoveBuildingProduceBonus(const Building* buildingData) {
  if (buildingData && buildingData->buildingDataSO) {
    const BuildingDataSO* b = buildingData->buildingDataSO;
    AddBonus(-b->foodAdd, -b->productionAdd, -b->moneyAdd, -b->workPeopleMaxAdd);
    // With 3 people and places cut from 3 to 1, the surplus is 2: they join freePeopleNum and 1
    // worker stays. A capacity below zero counts as zero, which keeps people from going negative.
    if (peopleMax < people) {
      // Workers who lose their place stay in the city as free people.
      int surplus = people - std::max(peopleMax, 0);
      if (belongCity) belongCity->freePeopleNum = SaturatingAdd(belongCity->freePeopleNum, surplus);
      people -= surplus;
    }
  }
  // Comes after the workers have moved, so that the announcement finds the final numbers.
  RefreshBelongCityResources();
}

bool TerritoryData::CheckCanBuilding() const {
  return !buildingSlot && !city && !IsImpassable();
}

bool TerritoryData::CheckCanBuildingOn(const BuildingDataSO* b) const {
  if (!CheckCanBuilding() || !b || !territoryDataSO) return false;
  return std::find(b->canBuildTerritory.begin(), b->canBuildTerritory.end(),
                   territoryDataSO->territoryType) != b->canBuildTerritory.end();
}

// A building does not block a new unit, just as a unit does not block a building in
// CheckCanBuilding.
bool TerritoryData::CheckCanSummonUnit() const { return !IsImpassable() && !unit && !city; }

bool TerritoryData::CheckCanBuildCity() const {
  if (IsImpassable()) return false;
  // A cell without a map has no neighbours to test, so its terrain alone decides.
  if (!map) return true;
  const GridMapManager* grid = map;
  V3Int self = grid->GetVector3Int(this);
  for (const V3Int& cell : SquareGridMethod::GetSquareFilledNeighborsWithDiagonals(2, self, true)) {
    const TerritoryData* t = grid->GetTerritoryData(cell);
    // Cells off the map come back null and do not block; land of any owner does, the founder's own
    // included.
    if (t && t->playerID != -1) return false;
  }
  return true;
}

}  // namespace tx
