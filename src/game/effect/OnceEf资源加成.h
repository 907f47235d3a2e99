// Changes one resource of the player or of the city on the aimed cell.
#pragma once
#include <string>
#include "game/effect/Effect.h"
#include "game/effect/EffectFieldReader.h"
#include "game/so/Enums.h"

namespace tx {

class OnceEf资源加成 : public Effect {
 public:
  void Apply(int playerID) override;
  const char* ClassName() const override { return "OnceEf资源加成"; }
  // Builds the effect from its authored JSON fields.
  static EffectPtr Make(const Json& fields, std::string* error);

  int increaseNum = 0;
  DataType type = DataType::金钱_国家;
  bool isCity = false;
};

}  // namespace tx
