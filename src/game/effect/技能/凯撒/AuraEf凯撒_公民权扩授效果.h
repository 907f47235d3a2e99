// Extension of citizenship: a sturdier capital that feeds and builds more.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"

namespace tx {

class AuraEf凯撒_公民权扩授效果 : public AuraOf<AuraEf凯撒_公民权扩授效果, "AuraEf凯撒_公民权扩授效果"> {
 public:
  void Apply(Match& match, int playerID) override;
  void Remove(Match& match, int playerID) override;
  void 公民权扩授(Match& match);

 private:
  int targetPlayerID = -1;
};

}  // namespace tx
