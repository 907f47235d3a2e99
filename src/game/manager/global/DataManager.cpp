/*
 * Keeps the game's assets as records in private deques and publishes pointers to them in public
 * lists, which the finders scan from the front, so the first match wins. The Add methods fill both
 * sides together and ClearAssets empties both together. Maps live apart as values in mapDatas:
 * Awake triggers LoadAllMaps, which rebuilds that list from the shipped texts and then appends the
 * player's own maps.
 */
#include "game/manager/global/DataManager.h"

#include <map>

#include "core/files.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/manager/global/UserMaps.h"

namespace tx {

void DataManager::Awake() {
  MonoSingletonPersistent<DataManager>::Awake();
  // The base Awake can leave this object destroyed; stopping here keeps such an object from
  // loading the maps.
  if (IsDestroyed()) return;
  Clock().targetFrameRate = 120;
  LoadAllMaps();
}

// key is a pointer to the member that holds the name, so one scan serves several record types.
// Null entries are skipped, and the comparison is exact, including case.
template <class T, class Name>
static const T* FindByName(const std::vector<const T*>& list, const std::string& name, Name key) {
  for (const T* a : list)
    if (a && a->*key == name) return a;
  return nullptr;
}

const CardDataSO* DataManager::FindCardByName(const std::string& cardName) const {
  return FindByName(cardDataSOs, cardName, &CardDataSO::cardName);
}
const UnitDataSO* DataManager::FindUnitByName(const std::string& unitName) const {
  return FindByName(unitDataSOs, unitName, &UnitDataSO::unitName);
}
const BuildingDataSO* DataManager::FindBuildingByName(const std::string& buildingName) const {
  return FindByName(buildingDataSOs, buildingName, &BuildingDataSO::buildingName);
}
const LeaderSkillSO* DataManager::FindSkillTreeByName(const std::string& name) const {
  return FindByName(leaderSkillSOs, name, &LeaderSkillSO::name);
}

const LeaderBaseDataSO* DataManager::FindLeaderByID(int leaderID) const {
  for (const auto* l : leaderBaseDataSOs)
    if (l && l->leaderID == leaderID) return l;
  return nullptr;
}

// The result points into mapDatas itself, so reloading or appending maps can leave it dangling;
// copy the map to keep it.
const MapData* DataManager::FindMapById(int mapId) const {
  for (const auto& m : mapDatas)
    if (m.mapId == mapId) return &m;
  return nullptr;
}

void DataManager::LoadAllMaps() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (auto& r : Resources::LoadAllText("MapsJson")) texts.emplace_back(r.name, std::move(r.text));
  // This call clears mapDatas and mapLoadProblems, so the player's maps must be appended after it
  // or they would be lost.
  LoadMapsFromTexts(texts);
  // Then the maps the player made in the map editor.
  UserMaps::AppendTo(mapDatas, UserMaps::Folder(), &mapLoadProblems);
}

void DataManager::LoadMapsFromTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
  mapDatas.clear();
  mapLoadProblems.clear();
  if (texts.empty()) {
    Log::Info("未找到地图文件，请检查 Resources/MapsJson 文件夹");
    Log::Info("已加载地图：0");
    return;
  }
  // Filled only by files that parsed, so a broken file does not reserve an id. It covers just the
  // texts of this call.
  std::map<int, std::string> fileOfMapId;
  for (const auto& [name, text] : texts) {
    std::string why;
    int duplicates = 0;
    auto map = MapData::FromText(text, &why, &duplicates);
    if (!map) {
      Log::Warning("地图文件 " + name + " 解析失败");
      // Why, with the parser's line and column: the one who wrote the file can mend it.
      Log::Warning("地图文件 " + name + "：" + why);
      mapLoadProblems.push_back(name + "：" + why);
      continue;
    }
    // A map is chosen by its id: of two files with one id the first loaded stays.
    if (auto [first, fresh] = fileOfMapId.emplace(map->mapId, name); !fresh) {
      // If files a and b both carry mapId 3, the emplace for b fails and first still names a; b is
      // reported and skipped.
      const std::string problem = "地图文件 " + name + " 与 " + first->second + " 的 mapId 都是 " +
                                  std::to_string(map->mapId) + "，保留先加载的 " + first->second;
      Log::Warning(problem);
      mapLoadProblems.push_back(problem);
      continue;
    }
    // A repeated cell keeps its first tile.
    if (duplicates > 0)
      Log::Warning("地图文件 " + name + " 有 " + std::to_string(duplicates) +
                   " 个重复格子，只保留每格第一次出现的地块");
    // A map with repeated cells still gets here: it is usable, so it has a log warning but no
    // entry in mapLoadProblems.
    mapDatas.push_back(std::move(*map));
  }
  Log::Info("已加载地图：" + std::to_string(mapDatas.size()));
}

// A deque's push_back never moves existing elements, so the pointers already published stay valid;
// a vector would break them when it grows. The other Add methods rely on the same rule.
CardDataSO& DataManager::AddCard(CardDataSO card) {
  cards_.push_back(std::move(card));
  cardDataSOs.push_back(&cards_.back());
  return cards_.back();
}
UnitDataSO& DataManager::AddUnit(UnitDataSO unit) {
  units_.push_back(std::move(unit));
  unitDataSOs.push_back(&units_.back());
  return units_.back();
}
BuildingDataSO& DataManager::AddBuilding(BuildingDataSO building) {
  buildings_.push_back(std::move(building));
  buildingDataSOs.push_back(&buildings_.back());
  return buildings_.back();
}
TerritoryDataSO& DataManager::AddTerritory(TerritoryDataSO territory) {
  territories_.push_back(std::move(territory));
  territoryDataSOs.push_back(&territories_.back());
  return territories_.back();
}
LeaderBaseDataSO& DataManager::AddLeader(LeaderBaseDataSO leader) {
  leaders_.push_back(std::move(leader));
  leaderBaseDataSOs.push_back(&leaders_.back());
  return leaders_.back();
}
LeaderSkillSO& DataManager::AddSkillTree(LeaderSkillSO tree) {
  skillTrees_.push_back(std::move(tree));
  leaderSkillSOs.push_back(&skillTrees_.back());
  return skillTrees_.back();
}

// Pointers to records obtained before this call are dangling after it, so holders must look their
// assets up again.
void DataManager::ClearAssets() {
  cardDataSOs.clear();
  leaderBaseDataSOs.clear();
  territoryDataSOs.clear();
  unitDataSOs.clear();
  buildingDataSOs.clear();
  leaderSkillSOs.clear();
  cards_.clear();
  units_.clear();
  buildings_.clear();
  territories_.clear();
  leaders_.clear();
  skillTrees_.clear();
  // These two are reset in place, so gameInitDataSO and cardPoolConfigSO keep pointing at live
  // objects.
  gameInit_ = {};
  cardPools_ = {};
  aiConfig = Json::object();
}

}  // namespace tx
