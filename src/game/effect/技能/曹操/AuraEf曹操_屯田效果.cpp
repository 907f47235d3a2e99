/*
 * Feeds the owner's cities at an action start in their turn, 3 food for each of the owner's units
 * standing on a city's cells. Apply hooks the event and Remove unhooks it.
 */
#include "game/effect/技能/曹操/AuraEf曹操_屯田效果.h"

#include <string>
#include <vector>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/effect/EffectEvents.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf曹操_屯田效果::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  EffectEvents::OnActionStart(match, this, [this, &match] { 屯田(match); });
}

void AuraEf曹操_屯田效果::Remove(Match& match, int playerID) { EffectEvents::OffActionStart(match, this); }

void AuraEf曹操_屯田效果::屯田(Match& match) {
  if (match.CurrentTurnPlayerID() != targetPlayerID) return;
  PlayerBoard* board = match.Player(targetPlayerID);
  if (!board) return;
  // The loop runs over a copy, so a change to the board's list during it cannot invalidate the
  // iteration.
  for (City* city : std::vector<City*>(board->cities)) {
    if (!city) continue;
    int a = 0;
    for (TerritoryData* t : city->territorys)
      if (t && t->unit && t->unit->playerID == targetPlayerID) ++a;
    // Two own units give 3 * 2 = 6; with none, the call still runs with 0 and the log line is
    // still written.
    city->FoodChange(3 * a);
    const std::string name = city->cityDataSO ? city->cityDataSO->cityName : std::string();
    Log::Info("曹操触发[屯田]效果," + name + "获得粮食：" + std::to_string(a) + "*3");
  }
}

}  // namespace tx
