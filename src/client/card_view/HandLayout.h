// The fan of the hand: where each of n cards stands and how far it tilts. Positions are in the
// hand's own units with y up (a card is about one unit wide); the tilt is in degrees,
// counter-clockwise. Five cards stand at x = -3, -1.5, 0, 1.5, 3.
#pragma once
#include <vector>

#include "core/types.h"

namespace tx::client {

struct HandLayoutSettings {
  float cardSpacing = 1.5f;  // between neighbouring cards
  float arcHeight = 2;       // height of the fan's arc
  float maxRotation = 15;    // tilt of a card at either end, in degrees
};

struct CardPlacement {
  Vec3 position;
  float rotation = 0;  // degrees about the screen axis, counter-clockwise
};

// For card i of n: t = 0 when n is 1, else i / (n − 1) − 0.5; x = spacing × (n − 1) × t,
// y = arc × 0.25 − arc × t², tilt = maxRotation × (−t).
std::vector<CardPlacement> CalculateHandLayout(int cardCount, const HandLayoutSettings& settings = {});

}  // namespace tx::client
