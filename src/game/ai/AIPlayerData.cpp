// Reading the computer player's authored lists.
#include "game/ai/AIPlayerData.h"

#include "core/log.h"
#include "game/manager/global/DataManager.h"

namespace tx {

// Turns the config's two name lists into pointers to loaded buildings and cards, in list order
// with repeats kept. A bad entry costs a message and its own place, not the rest of the list.
// Loaded runs this over the DataManager's config and logs what was collected.
AIPlayerData AIPlayerData::FromJson(const Json& config, const DataManager& data, std::vector<std::string>* errors) {
  AIPlayerData out;
  auto fail = [&](const std::string& why) {
    // With a null `errors` the problems are dropped silently.
    if (errors) errors->push_back("ai.json: " + why);
  };
  if (!config.is_object()) {
    fail("不是一个对象");
    return out;
  }
  // A missing or malformed list comes back empty, so the loops below simply add nothing.
  auto readNames = [&](const char* key) {
    std::vector<std::string> names;
    if (!config.contains(key)) {
      fail(std::string("缺少列表 ") + key);
      return names;
    }
    const Json& list = config[key];
    if (!list.is_array()) {
      fail(std::string(key) + " 不是名称列表");
      return names;
    }
    for (const Json& entry : list) {
      if (entry.is_string())
        names.push_back(entry.get<std::string>());
      else
        fail(std::string(key) + " 中有一项不是名称");
    }
    return names;
  };
  for (const std::string& name : readNames("AIBuildingDataSOs")) {
    if (const BuildingDataSO* b = data.FindBuildingByName(name))
      out.AIBuildingDataSOs.push_back(b);
    else
      fail("AIBuildingDataSOs 中的建筑 " + name + " 不存在");
  }
  // Counts resolved buildings, not names: four names with one unknown leave 3, giving this message
  // besides the one for the name. A missing key was already reported by readNames.
  if (out.AIBuildingDataSOs.size() < 4 && config.contains("AIBuildingDataSOs"))
    fail("AIBuildingDataSOs 需要四个建筑（食物、金钱、生产力、生产力）");
  for (const std::string& name : readNames("permanentCards")) {
    if (const CardDataSO* c = data.FindCardByName(name))
      out.permanentCards.push_back(c);
    else
      fail("permanentCards 中的卡牌 " + name + " 不存在");
  }
  return out;
}

AIPlayerData AIPlayerData::Loaded() {
  // The DataManager must exist by now, as it is dereferenced unchecked.
  DataManager* data = DataManager::Instance();
  std::vector<std::string> errors;
  AIPlayerData out = FromJson(data->aiConfig, *data, &errors);
  for (const std::string& e : errors) Log::Error(e);
  return out;
}

}  // namespace tx
