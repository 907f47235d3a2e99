/*
 * Adds 1 food to each 草原 cell of the player's cities on Apply and switches on the board's CSTBuff,
 * which Remove switches off again.
 */
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_长生天.h"

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf成吉思汗_长生天::Apply(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board) return;
  for (City* city : board->cities) {
    if (!city) continue;
    // This is a single pass: cells that join a city later get no extra food.
    for (TerritoryData* t : city->territorys)
      if (t && t->territoryDataSO && t->territoryDataSO->territoryType == TerritoryType::草原)
        t->food += 1;
  }
  board->CSTBuff = true;
}

void AuraEf成吉思汗_长生天::Remove(Match& match, int playerID) {
  // The grassland keeps its food; only the free movement ends.
  if (PlayerBoard* board = match.Player(playerID)) board->CSTBuff = false;
}

}  // namespace tx
