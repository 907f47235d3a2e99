#include "game/board/unit/NumberText.h"

#include <gtest/gtest.h>

namespace tx {

// The fight lines write numbers as a player reads them: no tail of binary rounding digits.
TEST(NumberText, WritesNumbersWithoutRoundingTails) {
  EXPECT_EQ(NumberText(14.0 * 20 * 0.01), "2.8");
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(NumberText(1.75), "1.75");
  EXPECT_EQ(NumberText(9.0), "9");
  EXPECT_EQ(NumberText(-12.5), "-12.5");
  EXPECT_EQ(NumberText(1.2f), "1.2");
  EXPECT_EQ(NumberText(0.3f), "0.3");
  EXPECT_EQ(NumberText(20.0f), "20");
}

}  // namespace tx
