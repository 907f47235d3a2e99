// The authored part of a computer player (assets/data/ai.json): the four buildings it weighs
// when it builds, and the cards its resident pool starts with.
#pragma once
#include <string>
#include <vector>

#include "core/json.h"

namespace tx {

struct BuildingDataSO;
struct CardDataSO;
class DataManager;

struct AIPlayerData {
  std::vector<const BuildingDataSO*> AIBuildingDataSOs;
  std::vector<const CardDataSO*> permanentCards;

  // Resolves the names of the authored lists against the loaded buildings and cards. An unknown
  // name or a malformed list is reported in `errors` and left out; the rest is kept.
  static AIPlayerData FromJson(const Json& config, const DataManager& data, std::vector<std::string>* errors);
  // The lists of the loaded data (DataManager's copy of ai.json); problems are logged as errors.
  static AIPlayerData Loaded();
};

}  // namespace tx
