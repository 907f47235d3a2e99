/*
 * Resets the match settings, leaving card pools and mode untouched.
 */
#include "game/manager/global/GameManager.h"

namespace tx {

void GameManager::ResetGameManager() {
  playerConfigs.clear();
  victoryInfluence = kDefaultVictoryInfluence;
}

}  // namespace tx
