// Subscriptions of lasting effects to the game's effect events. Each subscriber is keyed by its
// owner (the aura clone), so that Remove ends exactly the subscription its Apply made.
#pragma once
#include <functional>

#include "core/types.h"

namespace tx::EffectEvents {

void OnActionStart(const void* owner, std::function<void()> handler);
void OffActionStart(const void* owner);
void OnActionPlayerChanged(const void* owner, std::function<void(int)> handler);
void OffActionPlayerChanged(const void* owner);
void OnOccupyTerritory(const void* owner, std::function<void(int, V3Int)> handler);
void OffOccupyTerritory(const void* owner);
void OnPlaceUnit(const void* owner, std::function<void(int, V3Int)> handler);
void OffPlaceUnit(const void* owner);
void OnConquerCity(const void* owner, std::function<void(int, V3Int)> handler);
void OffConquerCity(const void* owner);
void OnUnitDestroyTerritory(const void* owner, std::function<void(int, V3Int)> handler);
void OffUnitDestroyTerritory(const void* owner);
void OnUnitDestroyTargetUnit(const void* owner, std::function<void(int)> handler);
void OffUnitDestroyTargetUnit(const void* owner);

}  // namespace tx::EffectEvents
