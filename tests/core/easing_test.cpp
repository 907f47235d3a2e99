/*
 * Samples the easing curves through EaseValue and compares them with the rules shared by all
 * listed curves, with values worked out by hand, and with the overshoot of the back curves. It
 * also checks that a curve's name leads back to the same curve.
 */
#include "core/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tx {
namespace {

// This list is kept by hand: a curve left out of it is not covered by the loop below.
const Ease kAll[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                     Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                     Ease::OutSine,  Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                     Ease::InOutBack};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideTime) {
  for (Ease e : kAll) {
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
    EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
    EXPECT_FLOAT_EQ(EaseValue(e, -0.5f), 0);
    EXPECT_FLOAT_EQ(EaseValue(e, 7), 1);
    // NaN fails every ordered comparison, so a plain clamp could let it through; it must count as
    // the start of the curve.
    EXPECT_FLOAT_EQ(EaseValue(e, std::nanf("")), 0);
    // Curves are continuous: small steps give small changes.
    float prev = 0;
    for (int i = 1; i <= 1000; ++i) {
      float v = EaseValue(e, i / 1000.f);
      // Time moves by 0.001 a step, so the limit allows a slope of up to 20 but catches a jump
      // where two halves of a curve fail to meet.
      EXPECT_LT(std::fabs(v - prev), 0.02f) << "at " << i;
      prev = v;
    }
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  EXPECT_FALSE(EaseFromName("Bouncy").has_value());
}

// In-out curves squeeze the in-curve into the first half: InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
// 0.125. InBack at 0.5 is 0.3377 - 0.4254, about -0.088, so it is below zero there.
TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
      // back curves with the standard overshoot 1.70158
      {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
      {Ease::OutBack, 0.5f, 1 - 2.70158f * 0.125f + 1.70158f * 0.25f},
      {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Easing, BackCurvesOvershootByAboutATenth) {
  // The peak of out-back with overshoot 1.70158 is about 1.1, reached at about t = 0.57;
  // in-back mirrors it below zero.
  float peak = 0, dip = 0;
  for (int i = 0; i <= 10000; ++i) {
    float t = i / 10000.f;
    peak = std::max(peak, EaseValue(Ease::OutBack, t));
    dip = std::min(dip, EaseValue(Ease::InBack, t));
    // Out-back is in-back turned by half a turn, so the two must agree at t and 1 - t.
    EXPECT_NEAR(EaseValue(Ease::OutBack, t), 1 - EaseValue(Ease::InBack, 1 - t), 1e-5f);
  }
  EXPECT_NEAR(peak, 1.1f, 0.002f);
  EXPECT_NEAR(dip, -0.1f, 0.002f);
  // A larger overshoot swings further; zero overshoot is the plain cubic.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 3.f), EaseValue(Ease::OutBack, 0.6f));
  // With overshoot 0 the square term vanishes and the cube's factor becomes 1, which leaves 1 -
  // 0.125 = 0.875 at the middle.
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.f), EaseValue(Ease::OutCubic, 0.5f), 1e-6f);
}

}  // namespace
}  // namespace tx
