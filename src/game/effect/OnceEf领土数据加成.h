// Raises one production value of the aimed territory.
#pragma once
#include <string>
#include "game/effect/EffectBase.h"
#include "game/so/Enums.h"

namespace tx {

class OnceEf领土数据加成 : public EffectOf<OnceEf领土数据加成, "OnceEf领土数据加成"> {
 public:
  void Apply(Match& match, int playerID) override;
  // Reads the authored fields.
  void Read(EffectFieldReader& r);

  TerritoryDataType territoryDataType = TerritoryDataType::食物;
  int value = 0;
};

}  // namespace tx
