/*
 * Finds the map cell under the pointer in two steps: window to world through the camera, then
 * world to cell through the tile layer.
 */
#include "client/input/MouseTool.h"

#include "game/map/TileLayer.h"
#include "platform/Camera.h"
#include "platform/Input.h"

namespace tx::client {

Vec3 MouseTool::GetMousePositionInWorldSpace(const platform::Input& input,
                                             const platform::Camera& camera, float zValue) {
  Vec2 w = camera.ScreenToWorld(input.PointerPosition());
  return {w.x, w.y, zValue};
}

V3Int MouseTool::CellAt(Vec3 world, const TileLayer& tiles) {
  // Clearing z before and after the lookup makes the cell depend on x and y alone.
  world.z = 0;
  V3Int c = tiles.WorldToCell(world);
  c.z = 0;
  return c;
}

V3Int MouseTool::PointerCell(const platform::Input& input, const platform::Camera& camera,
                             const TileLayer& tiles) {
  return CellAt(GetMousePositionInWorldSpace(input, camera, 0), tiles);
}

}  // namespace tx::client
