// The pointer on the board: its window position turned into the board's world plane through
// the board camera, and the map cell under it.
#pragma once
#include "core/types.h"

namespace tx::platform {
class Camera;
class Input;
}  // namespace tx::platform

namespace tx::client {

class MouseTool {
 public:
  // The pointer's world position with z replaced by zValue.
  static Vec3 GetMousePositionInWorldSpace(const platform::Input& input,
                                           const platform::Camera& camera, float zValue = 0);
  // The map cell under a world point (the rules' own cell layout).
  static V3Int CellAt(Vec3 world);
  // The cell under the pointer.
  static V3Int PointerCell(const platform::Input& input, const platform::Camera& camera);
};

}  // namespace tx::client
