/*
 * Checks strict parsing of whole numbers and arithmetic that stops at the limits of int. Parsing
 * gets a text and an allowed range, reports success as its result and hands the number back
 * through a reference.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <climits>

namespace tx {
namespace {

TEST(Numbers, ParseIntegerTakesOnlyWholeNumbersWithinTheirRange) {
  struct Case {
    const char* text;
    long long min, max;
    bool ok;
    long long value;
  } cases[] = {
      {"0", 0, 10, true, 0},
      {"10", 0, 10, true, 10},
      {"+7", 0, 10, true, 7},
      {"-3", -5, 5, true, -3},
      {"11", 0, 10, false, 0},
      {"-1", 0, 10, false, 0},
      {"4294967296", INT_MIN, INT_MAX, false, 0},
      {"99999999999999999999", LLONG_MIN, LLONG_MAX, false, 0},
      {"9223372036854775807", LLONG_MIN, LLONG_MAX, true, LLONG_MAX},
      {"", 0, 10, false, 0},
      {" 1", 0, 10, false, 0},
      {"1 ", 0, 10, false, 0},
      {"1.5", 0, 10, false, 0},
      {"0x10", 0, 100, false, 0},
      {"+", 0, 10, false, 0},
      {"-", -10, 10, false, 0},
      {"+-1", -10, 10, false, 0},
      {"1e3", 0, 10000, false, 0},
  };
  for (const Case& c : cases) {
    long long v = 0;
    EXPECT_EQ(ParseInteger(c.text, c.min, c.max, v), c.ok) << '"' << c.text << '"';
    // The number is compared only after a success; the 0 in the failing rows is just a filler.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(Numbers, SumsAndProductsStopAtTheEndsOfTheRange) {
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(SaturatingAdd(2, 3), 5);
  // The ends cancel to -1, so a sum within range must not be clamped.
  EXPECT_EQ(SaturatingAdd(INT_MAX, INT_MIN), -1);
  EXPECT_EQ(SaturatingMul(100000, 100000), INT_MAX);
  EXPECT_EQ(SaturatingMul(-100000, 100000), INT_MIN);
  EXPECT_EQ(SaturatingMul(LLONG_MAX, 0), 0);
  // This product does not even fit in 64 bits, so multiplying first and clamping afterwards would
  // be too late.
  EXPECT_EQ(SaturatingMul(LLONG_MAX, -2), INT_MIN);
  EXPECT_EQ(SaturatingMul(-6, -7), 42);
  // 2 to the power of 40 is far above the largest int.
  EXPECT_EQ(Saturate(int64_t(1) << 40), INT_MAX);
}

}  // namespace
}  // namespace tx
