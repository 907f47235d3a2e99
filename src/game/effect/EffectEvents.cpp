#include "game/effect/EffectEvents.h"

#include "game/manager/EventManager.h"

namespace tx::EffectEvents {

namespace {
// Every lasting effect keeps at most one subscription per event under its own key.
constexpr const char* kHandler = "effect";
}  // namespace

void OnActionStart(const void* owner, std::function<void()> handler) {
  EventManager::actionStartEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffActionStart(const void* owner) {
  EventManager::actionStartEffectEvent.RemoveListener(owner, kHandler);
}
void OnActionPlayerChanged(const void* owner, std::function<void(int)> handler) {
  EventManager::actionPlayerChangedEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffActionPlayerChanged(const void* owner) {
  EventManager::actionPlayerChangedEvent.RemoveListener(owner, kHandler);
}
void OnOccupyTerritory(const void* owner, std::function<void(int, V3Int)> handler) {
  EventManager::occupyTerritoryEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffOccupyTerritory(const void* owner) {
  EventManager::occupyTerritoryEffectEvent.RemoveListener(owner, kHandler);
}
void OnPlaceUnit(const void* owner, std::function<void(int, V3Int)> handler) {
  EventManager::placeUnitEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffPlaceUnit(const void* owner) {
  EventManager::placeUnitEffectEvent.RemoveListener(owner, kHandler);
}
void OnConquerCity(const void* owner, std::function<void(int, V3Int)> handler) {
  EventManager::conquerCityEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffConquerCity(const void* owner) {
  EventManager::conquerCityEffectEvent.RemoveListener(owner, kHandler);
}
void OnUnitDestroyTerritory(const void* owner, std::function<void(int, V3Int)> handler) {
  EventManager::unitDestroyTerritoryEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffUnitDestroyTerritory(const void* owner) {
  EventManager::unitDestroyTerritoryEffectEvent.RemoveListener(owner, kHandler);
}
void OnUnitDestroyTargetUnit(const void* owner, std::function<void(int)> handler) {
  EventManager::unitDestroyTargetUnitEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffUnitDestroyTargetUnit(const void* owner) {
  EventManager::unitDestroyTargetUnitEffectEvent.RemoveListener(owner, kHandler);
}

}  // namespace tx::EffectEvents
