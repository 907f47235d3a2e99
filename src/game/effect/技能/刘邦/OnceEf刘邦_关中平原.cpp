/*
 * Adds 2 people to each city the player holds at the moment of Apply, walking a copy of the list;
 * nothing is hooked, so later cities gain nothing.
 */
#include "game/effect/技能/刘邦/OnceEf刘邦_关中平原.h"

#include <vector>

#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

void OnceEf刘邦_关中平原::Apply(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board) return;
  for (City* city : std::vector<City*>(board->cities))
    if (city) EffectSupMethods::ResourceChangeHandle(match, city->playerID, 2, DataType::人口_城市, city);
}

}  // namespace tx
