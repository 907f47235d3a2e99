// Draws a tile layer of the rules (pictures named by resource path) through a layer of the
// screen's tile map, picking up every change by the layer's version. A picture that is missing
// is drawn as a flat diamond in a colour of its own, so the board never has holes.
#pragma once
#include <cstdint>
#include <string>

#include "core/types.h"

namespace tx {
class TileLayer;
}
namespace tx::platform {
class Renderer;
class TileMapLayer;
}

namespace tx::client {

class TileLayerView {
 public:
  // Brings the drawn layer up to date; true when it changed.
  bool Sync(const TileLayer& model, platform::TileMapLayer& drawn, platform::Renderer& renderer);
  void Invalidate() { version_ = UINT64_MAX; }

  // The flat colour drawn for a picture path when the picture is missing: the terrain's own
  // colour for the terrain tiles, a steady colour made from the path otherwise.
  static RGBA FallbackColor(const std::string& picture);

 private:
  uint64_t version_ = UINT64_MAX;
  const TileLayer* model_ = nullptr;
};

}  // namespace tx::client
