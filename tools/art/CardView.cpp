// The card views' pictures. The rim and the shadow surround a card of the 200×280 frame with a
// 16-pixel margin on every side (232×312), so that a view draws them over the card's rectangle
// grown by 16/200 of its width.
#include "CardView.h"

#include <algorithm>
#include <cmath>

#include "Painters.h"

namespace art {

namespace {

constexpr float kMargin = 16, kCardW = 200, kCardH = 280, kCorner = 11;

// Signed distance from the card's rounded outline (negative inside).
float CardDistance(float x, float y, float grow = 0) {
  const float cx = kMargin + kCardW / 2, cy = kMargin + kCardH / 2;
  const float hx = kCardW / 2 - kCorner + grow, hy = kCardH / 2 - kCorner + grow;
  const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - kCorner;
}

void Glow(Canvas& c) {
  c.FillFn(Rect(0, 0, c.W(), c.H()), [](float x, float y) {
    const float d = CardDistance(x, y);
    // A bright edge hugging the card, fading out over the margin; nothing under the card.
    float a = d < -2.5f ? 0.0f : d < 0 ? 1.0f : std::exp(-d / 6.0f);
    // Gone before the picture's edge, so that no square shows round it.
    const float edge = std::clamp((d - 9) / 6, 0.0f, 1.0f);
    a *= 1 - edge * edge * (3 - 2 * edge);
    const Col warm = Mix(pal::goldLight, pal::gold, std::clamp(d / 10, 0.0f, 1.0f));
    return WithAlpha(warm, a);
  });
}

void Shadow(Canvas& c) {
  c.FillFn(Rect(0, 0, c.W(), c.H()), [](float x, float y) {
    // Dropped a little down and to the right, soft at its edge.
    const float d = CardDistance(x - 3, y - 6, -2);
    const float t = std::clamp((d + 6) / 16, 0.0f, 1.0f);
    const float a = 0.55f * (1 - t * t * (3 - 2 * t));
    return Hex(0x120a06, a);
  });
}

// Two arrows chasing each other round a circle: draw afresh.
void RollIcon(Canvas& c) {
  const float cx = c.W() / 2.0f, cy = c.H() / 2.0f, r = c.W() * 0.3f, w = c.W() * 0.1f;
  const Col fill = pal::parchment;
  for (int half = 0; half < 2; ++half) {
    const float a0 = float(M_PI) * (half ? 1.15f : 0.15f), a1 = a0 + float(M_PI) * 0.72f;
    Poly arc;
    for (int i = 0; i <= 20; ++i) {
      const float a = a0 + (a1 - a0) * float(i) / 20;
      arc.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    c.Stroke(arc, w + 1.6f, pal::ink);
    c.Stroke(arc, w, fill);
    // The head at the arc's end, pointing along the circle.
    const float ta = a1 + 0.5f;
    const P tip{cx + std::cos(ta) * r, cy + std::sin(ta) * r};
    const P in{cx + std::cos(a1) * (r - w * 1.9f), cy + std::sin(a1) * (r - w * 1.9f)};
    const P out{cx + std::cos(a1) * (r + w * 1.9f), cy + std::sin(a1) * (r + w * 1.9f)};
    c.Ink({tip, in, out}, fill, 1.0f, 0.0f);
  }
}

}  // namespace

std::vector<UiPicture> CardViewPictures() {
  return {
      {"cardview/card_glow", 232, 312, Glow},
      {"cardview/card_shadow", 232, 312, Shadow},
      {"cardview/roll_icon", 48, 48, RollIcon},
  };
}

}  // namespace art
