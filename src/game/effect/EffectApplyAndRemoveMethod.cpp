#include "game/effect/EffectApplyAndRemoveMethod.h"

#include <algorithm>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/building/Building.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/CardDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/match/Match.h"

namespace tx {

void EffectApplyAndRemoveMethod::ApplyEffectList(Match& match, int playerID, const std::vector<EffectPtr>& effects,
                                                 std::vector<EffectPtr>* buildingEffects) {
  // A list applied from inside an effect may change the asset's list; walk a copy.
  const std::vector<EffectPtr> list = effects;
  for (const EffectPtr& e : list) {
    if (!e) continue;
    if (e->effectType != EffectType::AuraEffect) {
      e->Apply(match, playerID);
      continue;
    }
    EffectPtr c = e->Clone();
    if (!c) {
      // Loading refuses such effects; one built in code is applied like a once effect.
      Log::Error(std::string("光环效果无法克隆：") + e->ClassName());
      continue;
    }
    PlayerBoard* board = match.Player(playerID);
    if (!board) continue;
    // Listed before it applies, so that an effect counting its copies counts itself.
    board->buffEffects.push_back(c);
    if (buildingEffects) buildingEffects->push_back(c);
    c->Apply(match, playerID);
    match.Events().effectApplied.Raise({playerID, c.get()});
  }
}

void EffectApplyAndRemoveMethod::ApplyBuildingEffects(Match& match, int playerID, Building* buildingData,
                                                      const BuildingDataSO* buildingDataSO) {
  if (!buildingDataSO) return;
  ApplyEffectList(match, playerID, buildingDataSO->buildingEffect,
                  buildingData ? &buildingData->buildingEffects : nullptr);
}

void EffectApplyAndRemoveMethod::RemoveBuildingEffects(Match& match, int playerID, Building* buildingData) {
  if (!buildingData) return;
  PlayerBoard* board = match.Player(playerID);
  const std::vector<EffectPtr> clones = std::move(buildingData->buildingEffects);
  buildingData->buildingEffects.clear();
  for (const EffectPtr& c : clones) {
    if (!c || !board) continue;
    auto it = std::find(board->buffEffects.begin(), board->buffEffects.end(), c);
    // An aura that already ran out was given back when it expired; giving it back again would
    // undo its change twice.
    if (it == board->buffEffects.end()) continue;
    // Removed while still listed, so that an effect counting its copies counts itself.
    c->Remove(match, playerID);
    it = std::find(board->buffEffects.begin(), board->buffEffects.end(), c);
    if (it != board->buffEffects.end()) board->buffEffects.erase(it);
    match.Events().effectExpired.Raise({playerID, c->effectName});
  }
}

void EffectApplyAndRemoveMethod::ApplyCardEffects(Match& match, int playerID, const CardDataSO* cardData) {
  if (cardData) ApplyEffectList(match, playerID, cardData->cardEffects, nullptr);
}

void EffectApplyAndRemoveMethod::ApplySkillTreeNodeEffects(Match& match, int playerID,
                                                           const SkillNodeData* skillNode) {
  if (skillNode) ApplyEffectList(match, playerID, skillNode->skillEffects, nullptr);
}

}  // namespace tx
