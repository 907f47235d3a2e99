// Changes one resource of the player or of the city on the aimed cell.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/so/Enums.h"

namespace tx {

class OnceEf资源加成 : public EffectOf<OnceEf资源加成, "OnceEf资源加成"> {
 public:
  void Apply(Match& match, int playerID) override;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  int increaseNum = 0;
  DataType type = DataType::金钱_国家;
  bool isCity = false;
};

}  // namespace tx
