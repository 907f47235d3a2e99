/*
 * Read keeps only the unit's asset name; Apply resolves it at the moment of use, logs a name that
 * does not resolve, and otherwise leaves the choice of cell to SummonNearCapital.
 */
#include "game/effect/OnceEf在首都旁边空位召唤某个单位.h"

#include "core/log.h"
#include "game/effect/EffectSupMethods.h"
#include "game/so/UnitDataSO.h"

namespace tx {

void OnceEf在首都旁边空位召唤某个单位::Apply(Match& match, int playerID) {
  const UnitDataSO* u = unitDataSO.Get();
  if (!u) {
    Log::Error("效果OnceEf在首都旁边空位召唤某个单位找不到单位：" + unitDataSO.name);
    return;
  }
  EffectSupMethods::SummonNearCapital(match, playerID, u);
}

void OnceEf在首都旁边空位召唤某个单位::Read(EffectFieldReader& r) {
  r.Name("unitDataSO", unitDataSO.name);
}

}  // namespace tx
