#include "game/effect/OnceEf资源加成.h"

#include "game/board/city/City.h"
#include "game/effect/EffectSupMethods.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"

namespace tx {

void OnceEf资源加成::Apply(Match& match, int playerID) {
  City* city = nullptr;
  if (isCity) {
    city = match.Map().GetCityV3Int(match.ActionTarget());
    if (!city) return;
    // The resource goes to whoever owns the city the card was aimed at.
    playerID = city->playerID;
  }
  EffectSupMethods::ResourceChangeHandle(match, playerID, increaseNum, type, city);
}

void OnceEf资源加成::Read(EffectFieldReader& r) {
  r.Int("increaseNum", increaseNum);
  int t = 0;
  r.Enum("type", {"金钱_国家", "人口_城市", "生产力_城市", "稳定度_城市", "金钱增速_国家", "食物_城市", "稳定度上限_城市"}, t);
  type = DataType(t);
  r.Bool("isCity", isCity);
}

}  // namespace tx
