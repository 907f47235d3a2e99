// A player's settlement on one cell with its territories: people working the land, the food,
// production and stability stores, health, and the per-turn growth of the city's economy.
#pragma once
#include <vector>

#include "core/scene.h"
#include "core/types.h"
#include "game/so/CityDataSO.h"

namespace tx {

class Match;
class PlayerBoard;
class TerritoryData;

class City : public SceneObject {
 public:
  static constexpr int kStartStability = 10;
  static constexpr int kStartPeople = 5;

  int playerID = -1;
  V3Int currentV3Int;
  const CityDataSO* cityDataSO = nullptr;
  bool isCapital = false;
  std::vector<TerritoryData*> territorys;  // in joining order; the own cell first
  int currentHP = 0;
  int freePeopleNum = 0;
  int foodNum = 0;  // lies between −9 and 9 after every change
  int productionNum = 0;
  int stabilityNum = 0;  // 0 … stabilityMax
  int stabilityMax = 0;
  // The match the city stands in.
  Match* match = nullptr;

  // Computed on every read.
  PlayerBoard* playerBoard() const;
  int workPeopleNum() const;
  int peopleNum() const;
  int foodSpeed() const;
  int productionSpeed() const;
  int moneySpeed() const;
  int foodConsum() const;
  int foodNet() const;
  // Turns until the next person is born (foodNet > 0) or lost (foodNet < 0); 0 when foodNet is 0.
  int TurnsToPeopleChange() const;

  void Init(int playerID, const CityDataSO* cityDataSO);
  // The own cell, the passable cells around it, and five people.
  void InitCity(TerritoryData* territoryData);
  void AddTerritory(TerritoryData* territoryData);
  void RemoveTerritory(TerritoryData* territoryData);
  void UpdateTerritoryBorder();

  // The city's turn: food, people, production, stability, then health lost to unrest.
  void ResourceGrowth();
  void FoodChange(int value);
  void PeopleGrowth(int value);
  void PeopleLoss(int value);
  void ProductionChange(int value);
  void StabilityChange(int value);
  void StabilityMaxChange(int value);
  // Lowers health; a city brought to 0 or less falls and keeps a quarter of its maximum health.
  void Damage(int value, bool& isDie);

  // Announce a change of the city to the screens (CityChanged).
  void RefreshResources();
  void RefreshBars();
  void RefreshView();
};

}  // namespace tx
