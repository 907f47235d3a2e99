/*
 * Pins the text that NumberFormat gives for percentages and fixed decimals: the decimals asked for
 * are printed even when they are zeros, halves go away from zero, and rounding follows the decimal
 * digits, so that float noise stays out of the figure.
 */
#include "game/ai/NumberFormat.h"

#include <gtest/gtest.h>

namespace tx {

TEST(NumberFormat, PercentWithOneDecimal) {
  struct Case { float value; const char* text; };
  const Case cases[] = {
      {0.1f, "10.0%"},   {0.15f, "15.0%"}, {0.2f, "20.0%"},   {0.28f, "28.0%"},
      {0.0f, "0.0%"},    {1.0f, "100.0%"}, {1.23f, "123.0%"}, {0.3333333f, "33.3%"},
      {0.6666667f, "66.7%"}, {0.0625f, "6.3%"}, {12.5f, "1250.0%"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Percent(c.value, 1), c.text) << c.value;
}

TEST(NumberFormat, SumsOfSteppedProbabilitiesPrintCleanly) {
  // The climbing probabilities are float sums; their binary noise must not show.
  float p = 0.1f;
  // Nine steps of 0.05 on top of 0.1 give 0.55.
  for (int i = 0; i < 9; ++i) p += 0.05f;
  EXPECT_EQ(NumberFormat::Percent(p, 1), "55.0%");
  float attack = 0.2f + 10 * 0.005f + 0.03f;
  EXPECT_EQ(NumberFormat::Percent(attack, 1), "28.0%");
}

TEST(NumberFormat, FixedDecimals) {
  EXPECT_EQ(NumberFormat::Fixed(0.5f, 2), "0.50");
  EXPECT_EQ(NumberFormat::Fixed(0.125f, 2), "0.13");  // halves away from zero
  // The double nearest to 2.675 lies slightly below it, so rounding the binary value would print
  // 2.67.
  EXPECT_EQ(NumberFormat::Fixed(2.675, 2), "2.68");   // decided on the printed digits
  EXPECT_EQ(NumberFormat::Fixed(1.0f / 3.0f, 2), "0.33");
  EXPECT_EQ(NumberFormat::Fixed(9.96f, 1), "10.0");
  EXPECT_EQ(NumberFormat::Fixed(99.999f, 2), "100.00");
  EXPECT_EQ(NumberFormat::Fixed(4, 2), "4.00");
  EXPECT_EQ(NumberFormat::Fixed(-3, 2), "-3.00");
  EXPECT_EQ(NumberFormat::Fixed(-1.25f, 1), "-1.3");
  // A negative value that rounds to zero loses its minus sign.
  EXPECT_EQ(NumberFormat::Fixed(-0.001f, 2), "0.00");
  EXPECT_EQ(NumberFormat::Fixed(0.0f, 1), "0.0");
  EXPECT_EQ(NumberFormat::Fixed(1234567.0f, 1), "1234567.0");
  EXPECT_EQ(NumberFormat::Fixed(0.0004f, 2), "0.00");
}

}  // namespace tx
