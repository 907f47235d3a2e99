#include "game/board/city/City.h"

#include <algorithm>
#include <cmath>

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

PlayerBoard* City::playerBoard() const { return match ? match->Player(playerID) : nullptr; }

int City::workPeopleNum() const {
  int n = 0;
  for (const auto* t : territorys) n += t->people;
  return n;
}

int City::peopleNum() const { return workPeopleNum() + freePeopleNum; }

int City::foodSpeed() const {
  int n = 0;
  for (const auto* t : territorys) n += t->food * t->people;
  return n;
}

int City::productionSpeed() const {
  int n = 0;
  for (const auto* t : territorys) n += t->production * t->people;
  return n;
}

int City::moneySpeed() const {
  int n = 0;
  for (const auto* t : territorys) n += t->money * t->people;
  return n;
}

int City::foodConsum() const { return peopleNum(); }

int City::foodNet() const { return foodSpeed() - workPeopleNum() - freePeopleNum; }

int City::TurnsToPeopleChange() const {
  int net = foodNet();
  if (net == 0) return 0;
  double target = net > 0 ? 10.0 : -10.0;
  return static_cast<int>(std::ceil((target - foodNum) / static_cast<double>(net)));
}

void City::Init(int playerID_, const CityDataSO* so) {
  playerID = playerID_;
  cityDataSO = so;
  currentHP = so ? so->maxHP : 0;
  stabilityNum = kStartStability;
  stabilityMax = kStartStability;
  RefreshView();
}

void City::InitCity(TerritoryData* territoryData) {
  GridMapManager* grid = &match->Map();
  currentV3Int = grid->GetVector3Int(territoryData);
  AddTerritory(territoryData);
  for (const V3Int& cell : SquareGridMethod::GetSquareNeighborsWithDiagonals(currentV3Int, false)) {
    TerritoryData* t = grid->GetTerritoryData(cell);
    if (t && !t->IsImpassable()) AddTerritory(t);
  }
  PeopleGrowth(kStartPeople);
}

void City::AddTerritory(TerritoryData* t) {
  if (!t) return;
  territorys.push_back(t);
  t->belongCity = this;
  t->playerID = playerID;
  if (t->buildingSlot && match)
    match->ApplyBuildingEffects(playerID, t->buildingSlot.get(), t->buildingSlot->buildingDataSO);
  UpdateTerritoryBorder();
}

void City::RemoveTerritory(TerritoryData* t) {
  if (!t) return;
  if (t->buildingSlot && match) match->RemoveBuildingEffects(playerID, t->buildingSlot.get());
  t->belongCity = nullptr;
  t->playerID = -1;
  territorys.erase(std::remove(territorys.begin(), territorys.end(), t), territorys.end());
  UpdateTerritoryBorder();
}

void City::UpdateTerritoryBorder() {
  if (match) match->Events().cityChanged.Raise({this, CityChange::Border});
}

void City::ResourceGrowth() {
  FoodChange(foodNet());
  ProductionChange(productionSpeed());
  StabilityChange(foodNum < 0 ? -1 : 1);
  // Unrest wears a healthy city down; a city below 100 health loses nothing this way.
  if (stabilityNum <= 9 && currentHP >= 100) {
    currentHP -= 5 * (10 - stabilityNum);
    RefreshBars();
  }
  RefreshResources();
}

void City::FoodChange(int value) {
  foodNum += value;
  while (foodNum > 9) {
    foodNum -= 10;
    PeopleGrowth(1);
  }
  while (foodNum < -9) {
    foodNum += 10;
    PeopleLoss(1);
  }
  RefreshResources();
}

void City::PeopleGrowth(int value) {
  for (int i = 0; i < value; ++i) {
    auto it = std::find_if(territorys.begin(), territorys.end(),
                           [](const TerritoryData* t) { return t->people < t->peopleMax; });
    if (it != territorys.end())
      ++(*it)->people;
    else
      ++freePeopleNum;
  }
  RefreshResources();
}

void City::PeopleLoss(int value) {
  for (int i = 0; i < value; ++i) {
    auto it = std::find_if(territorys.begin(), territorys.end(),
                           [](const TerritoryData* t) { return t->people > 0; });
    if (it != territorys.end())
      --(*it)->people;
    else if (freePeopleNum > 0)
      --freePeopleNum;  // an empty city has nobody left to lose
  }
  RefreshResources();
}

void City::ProductionChange(int value) {
  productionNum += value;
  RefreshResources();
}

void City::StabilityChange(int value) {
  stabilityNum = std::clamp(stabilityNum + value, 0, std::max(stabilityMax, 0));
  RefreshBars();
}

void City::StabilityMaxChange(int value) {
  stabilityMax += value;
  stabilityNum = std::clamp(stabilityNum + value, 0, std::max(stabilityMax, 0));
  RefreshBars();
}

void City::Damage(int value, bool& isDie) {
  currentHP -= value;
  if (currentHP <= 0) {
    isDie = true;
    int maxHP = cityDataSO ? cityDataSO->maxHP : 0;
    currentHP = static_cast<int>(std::ceil(maxHP * 0.25));
  } else {
    isDie = false;
  }
  RefreshBars();
}

void City::RefreshResources() {
  if (match) match->Events().cityChanged.Raise({this, CityChange::Resources});
}
void City::RefreshBars() {
  if (match) match->Events().cityChanged.Raise({this, CityChange::Bars});
}
void City::RefreshView() {
  if (match) match->Events().cityChanged.Raise({this, CityChange::Look});
}

}  // namespace tx
