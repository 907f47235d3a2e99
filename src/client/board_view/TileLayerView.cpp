/*
 * Copies the rules' tile layer into a drawn tile map layer, rebuilding it whole when the layer or
 * its version changes, with flat colours for cells that have no texture.
 */
#include "client/board_view/TileLayerView.h"

#include <functional>

#include "game/map/TileLayer.h"
#include "platform/IsoTileMap.h"
#include "platform/Renderer.h"

namespace tx::client {

RGBA TileLayerView::FallbackColor(const std::string& picture) {
  static const std::pair<const char*, RGBA> terrain[] = {
      {"images/terrain/平原", {0.60f, 0.72f, 0.38f, 1}}, {"images/terrain/草原", {0.42f, 0.66f, 0.30f, 1}},
      {"images/terrain/荒地", {0.70f, 0.60f, 0.42f, 1}}, {"images/terrain/树林", {0.20f, 0.45f, 0.22f, 1}},
      {"images/terrain/丘陵", {0.55f, 0.50f, 0.32f, 1}}, {"images/terrain/山脉", {0.45f, 0.43f, 0.42f, 1}},
      {"images/terrain/水", {0.22f, 0.45f, 0.70f, 1}},   {"images/terrain/fog", {0.1f, 0.1f, 0.12f, 0.85f}},
  };
  // Only an exact path matches; a longer path that merely starts with one of these falls through
  // to the hash.
  for (auto& [p, c] : terrain)
    if (picture == p) return c;
  // Each channel takes its own hash byte, scaled into 0.35 to 0.85: byte 0 gives 0.35, byte 255
  // gives 0.85.
  size_t h = std::hash<std::string>{}(picture);
  return {0.35f + float(h & 0xFF) / 255.0f * 0.5f, 0.35f + float((h >> 8) & 0xFF) / 255.0f * 0.5f,
          0.35f + float((h >> 16) & 0xFF) / 255.0f * 0.5f, 1};
}

bool TileLayerView::Sync(const TileLayer& model, platform::TileMapLayer& drawn,
                         platform::Renderer& renderer) {
  // The address is compared too, because another layer could carry the same version number.
  if (model_ == &model && version_ == model.Version()) return false;
  model_ = &model;
  version_ = model.Version();
  // The loop only sets tiles, so cells gone from the model would otherwise stay drawn.
  drawn.ClearAllTiles();
  for (const V3Int& cell : model.Cells()) {
    const std::string& picture = model.GetTile(cell);
    platform::Tile t;
    t.texture = picture.empty() ? nullptr : renderer.LoadTexture(picture);
    // An empty path and a failed load both end here.
    if (!t.texture) t.color = FallbackColor(picture);
    drawn.SetTile(cell, t);
  }
  return true;
}

}  // namespace tx::client
