// The holder of every data asset of the process (cards, units, buildings, terrains, leaders,
// skill trees, the starting money, the card pools, the computer player's lists) and of the
// loaded maps. Persistent single instance: it starts once per process.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/scene.h"
#include "game/so/MapData.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/CardDataSO.h"
#include "game/so/CardPoolConfigSO.h"
#include "game/so/GameInitDataSO.h"
#include "game/so/TerritoryDataSO.h"
#include "game/so/UnitDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"

namespace tx {

class DataManager : public MonoSingletonPersistent<DataManager> {
 public:
  // Asks for 120 frames per second and loads every map file.
  void Awake() override;

  const GameInitDataSO* gameInitDataSO = &gameInit_;
  std::vector<const CardDataSO*> cardDataSOs;
  std::vector<const LeaderBaseDataSO*> leaderBaseDataSOs;  // in the order the screens list them
  std::vector<const TerritoryDataSO*> territoryDataSOs;    // in TerritoryType order
  std::vector<const UnitDataSO*> unitDataSOs;
  std::vector<const BuildingDataSO*> buildingDataSOs;
  std::vector<MapData> mapDatas;
  // What kept a map file out of mapDatas at the last load ("name：why"), for the messages that
  // list the maps when a chosen one is missing.
  std::vector<std::string> mapLoadProblems;
  // Every skill tree by name (leaders refer to theirs).
  std::vector<const LeaderSkillSO*> leaderSkillSOs;
  // The authored card pools (GameManager.cardPoolConfigs points here).
  const CardPoolConfigSO* cardPoolConfigSO = &cardPools_;
  // The computer player's authored lists (ai.json) as read; the computer player's code resolves
  // the names in it.
  Json aiConfig = Json::object();

  // The first asset with exactly that name (ordinal comparison), or null. Never logs.
  const CardDataSO* FindCardByName(const std::string& cardName) const;
  const UnitDataSO* FindUnitByName(const std::string& unitName) const;
  const BuildingDataSO* FindBuildingByName(const std::string& buildingName) const;
  const LeaderSkillSO* FindSkillTreeByName(const std::string& name) const;
  // The leader with that leaderID, or null.
  const LeaderBaseDataSO* FindLeaderByID(int leaderID) const;
  // The loaded map with that mapId (the first one), or null.
  const MapData* FindMapById(int mapId) const;

  // Reads every text resource of "MapsJson" into mapDatas; a file that is not a map is skipped
  // with a warning. The player's own maps (UserMaps) follow the shipped ones.
  void LoadAllMaps();
  // The same for an explicit list of (name, text) pairs; LoadAllMaps uses it.
  void LoadMapsFromTexts(const std::vector<std::pair<std::string, std::string>>& texts);

  // Adding assets (the loader and test fixtures). The records stay at their address for the
  // life of the process; the returned reference may be filled in further.
  CardDataSO& AddCard(CardDataSO card);
  UnitDataSO& AddUnit(UnitDataSO unit);
  BuildingDataSO& AddBuilding(BuildingDataSO building);
  TerritoryDataSO& AddTerritory(TerritoryDataSO territory);
  LeaderBaseDataSO& AddLeader(LeaderBaseDataSO leader);
  LeaderSkillSO& AddSkillTree(LeaderSkillSO tree);
  GameInitDataSO& GameInit() { return gameInit_; }
  CardPoolConfigSO& CardPools() { return cardPools_; }
  // Forgets every asset (not the maps); the loader starts from here.
  void ClearAssets();

 private:
  GameInitDataSO gameInit_;
  CardPoolConfigSO cardPools_;
  std::deque<CardDataSO> cards_;
  std::deque<UnitDataSO> units_;
  std::deque<BuildingDataSO> buildings_;
  std::deque<TerritoryDataSO> territories_;
  std::deque<LeaderBaseDataSO> leaders_;
  std::deque<LeaderSkillSO> skillTrees_;
};

}  // namespace tx
