// Raises one production value of the aimed territory.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/so/Enums.h"

namespace tx {

class OnceEf领土数据加成 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf领土数据加成"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  TerritoryDataType territoryDataType = TerritoryDataType::食物;
  int value = 0;
};

}  // namespace tx
