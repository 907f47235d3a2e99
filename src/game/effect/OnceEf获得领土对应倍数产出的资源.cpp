/*
 * Pays out the target territory's food, production and money times multiply, for example food 2
 * with multiply 3 gives 6.
 */
#include "game/effect/OnceEf获得领土对应倍数产出的资源.h"

#include "core/numbers.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

void OnceEf获得领土对应倍数产出的资源::Apply(Match& match, int playerID) {
  const V3Int target = match.ActionTarget();
  TerritoryData* t = match.Territory(target);
  // Without a city nothing is paid, not even the money. Food and production go to this city, the
  // money to playerID.
  if (!t || !t->belongCity) return;
  City* city = t->belongCity;
  city->FoodChange(SaturatingMul(multiply, t->food));
  city->ProductionChange(SaturatingMul(t->production, multiply));
  EffectSupMethods::ResourceChangeHandle(match, playerID, SaturatingMul(t->money, multiply), DataType::金钱_国家);
}

void OnceEf获得领土对应倍数产出的资源::Read(EffectFieldReader& r) {
  r.Int("multiply", multiply);
}

}  // namespace tx
