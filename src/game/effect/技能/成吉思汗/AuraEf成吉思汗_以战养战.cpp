/*
 * Pays the owner 5 money each time the unit-kill event names them. The event passes only a player
 * id, so the amount does not depend on the unit killed; Remove ends the payments.
 */
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_以战养战.h"

#include "game/effect/EffectEvents.h"
#include "game/effect/EffectSupMethods.h"

namespace tx {

void AuraEf成吉思汗_以战养战::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnUnitDestroyTargetUnit(match, this, [this, &match](int pid) { 以战养战(match, pid); });
}

void AuraEf成吉思汗_以战养战::Remove(Match& match, int playerID) { EffectEvents::OffUnitDestroyTargetUnit(match, this); }

void AuraEf成吉思汗_以战养战::以战养战(Match& match, int playerID) {
  if (playerID != targetPlayerID) return;
  EffectSupMethods::ResourceChangeHandle(match, targetPlayerID, 5, DataType::金钱_国家);
}

}  // namespace tx
