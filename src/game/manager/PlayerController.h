// The person at the device as the rules know it: whose units, cities and cards take orders, and
// the operation state of the selection (what the next click on the map means). The pointer
// itself — press timing, clicks, hovering — is the screen's (its pointer controller).
#pragma once
#include "game/match/Selection.h"

namespace tx {

class PlayerController {
 public:
  // Set at the start of every person's turn; a computer player's turn keeps the last person.
  int currentControlPlayerID = 0;
  OperationState operationState = OperationState::默认;
};

}  // namespace tx
