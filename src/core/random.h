// The one uniform random number generator of the process.
// Seeded from the system unless Seed() is called (--seed N, tests).
#pragma once
#include <cstdint>

namespace tx {

class Random {
 public:
  // Uniform integer in [min, max); min itself when min >= max.
  static int Range(int min, int max);
  // Uniform float in [min, max] (both ends possible).
  static float Range(float min, float max);
  // Uniform fraction in [0, 1], both ends possible.
  static float Value();
  // True when a fraction drawn is below p.
  static bool Chance(float p);
  static void Seed(uint64_t seed);
  // Seeds from the system clock and device entropy.
  static void SeedFromSystem();
  static uint64_t NextBits();
};

}  // namespace tx
