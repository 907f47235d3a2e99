// Subscriptions of lasting effects to the match's effect events. Each subscriber is keyed by its
// owner (the aura clone), so that Remove ends exactly the subscription its Apply made.
#pragma once
#include <functional>

#include "core/types.h"

namespace tx {
class Match;
}  // namespace tx

namespace tx::EffectEvents {

void OnActionStart(Match& match, const void* owner, std::function<void()> handler);
void OffActionStart(Match& match, const void* owner);
void OnActionPlayerChanged(Match& match, const void* owner, std::function<void(int)> handler);
void OffActionPlayerChanged(Match& match, const void* owner);
void OnOccupyTerritory(Match& match, const void* owner, std::function<void(int, V3Int)> handler);
void OffOccupyTerritory(Match& match, const void* owner);
void OnPlaceUnit(Match& match, const void* owner, std::function<void(int, V3Int)> handler);
void OffPlaceUnit(Match& match, const void* owner);
void OnConquerCity(Match& match, const void* owner, std::function<void(int, V3Int)> handler);
void OffConquerCity(Match& match, const void* owner);
void OnUnitDestroyTerritory(Match& match, const void* owner, std::function<void(int, V3Int)> handler);
void OffUnitDestroyTerritory(Match& match, const void* owner);
void OnUnitDestroyTargetUnit(Match& match, const void* owner, std::function<void(int)> handler);
void OffUnitDestroyTargetUnit(Match& match, const void* owner);

}  // namespace tx::EffectEvents
