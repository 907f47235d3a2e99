/*
 * Applies value to the resource chosen by type and passes the negated value on Remove, so both
 * fields must stay unchanged in between.
 */
#include "game/effect/AuraEf资源加成.h"

#include "game/effect/EffectSupMethods.h"

namespace tx {

void AuraEf资源加成::Apply(Match& match, int playerID) {
  EffectSupMethods::ResourceChangeHandle(match, playerID, value, type);
}

void AuraEf资源加成::Remove(Match& match, int playerID) {
  EffectSupMethods::ResourceChangeHandle(match, playerID, -value, type);
}

void AuraEf资源加成::Read(EffectFieldReader& r) {
  r.Int("value", value);
  int t = 0;
  r.Enum("type", {"金钱_国家", "人口_城市", "生产力_城市", "稳定度_城市", "金钱增速_国家", "食物_城市", "稳定度上限_城市"}, t);
  // The number is cast unchecked, so the name list must stay in step with DataType.
  type = DataType(t);
}

}  // namespace tx
