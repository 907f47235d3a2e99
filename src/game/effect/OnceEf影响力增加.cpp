/*
 * Passes the authored value and text unchanged to Match::Score for the player given to Apply.
 */
#include "game/effect/OnceEf影响力增加.h"

#include "game/match/Match.h"

namespace tx {

void OnceEf影响力增加::Apply(Match& match, int playerID) { match.Score(playerID, value, description); }

void OnceEf影响力增加::Read(EffectFieldReader& r) {
  r.Int("value", value);
  r.String("description", description);
}

}  // namespace tx
