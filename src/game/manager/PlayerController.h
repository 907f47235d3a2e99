// The person at the device: whose view the screen shows and what the next click on the map
// means. The pointer handling builds on these fields.
#pragma once
#include "core/scene.h"
#include "game/match/Selection.h"

namespace tx {

class PlayerController : public MonoSingleton<PlayerController> {
 public:
  // Set at the start of every person's turn; a computer player's turn keeps the last person.
  int currentControlPlayerID = 0;
  OperationState operationState = OperationState::默认;
  float mouseDownTime = 0;
  float clickTimeThreshold = 0.2f;
};

}  // namespace tx
