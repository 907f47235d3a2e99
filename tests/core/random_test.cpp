/*
 * Checks the random generator's ranges, its repeatability and its chance draws. The generator's
 * state is shared by all calls, so tests that expect fixed results seed it first, and every draw
 * moves the sequence on.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace tx {
namespace {

TEST(Random, RangeCoversEveryIntegerOfTheHalfOpenInterval) {
  Random::Seed(7);
  struct Case {
    int min, max;
  } cases[] = {{0, 3}, {-2, 2}, {10, 11}, {-5, -1}};
  for (const auto& c : cases) {
    std::set<int> seen;
    // The widest interval here has four values, so 2000 draws make it practically certain that
    // each one appears.
    for (int i = 0; i < 2000; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(int(seen.size()), c.max - c.min) << c.min << ".." << c.max;
  }
  // An empty or reversed interval gives min itself.
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The maximum lies below the minimum, so there is nothing to choose from.
  EXPECT_EQ(Random::Range(7, 3), 7);
  // The widest interval does not overflow.
  for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, ValueReachesBothEnds) {
  // With this seed both 0 and 1 come out within a million draws.
  Random::Seed(129);
  bool zero = false, one = false;
  // Stops as soon as both ends have been seen. The seed suits the present generator; a change to
  // how values are made may call for another one.
  for (int i = 0; i < 1000000 && !(zero && one); ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    zero |= v == 0.f;
    one |= v == 1.f;
  }
  EXPECT_TRUE(zero);
  EXPECT_TRUE(one);
}

TEST(Random, SameSeedSameDraws) {
  auto draws = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < 50; ++i) out.push_back(Random::Range(0, 1000));
    // A float draw is added at the end, so the comparison covers both kinds of draw from one
    // stream.
    out.push_back(int(Random::Value() * 1e6f));
    return out;
  };
  EXPECT_EQ(draws(42), draws(42));
  EXPECT_NE(draws(42), draws(43));
  // Seeding from the system gives different streams.
  Random::SeedFromSystem();
  uint64_t a = Random::NextBits();
  Random::SeedFromSystem();
  EXPECT_NE(a, Random::NextBits());
}

TEST(Random, ChanceSucceedsWhenTheDrawIsBelowP) {
  Random::Seed(3);
  int hits = 0;
  for (int i = 0; i < 20000; ++i) {
    EXPECT_FALSE(Random::Chance(0.f));
    EXPECT_FALSE(Random::Chance(-1.f));
    EXPECT_TRUE(Random::Chance(1.5f));
    // A success adds 1. About 5000 of the 20000 draws should succeed, and the tolerance of 0.02
    // allows 400 either way.
    hits += Random::Chance(0.25f);
  }
  EXPECT_NEAR(hits / 20000.0, 0.25, 0.02);
  // The same draw decides: Chance(p) is Value() < p.
  Random::Seed(11);
  // Seeding again repeats the same draw, so Chance compares v with itself and fails; a limit
  // slightly higher succeeds.
  float v = Random::Value();
  Random::Seed(11);
  EXPECT_EQ(Random::Chance(v), false);
  Random::Seed(11);
  EXPECT_EQ(Random::Chance(v + 1e-6f), true);
}

TEST(Random, FloatRangeStaysInsideItsEnds) {
  Random::Seed(5);
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Range(-2.f, 3.f);
    EXPECT_GE(v, -2.f);
    EXPECT_LE(v, 3.f);
  }
  // A range of no width gives its single value.
  EXPECT_EQ(Random::Range(4.f, 4.f), 4.f);
}

}  // namespace
}  // namespace tx
