// The map editor's own tile: the kind that becomes a random land terrain when a match starts,
// painted as a patchwork of the land terrains meeting in the middle of the diamond.
#include <algorithm>
#include <cmath>

#include "Painters.h"

namespace art {

void PaintRandomLandTile(Canvas& c) {
  const float cy = 32;
  c.grainSeed = 4242;
  // Plain, grass, waste and hills, one to each quarter of the diamond; the seams wander a little.
  const Col dark[4] = {Hex(0x8f9446), Hex(0x4b7a30), Hex(0x8a6840), Hex(0x72683a)};
  const Col light[4] = {Hex(0xe4dc98), Hex(0xa8cc6a), Hex(0xdcc08a), Hex(0xc8bc7c)};
  Poly dia = Diamond(64, cy, 129.5f, 65);
  c.FillFn(dia, [&](float x, float y) {
    const float u = (x - 64) / 64 + (y - cy) / 32;  // towards the lower right
    const float v = (y - cy) / 32 - (x - 64) / 64;  // towards the lower left
    const float wobble = (Fbm(x * 0.08f, y * 0.16f, 77, 3) - 0.5f) * 0.35f;
    const int q = (u + wobble > 0 ? 1 : 0) + (v - wobble > 0 ? 2 : 0);
    const float n = Fbm(x * 0.06f, y * 0.12f, 91 + q, 4);
    const float lightness = std::clamp(0.5f + ((64 - x) * 0.2f + (cy - y) * 0.6f) / 64.0f, 0.0f, 1.0f);
    Col col = Mix(dark[q], light[q], std::clamp(n * 0.9f + lightness * 0.35f - 0.1f, 0.0f, 1.0f));
    // A soft rim marks the cell, as on the board's terrains.
    const float edge = 1 - (std::fabs(x - 64) / 64 + std::fabs(y - cy) / 32);
    if (edge < 0.07f) col = Shade(col, 0.8f + edge * 0.2f / 0.07f);
    return col;
  });
  c.MaskTo(dia);
  Rng r(4242);
  // A few tufts and stones so that the quarters read as land at a glance.
  for (int i = 0; i < 18; ++i) {
    const float px = r.R(20, 108), py = r.R(cy - 20, cy + 20);
    if (std::fabs(px - 64) / 64 + std::fabs(py - cy) / 32 > 0.8f) continue;
    const float h = r.R(2.5f, 4.0f);
    c.Stroke({{px - 2, py}, {px - 0.5f, py - h}}, 0.9f, WithAlpha(Hex(0x4b5a2a), 0.7f));
    c.Stroke({{px + 1.5f, py}, {px + 0.5f, py - h * 0.8f}}, 0.9f, WithAlpha(Hex(0x4b5a2a), 0.7f));
  }
  c.ClearMask();
  c.PaperGrain(4243, 0.05f);
}

}  // namespace art
