#include "game/effect/奇观/AuraEf寺庙.h"

#include "game/board/PlayerBoard.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf寺庙::Apply(Match& match, int playerID) {
  if (PlayerBoard* board = match.Player(playerID)) board->templeBuff = true;
}

void AuraEf寺庙::Remove(Match& match, int playerID) {
  // Losing one of two temples clears the flag: the flag does not count temples.
  if (PlayerBoard* board = match.Player(playerID)) board->templeBuff = false;
}

}  // namespace tx
