#include "client/input/MouseTool.h"

#include "game/map/GridMapManager.h"
#include "game/map/TileLayer.h"
#include "platform/Camera.h"
#include "platform/Input.h"

namespace tx::client {

Vec3 MouseTool::GetMousePositionInWorldSpace(const platform::Input& input,
                                             const platform::Camera& camera, float zValue) {
  Vec2 w = camera.ScreenToWorld(input.PointerPosition());
  return {w.x, w.y, zValue};
}

V3Int MouseTool::CellAt(Vec3 world) {
  world.z = 0;
  if (GridMapManager* map = GridMapManager::Existing()) {
    V3Int c = map->territoryTilemap.WorldToCell(world);
    c.z = 0;
    return c;
  }
  static const TileLayer plain;
  V3Int c = plain.WorldToCell(world);
  c.z = 0;
  return c;
}

V3Int MouseTool::PointerCell(const platform::Input& input, const platform::Camera& camera) {
  return CellAt(GetMousePositionInWorldSpace(input, camera, 0));
}

}  // namespace tx::client
