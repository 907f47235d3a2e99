/*
 * Listens for unit placements while the aura is active and adds the authored attributes to each
 * unit its owner places. Units placed before Apply get nothing, and Remove only ends the
 * listening.
 */
#include "game/effect/奇观/AuraEf斗兽场.h"

#include "game/board/TerritoryData.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectSupMethods.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf斗兽场::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  // The handler holds this and match by address, so Remove must run before either is destroyed.
  EffectEvents::OnPlaceUnit(match, this, [this, &match](int pid, V3Int cell) { 召唤单位时添加斗兽场效果(match, pid, cell); });
}

void AuraEf斗兽场::Remove(Match& match, int playerID) { EffectEvents::OffPlaceUnit(match, this); }

void AuraEf斗兽场::召唤单位时添加斗兽场效果(Match& match, int playerID, V3Int targetVector3Int) {
  // Placements by other players arrive here too.
  if (playerID != targetPlayerID) return;
  TerritoryData* t = match.Territory(targetVector3Int);
  if (!t || !t->unit) return;
  EffectSupMethods::UnitAttrAdditionHandle(match, t->unit, unitAttr);
}

void AuraEf斗兽场::Read(EffectFieldReader& r) {
  int a[5] = {0, 0, 0, 0, 0};
  r.Attr("unitAttr", a);
  unitAttr = UnitAttr(a[0], a[1], a[2], a[3], a[4]);
}

}  // namespace tx
