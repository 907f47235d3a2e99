#include "game/tool/EffectApplyAndRemoveMethod.h"

#include <algorithm>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/building/Building.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/CardDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/tool/EffectSupMethods.h"
#include "game/manager/EventManager.h"
#include "game/match/MatchEvents.h"

namespace tx {

void EffectApplyAndRemoveMethod::ApplyEffectList(int playerID, const std::vector<EffectPtr>& effects,
                                                 std::vector<EffectPtr>* buildingEffects) {
  // A list applied from inside an effect may change the asset's list; walk a copy.
  const std::vector<EffectPtr> list = effects;
  for (const EffectPtr& e : list) {
    if (!e) continue;
    if (e->effectType != EffectType::AuraEffect) {
      e->Apply(playerID);
      continue;
    }
    EffectPtr c = e->Clone();
    if (!c) {
      // Loading refuses such effects; one built in code is applied like a once effect.
      Log::Error(std::string("光环效果无法克隆：") + e->ClassName());
      continue;
    }
    PlayerBoard* board = EffectSupMethods::Board(playerID);
    if (!board) continue;
    // Listed before it applies, so that an effect counting its copies counts itself.
    board->buffEffects.push_back(c);
    if (buildingEffects) buildingEffects->push_back(c);
    c->Apply(playerID);
    EffectSupMethods::UpdateBuffView();
    if (MatchEvents* ev = EventManager::Announce()) ev->effectApplied.Raise({playerID, c.get()});
  }
}

void EffectApplyAndRemoveMethod::ApplyBuildingEffects(int playerID, Building* buildingData,
                                                      const BuildingDataSO* buildingDataSO) {
  if (!buildingDataSO) return;
  ApplyEffectList(playerID, buildingDataSO->buildingEffect,
                  buildingData ? &buildingData->buildingEffects : nullptr);
}

void EffectApplyAndRemoveMethod::RemoveBuildingEffects(int playerID, Building* buildingData) {
  if (!buildingData) return;
  PlayerBoard* board = EffectSupMethods::Board(playerID);
  const std::vector<EffectPtr> clones = std::move(buildingData->buildingEffects);
  buildingData->buildingEffects.clear();
  for (const EffectPtr& c : clones) {
    if (!c || !board) continue;
    auto it = std::find(board->buffEffects.begin(), board->buffEffects.end(), c);
    // An aura that already ran out was given back when it expired; giving it back again would
    // undo its change twice.
    if (it == board->buffEffects.end()) continue;
    // Removed while still listed, so that an effect counting its copies counts itself.
    c->Remove(playerID);
    it = std::find(board->buffEffects.begin(), board->buffEffects.end(), c);
    if (it != board->buffEffects.end()) board->buffEffects.erase(it);
    if (MatchEvents* ev = EventManager::Announce()) ev->effectExpired.Raise({playerID, c->effectName});
  }
}

void EffectApplyAndRemoveMethod::ApplyCardEffects(int playerID, const CardDataSO* cardData) {
  if (cardData) ApplyEffectList(playerID, cardData->cardEffects, nullptr);
}

void EffectApplyAndRemoveMethod::ApplySkillTreeNodeEffects(int playerID,
                                                           const SkillNodeData* skillNode) {
  if (skillNode) ApplyEffectList(playerID, skillNode->skillEffects, nullptr);
}

}  // namespace tx
