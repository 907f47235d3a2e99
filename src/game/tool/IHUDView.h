// The match screen's HUD and panels as the rules drive them. Null headless: callers check.
#pragma once
#include <string>

#include "core/types.h"

namespace tx {

class IHUDView {
 public:
  virtual ~IHUDView() = default;
  // Leader heads, the round line and the on-screen player's information.
  virtual void InitHUD() {}
  // The round and acting-player line, and every leader head.
  virtual void UpdateActionPlayerText() {}
  // The player's whole information (only when that player is on screen).
  virtual void ShowPlayerInfo(int playerID) {}
  // The resource line (only when that player is on screen).
  virtual void UpdateResourceText(int playerID) {}
  // The lasting-effect row of the player on screen.
  virtual void UpdateBuffView() {}
  // The death mark on a defeated player's leader head.
  virtual void ShowPlayerDieEffect(int playerID) {}
  // The turn banner: shown with the text; hidden.
  virtual void ShowTurnBanner(const std::string& text) {}
  virtual void HideTurnBanner() {}
  // Hides every panel a finished turn may have left open.
  virtual void HideTurnPanels() {}
  // Builds and shows the end-of-match ranking.
  virtual void ShowMatchEnd() {}
  // The camera glides to the world point while zooming.
  virtual void MoveCamera(Vec3 target, float zoom, float seconds) {}
  // The hand view shows that player's hand.
  virtual void ShowPlayerHandCards(int playerID) {}
};

}  // namespace tx
