// The three shared card pools of the tiers 铜, 银 and 金 (one entry per copy of a card).
#pragma once
#include <vector>

#include "game/so/CardDataSO.h"

namespace tx {

struct CardPoolConfig {
  std::vector<const CardDataSO*> cardPoolDatas0;
  std::vector<const CardDataSO*> cardPoolDatas1;
  std::vector<const CardDataSO*> cardPoolDatas2;
};

struct CardPoolConfigSO {
  CardPoolConfig cardPoolConfig;
};

}  // namespace tx
