// The person at the device: whose view the screen shows and what the next click on the map
// means. The pointer handling builds on these fields.
#pragma once
#include "core/scene.h"

namespace tx {

enum class OperationState { 默认 = 0, 初步选择 = 1, 城市细览 = 2, 单位操作 = 3 };

class PlayerController : public MonoSingleton<PlayerController> {
 public:
  // Set at the start of every person's turn; a computer player's turn keeps the last person.
  int currentControlPlayerID = 0;
  OperationState operationState = OperationState::默认;
  float mouseDownTime = 0;
  float clickTimeThreshold = 0.2f;
};

}  // namespace tx
