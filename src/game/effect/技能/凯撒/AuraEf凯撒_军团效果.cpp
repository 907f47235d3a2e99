/*
 * Gives the 军团 badge at tier 铜 to a unit the owner places. Apply stores the owner's id and hooks
 * the place-unit event, whose player and cell reach the handler; Remove unhooks it.
 */
#include "game/effect/技能/凯撒/AuraEf凯撒_军团效果.h"

#include "core/log.h"
#include "game/board/TerritoryData.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectSupMethods.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf凯撒_军团效果::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnPlaceUnit(match, this, [this, &match](int pid, V3Int cell) { 军团(match, pid, cell); });
}

void AuraEf凯撒_军团效果::Remove(Match& match, int playerID) { EffectEvents::OffPlaceUnit(match, this); }

void AuraEf凯撒_军团效果::军团(Match& match, int playerID, V3Int pos) {
  if (playerID != targetPlayerID) return;
  TerritoryData* t = match.Territory(pos);
  // The event brings only a cell, so the unit is looked up there, and an empty cell ends the
  // handler.
  if (!t || !t->unit) return;
  // A bronze duplicate leaves a badge the unit already has at its tier.
  EffectSupMethods::AddUnitBadge(t->unit, EquippedBadge("军团", BadgeTier::铜));
  Log::Info("凯撒军团效果触发");
}

}  // namespace tx
