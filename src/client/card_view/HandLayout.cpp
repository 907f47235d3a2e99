/*
 * Spreads the cards evenly along x and lifts them on a parabola.
 */
#include "client/card_view/HandLayout.h"

namespace tx::client {

std::vector<CardPlacement> CalculateHandLayout(int n, const HandLayoutSettings& s) {
  std::vector<CardPlacement> out;
  if (n <= 0) return out;
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    const float t = n == 1 ? 0.0f : float(i) / float(n - 1) - 0.5f;
    CardPlacement p;
    // With the defaults and five cards, card 0 has t = -0.5: x = -3, y = 0.5 - 0.5 = 0, tilt 7.5.
    p.position = {s.cardSpacing * float(n - 1) * t, s.arcHeight * 0.25f - s.arcHeight * t * t, 0};
    p.rotation = s.maxRotation * -t;
    out.push_back(p);
  }
  return out;
}

}  // namespace tx::client
