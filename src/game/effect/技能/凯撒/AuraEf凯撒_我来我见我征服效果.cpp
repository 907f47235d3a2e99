/*
 * Pays the owner 50 money when they conquer a city whose cell is not yet in their conquered set.
 * Apply stores the owner's id and hooks the conquest event, and Remove unhooks it.
 */
#include "game/effect/技能/凯撒/AuraEf凯撒_我来我见我征服效果.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf凯撒_我来我见我征服效果::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnConquerCity(match, this, [this, &match](int pid, V3Int cell) { 我来我见我征服(match, pid, cell); });
}

void AuraEf凯撒_我来我见我征服效果::Remove(Match& match, int playerID) { EffectEvents::OffConquerCity(match, this); }

void AuraEf凯撒_我来我见我征服效果::我来我见我征服(Match& match, int playerID, V3Int cityPos) {
  if (playerID != targetPlayerID) return;
  // The set belongs to the conqueror's own board, so another player's earlier conquest of the city
  // does not block the payment.
  PlayerBoard* board = match.Player(playerID);
  // The city is recorded as conquered after this event: only its first conquest pays.
  if (!board || board->conqueredCityV3Ints.count(cityPos)) return;
  EffectSupMethods::ResourceChangeHandle(match, playerID, 50, DataType::金钱_国家);
  Log::Info("凯撒我来，我见，我征服！触发");
}

}  // namespace tx
