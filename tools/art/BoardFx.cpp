// The buff glow: a golden ring on the ground with a soft light, and chevrons of light rising
// from it, painted like the markers (the board stretches and fades it as it rises).
#include "BoardFx.h"

#include <cmath>

namespace art {

std::vector<UiPicture> BoardFxPictures() {
  std::vector<UiPicture> v;
  v.push_back({"buff_effect", 128, 128, [](Canvas& c) {
                 // The feet of the unit stand at (64, 96), as in the unit pictures.
                 const float cx = 64, cy = 96;
                 for (int i = 6; i >= 1; --i) {
                   const float k = float(i) / 6.0f;
                   c.Fill(Ellipse(cx, cy, 50 * k, 25 * k, 48), WithAlpha(pal::goldLight, 0.07f));
                 }
                 c.Stroke(Ellipse(cx, cy, 46, 23, 64), 3.2f, WithAlpha(pal::gold, 0.95f), true);
                 c.Stroke(Ellipse(cx, cy, 38, 19, 64), 1.4f, WithAlpha(pal::goldLight, 0.8f), true);
                 // A column of light and three chevrons climbing it.
                 for (int i = 0; i < 8; ++i) {
                   const float t = float(i) / 8.0f;
                   c.Fill(RoundRect(cx - 16 + t * 10, 16 + t * 40, 32 - t * 20, 80 - t * 40, 10),
                          WithAlpha(pal::goldLight, 0.035f));
                 }
                 for (int i = 0; i < 3; ++i) {
                   const float y = 74 - float(i) * 24, w = 22 - float(i) * 4;
                   const Col col = WithAlpha(i == 0 ? pal::gold : pal::goldLight, 0.95f - 0.2f * float(i));
                   c.Stroke({{cx - w, y + 10}, {cx, y}, {cx + w, y + 10}}, 6.0f - float(i), WithAlpha(pal::ink, 0.35f));
                   c.Stroke({{cx - w, y + 10}, {cx, y}, {cx + w, y + 10}}, 4.0f - float(i) * 0.8f, col);
                 }
                 // Sparks.
                 Rng r(5151);
                 for (int i = 0; i < 14; ++i) {
                   const float a = r.R(0, 6.2832f), d = r.R(0.5f, 1.0f);
                   const float x = cx + std::cos(a) * 44 * d, y = cy + std::sin(a) * 22 * d - r.R(0, 50);
                   c.Disc(x, y, r.R(1.2f, 2.6f), WithAlpha(pal::goldLight, r.R(0.5f, 0.95f)));
                 }
               }});
  return v;
}

}  // namespace art
