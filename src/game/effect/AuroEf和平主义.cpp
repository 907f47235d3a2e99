/*
 * Listens for changes of the acting player and, when the new one is the owner and has no units,
 * adds half of each city's food and production rates and half the money rate. Remove ends the
 * subscription, whose callback holds this object and the match.
 */
#include "game/effect/AuroEf和平主义.h"

#include "core/numbers.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectSupMethods.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

void AuroEf和平主义::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnActionPlayerChanged(match, this, [this, &match](int pid) { 和平主义(match, pid); });
}

void AuroEf和平主义::Remove(Match& match, int playerID) { EffectEvents::OffActionPlayerChanged(match, this); }

void AuroEf和平主义::和平主义(Match& match, int playerID) {
  if (playerID != targetPlayerID) return;
  PlayerBoard* board = match.Player(playerID);
  if (!board || !board->units.empty()) return;
  // Half a turn's growth once more; integer halves, truncated toward zero.
  for (City* city : board->cities) {
    if (!city) continue;
    // A net of 5 adds 2, and a net of -5 takes 2 away, so a shortage is repeated too.
    city->FoodChange(city->foodNet() / 2);
    city->productionNum = SaturatingAdd(city->productionNum, city->productionSpeed() / 2);
  }
  board->moneyNum = SaturatingAdd(board->moneyNum, board->moneySpeed() / 2);
  EffectSupMethods::UpdateResourceText(match, playerID);
}

}  // namespace tx
