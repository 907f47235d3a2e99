// A building standing on a territory: its kind and the lasting effects it keeps alive.
#pragma once
#include <vector>

#include "game/so/Effect.h"
#include "game/so/BuildingDataSO.h"

namespace tx {

class Building {
 public:
  const BuildingDataSO* buildingDataSO = nullptr;
  // Aura clones this building keeps up for its owner (filled and emptied by the effect
  // dispatch).
  std::vector<EffectPtr> buildingEffects;

  void Init(const BuildingDataSO* so) { buildingDataSO = so; }
  // The form the building action uses; only the kind is recorded.
  void Init(int playerID, const BuildingDataSO* so, bool isPreview) { Init(so); }
};

}  // namespace tx
