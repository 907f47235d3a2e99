// The initial numbers of a match.
#pragma once

namespace tx {

struct GameInitDataSO {
  int initMoneyNum = 0;  // every player's money when the match begins
};

}  // namespace tx
