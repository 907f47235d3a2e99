// A leader's skill tree and its nodes.
#pragma once
#include <string>
#include <vector>

#include "core/types.h"
#include "game/so/Effect.h"
#include "game/so/Enums.h"

namespace tx {

struct SkillNodeData {
  int nodeID = 0;
  std::string nodeName;
  std::string nodeDesc;
  V2Int nodePosition;  // place on the tree panel's grid
  int nodePoint = 0;   // price in money
  std::vector<int> unlockConditions;  // nodes that must all be unlocked first
  CountryStageType countryStageType = CountryStageType::发展;  // lowest stage to unlock it
  std::vector<EffectPtr> skillEffects;
};

struct LeaderSkillSO {
  std::string name;
  std::vector<SkillNodeData> skillNodes;
};

}  // namespace tx
