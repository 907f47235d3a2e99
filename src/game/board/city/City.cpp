#include "game/board/city/City.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

PlayerBoard* City::playerBoard() const { return match ? match->Player(playerID) : nullptr; }

// The sums below are formed wide and held at the ends of the 32-bit range: outputs and people
// raised by stacked bonuses must not wrap round into a famine.
int City::workPeopleNum() const {
  int64_t n = 0;
  for (const auto* t : territorys) n += t->people;
  return Saturate(n);
}

int City::peopleNum() const { return SaturatingAdd(workPeopleNum(), freePeopleNum); }

int City::foodSpeed() const {
  int64_t n = 0;
  for (const auto* t : territorys) n += int64_t(t->food) * t->people;
  return Saturate(n);
}

int City::productionSpeed() const {
  int64_t n = 0;
  for (const auto* t : territorys) n += int64_t(t->production) * t->people;
  return Saturate(n);
}

int City::moneySpeed() const {
  int64_t n = 0;
  for (const auto* t : territorys) n += int64_t(t->money) * t->people;
  return Saturate(n);
}

int City::foodConsum() const { return peopleNum(); }

int City::foodNet() const {
  return Saturate(int64_t(foodSpeed()) - workPeopleNum() - freePeopleNum);
}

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
  // Every ten in the store is a person born (or, below zero, lost); the rest stays in store.
  int64_t store = int64_t(foodNum) + value;
  const int64_t people = store / 10;
  store %= 10;
  foodNum = static_cast<int>(store);
  if (people > 0) PeopleGrowth(Saturate(people));
  if (people < 0) PeopleLoss(Saturate(-people));
  RefreshResources();
}

void City::PeopleGrowth(int value) {
  // One by one each newcomer takes the first territory with a free place, so the places fill in
  // territory order; who finds none stays idle.
  int64_t left = value;
  for (TerritoryData* t : territorys) {
    if (left <= 0) break;
    if (t->people >= t->peopleMax) continue;
    const int64_t take = std::min<int64_t>(left, int64_t(t->peopleMax) - t->people);
    t->people += static_cast<int>(take);
    left -= take;
  }
  if (left > 0) freePeopleNum = SaturatingAdd(freePeopleNum, left);
  RefreshResources();
}

void City::PeopleLoss(int value) {
  // Workers go first, first territory first, then idle people; an empty city has nobody left
  // to lose.
  int64_t left = value;
  for (TerritoryData* t : territorys) {
    if (left <= 0) break;
    if (t->people <= 0) continue;
    const int64_t take = std::min<int64_t>(left, t->people);
    t->people -= static_cast<int>(take);
    left -= take;
  }
  if (left > 0 && freePeopleNum > 0) freePeopleNum = static_cast<int>(std::max<int64_t>(0, freePeopleNum - left));
  RefreshResources();
}

void City::ProductionChange(int value) {
  productionNum = SaturatingAdd(productionNum, value);
  RefreshResources();
}

void City::StabilityChange(int value) {
  stabilityNum = std::clamp(SaturatingAdd(stabilityNum, value), 0, std::max(stabilityMax, 0));
  RefreshBars();
}

void City::StabilityMaxChange(int value) {
  stabilityMax = SaturatingAdd(stabilityMax, value);
  stabilityNum = std::clamp(SaturatingAdd(stabilityNum, value), 0, std::max(stabilityMax, 0));
  RefreshBars();
}

void City::Damage(int value, bool& isDie) {
  currentHP = SaturatingAdd(currentHP, -int64_t(value));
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
