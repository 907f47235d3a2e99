/*
 * Thin pairs of functions that put a lasting effect's handler on one event of Match::Hub() and
 * take it off again. Nothing is stored here: the event is given the handler together with the
 * owner pointer and the shared key kHandler, which identify it later. An effect such as AuraEf斗兽场
 * subscribes in Apply with itself as owner. It must call the matching Off function with the same
 * pointer before it, or anything its handler captured, goes away.
 */
#include "game/effect/EffectEvents.h"

#include "game/manager/EventManager.h"
#include "game/match/Match.h"

namespace tx::EffectEvents {

namespace {
// Every lasting effect keeps at most one subscription per event under its own key.
constexpr const char* kHandler = "effect";
}  // namespace

// The handler is taken by value and moved on, so a lambda passed in is not copied again here.
void OnActionStart(Match& match, const void* owner, std::function<void()> handler) {
  match.Hub().actionStartEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
// The owner serves only as an identity, hence const void*; nothing here dereferences it.
void OffActionStart(Match& match, const void* owner) {
  match.Hub().actionStartEffectEvent.RemoveListener(owner, kHandler);
}
void OnActionPlayerChanged(Match& match, const void* owner, std::function<void(int)> handler) {
  match.Hub().actionPlayerChangedEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffActionPlayerChanged(Match& match, const void* owner) {
  match.Hub().actionPlayerChangedEvent.RemoveListener(owner, kHandler);
}
void OnOccupyTerritory(Match& match, const void* owner, std::function<void(int, V3Int)> handler) {
  match.Hub().occupyTerritoryEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffOccupyTerritory(Match& match, const void* owner) {
  match.Hub().occupyTerritoryEffectEvent.RemoveListener(owner, kHandler);
}
// No filtering by player happens here: a handler meant for one player must compare the int itself,
// as AuraEf斗兽场 does.
void OnPlaceUnit(Match& match, const void* owner, std::function<void(int, V3Int)> handler) {
  match.Hub().placeUnitEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffPlaceUnit(Match& match, const void* owner) {
  match.Hub().placeUnitEffectEvent.RemoveListener(owner, kHandler);
}
void OnConquerCity(Match& match, const void* owner, std::function<void(int, V3Int)> handler) {
  match.Hub().conquerCityEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffConquerCity(Match& match, const void* owner) {
  match.Hub().conquerCityEffectEvent.RemoveListener(owner, kHandler);
}
void OnUnitDestroyTerritory(Match& match, const void* owner, std::function<void(int, V3Int)> handler) {
  match.Hub().unitDestroyTerritoryEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffUnitDestroyTerritory(Match& match, const void* owner) {
  match.Hub().unitDestroyTerritoryEffectEvent.RemoveListener(owner, kHandler);
}
void OnUnitDestroyTargetUnit(Match& match, const void* owner, std::function<void(int)> handler) {
  match.Hub().unitDestroyTargetUnitEffectEvent.AddListener(owner, kHandler, std::move(handler));
}
void OffUnitDestroyTargetUnit(Match& match, const void* owner) {
  match.Hub().unitDestroyTargetUnitEffectEvent.RemoveListener(owner, kHandler);
}

}  // namespace tx::EffectEvents
