// The aiming arrow's nodes along its curve.
#include "client/card_view/BezierArrows.h"

#include <gtest/gtest.h>

namespace tx::client {
namespace {

TEST(BezierArrows, NodesRunFromTheCardToThePointerAlongTheCurve) {
  // Three nodes from (0, 0) to (100, 100): the middle one at u = log2(1.5) on the curve with
  // control points (−30, 80) and (0, 100).
  const std::vector<ArrowNode> n = ComputeArrowNodes({0, 0}, {100, 100}, 3, 2);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_FLOAT_EQ(n[0].position.x, 0);
  EXPECT_FLOAT_EQ(n[0].position.y, 0);
  EXPECT_NEAR(n[1].position.x, 10.9476f, 1e-3f);
  EXPECT_NEAR(n[1].position.y, 86.8049f, 1e-3f);
  EXPECT_NEAR(n[2].position.x, 100, 1e-3f);
  EXPECT_NEAR(n[2].position.y, 100, 1e-3f);
  // Each node turns towards the step from the node before it (leaning right is negative); the
  // first takes the second's turn.
  EXPECT_NEAR(n[1].rotation, -7.188f, 1e-2f);
  EXPECT_NEAR(n[2].rotation, -81.572f, 1e-2f);
  EXPECT_FLOAT_EQ(n[0].rotation, n[1].rotation);
  // The head is the largest: scaleFactor × (1 − 0.03 × (n − 1 − i)).
  EXPECT_NEAR(n[0].scale, 2 * 0.94f, 1e-5f);
  EXPECT_NEAR(n[1].scale, 2 * 0.97f, 1e-5f);
  EXPECT_NEAR(n[2].scale, 2.0f, 1e-5f);
}

TEST(BezierArrows, AStraightUpwardAimDoesNotTurnAndAPointerOnTheCardGivesNoAngle) {
  for (const ArrowNode& node : ComputeArrowNodes({50, 0}, {50, 300}, 17, 1)) {
    EXPECT_NEAR(node.position.x, 50, 1e-4f);
    EXPECT_NEAR(node.rotation, 0, 1e-4f);
  }
  // Aiming to the left leans the head left (positive).
  EXPECT_GT(ComputeArrowNodes({0, 0}, {-200, 100}, 17, 1).back().rotation, 0);
  // Every node on the card itself: no step, no angle.
  for (const ArrowNode& node : ComputeArrowNodes({7, 7}, {7, 7}, 5, 1)) EXPECT_EQ(node.rotation, 0);
}

}  // namespace
}  // namespace tx::client
