// The dispatchers that apply the effect lists of buildings, cards and skill nodes for a player,
// and the removal of a building's lasting effects.
#pragma once
#include <vector>

#include "game/so/Effect.h"

namespace tx {

class Building;
class Match;
struct BuildingDataSO;
struct CardDataSO;
struct SkillNodeData;

class EffectApplyAndRemoveMethod {
 public:
  // Applies the building type's effects; the aura clones are also recorded on the building.
  static void ApplyBuildingEffects(Match& match, int playerID, Building* buildingData,
                                   const BuildingDataSO* buildingDataSO);
  // Ends every aura the building contributed, for the player.
  static void RemoveBuildingEffects(Match& match, int playerID, Building* buildingData);
  static void ApplyCardEffects(Match& match, int playerID, const CardDataSO* cardData);
  static void ApplySkillTreeNodeEffects(Match& match, int playerID, const SkillNodeData* skillNode);
  // Applies one list: actions and once effects on the asset's instance, auras as clones kept in
  // the player's buffEffects (and in *buildingEffects when given).
  static void ApplyEffectList(Match& match, int playerID, const std::vector<EffectPtr>& effects,
                              std::vector<EffectPtr>* buildingEffects);
};

}  // namespace tx
