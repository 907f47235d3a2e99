// The hand's fan: positions, arc and tilt of one, two, five and ten cards.
#include "client/card_view/HandLayout.h"

#include <gtest/gtest.h>

namespace tx::client {
namespace {

// The arc is a parabola over the share t of the way along the hand: with five cards the second has
// t = 0.25 and stands at 4 × 0.25 × 0.75 × 0.5 = 0.375. A single card counts as the middle, so it
// has the full height and no tilt.
TEST(HandLayout, StandsTheCardsWhereTheFanFormulasPutThem) {
  struct Case {
    int n;
    std::vector<float> x, y, tilt;
  } cases[] = {
      {1, {0}, {0.5f}, {0}},
      {2, {-0.75f, 0.75f}, {0, 0}, {7.5f, -7.5f}},
      {5, {-3, -1.5f, 0, 1.5f, 3}, {0, 0.375f, 0.5f, 0.375f, 0}, {7.5f, 3.75f, 0, -3.75f, -7.5f}},
  };
  for (const Case& c : cases) {
    const std::vector<CardPlacement> p = CalculateHandLayout(c.n);
    // The vectors are indexed by card below, so a wrong count has to end the test here.
    ASSERT_EQ(int(p.size()), c.n);
    for (int i = 0; i < c.n; ++i) {
      EXPECT_NEAR(p[i].position.x, c.x[i], 1e-5f) << c.n << " cards, card " << i;
      EXPECT_NEAR(p[i].position.y, c.y[i], 1e-5f) << c.n << " cards, card " << i;
      EXPECT_NEAR(p[i].rotation, c.tilt[i], 1e-5f) << c.n << " cards, card " << i;
      EXPECT_EQ(p[i].position.z, 0);
    }
  }
  EXPECT_TRUE(CalculateHandLayout(0).empty());
}

TEST(HandLayout, TenCardsSpreadEvenlyAndMirrorAboutTheMiddle) {
  const std::vector<CardPlacement> p = CalculateHandLayout(10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(p[i].position.x, -6.75f + 1.5f * float(i), 1e-4f);
    EXPECT_NEAR(p[i].position.x, -p[9 - i].position.x, 1e-4f);
    EXPECT_NEAR(p[i].position.y, p[9 - i].position.y, 1e-4f);
    EXPECT_NEAR(p[i].rotation, -p[9 - i].rotation, 1e-4f);
  }
  // The ends tilt by half the maximum; with other settings the fan follows them.
  EXPECT_NEAR(p[0].rotation, 7.5f, 1e-5f);
  // Three cards at spacing 2 start at x = -2, the middle one rises to 1, and the tilt limit of 30
  // gives 15 degrees at either end, with opposite signs.
  const std::vector<CardPlacement> q = CalculateHandLayout(3, {2, 4, 30});
  EXPECT_NEAR(q[0].position.x, -2, 1e-5f);
  EXPECT_NEAR(q[0].position.y, 0, 1e-5f);
  EXPECT_NEAR(q[1].position.y, 1, 1e-5f);
  EXPECT_NEAR(q[2].rotation, -15, 1e-5f);
}

}  // namespace
}  // namespace tx::client
