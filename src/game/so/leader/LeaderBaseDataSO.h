// A leader: name, pictures, country, the city kinds its player founds in order, skill tree,
// store price and the aggressiveness of a computer player using it.
#pragma once
#include <string>
#include <vector>

#include "game/so/CityDataSO.h"
#include "game/so/Enums.h"
#include "game/so/leader/LeaderSkillSO.h"

namespace tx {

struct LeaderBaseDataSO {
  int leaderID = 0;
  std::string leaderName;
  std::string leader_Art;
  std::string leader_Face;
  const LeaderSkillSO* leaderSkillSO = nullptr;
  CountryType countryType = CountryType::大汉帝国;
  // The n-th city the player founds (counting from 0 over the whole match) is entry n.
  std::vector<CityDataSO> cityDataSOs;
  int shopUnlockCost = 0;
  int bellicosity = 0;
};

}  // namespace tx
