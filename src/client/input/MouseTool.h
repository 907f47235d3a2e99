// The pointer on the board: its window position turned into the board's world plane through
// the board camera, and the map cell under it.
#pragma once
#include "core/types.h"

namespace tx {
class TileLayer;
}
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
  // The map cell under a world point, in the layout of the rules' tile layer.
  static V3Int CellAt(Vec3 world, const TileLayer& tiles);
  // The cell under the pointer.
  static V3Int PointerCell(const platform::Input& input, const platform::Camera& camera,
                           const TileLayer& tiles);
};

}  // namespace tx::client
