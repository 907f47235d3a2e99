#include "core/types.h"

#include <gtest/gtest.h>

#include <climits>

namespace tx {

// Cells are written as the log and the data files show them, whatever their numbers.
TEST(V3IntText, WritesTheThreeCoordinates) {
  const std::pair<V3Int, const char*> cases[] = {
      {V3Int(0, 0, 0), "(0, 0, 0)"},
      {V3Int(12, -3, 0), "(12, -3, 0)"},
      {kUnsetCell, "(999, 999, 999)"},
      {V3Int(INT_MIN, INT_MAX, -1), "(-2147483648, 2147483647, -1)"},
      {V3Int(INT_MIN, INT_MIN, INT_MIN), "(-2147483648, -2147483648, -2147483648)"},
  };
  for (const auto& [cell, text] : cases) EXPECT_EQ(cell.ToString(), text);
}

}  // namespace tx
