// The person's pointer over the board: what a click on the map means in each operation state
// (default, first selection, city detail, unit operation), the path preview while a unit is
// selected, moving along it and attacking, the sounds of selecting and cancelling, and the
// camera glides into and out of a city's detail. Presses on the interface never reach it, and
// a press held longer than the click threshold (game time) is the camera's drag, not a click.
// The selection itself is the rules' (BoardReader::CurrentSelection); every change goes through
// the match's pointer operations.
#pragma once
#include "core/types.h"

namespace tx::platform {
class Input;
class Camera;
}  // namespace tx::platform

namespace tx::client {

class MatchContext;

class PlayerController {
 public:
  explicit PlayerController(MatchContext& context) : context_(context) {}

  static constexpr float kDetailZoom = 3.0f;
  static constexpr float kOverviewZoom = 5.0f;
  static constexpr float kGlideSeconds = 0.5f;

  // The longest press that counts as a click, in seconds of game time.
  float clickTimeThreshold = 0.2f;
  // Game time of the last press of the primary button on the map.
  double mouseDownTime = 0;

  // One frame of the pointer; `pointerOverUI` when the interface has the pointer this frame.
  void Tick(const platform::Input& input, const platform::Camera& camera, bool pointerOverUI);
  // A click at the cell (the pointer's cell when it comes from Tick).
  void HandleMouseClick(V3Int cell);
  // The path preview for the hovered cell while a unit is selected.
  void CheckMouseOverGrid(V3Int cell);

  V3Int HoveredCell() const { return hovered_; }

 private:
  void HandleDefault(V3Int cell);

  MatchContext& context_;
  bool pressOnMap_ = false;
  V3Int hovered_{9999, 9999, 0};
};

}  // namespace tx::client
