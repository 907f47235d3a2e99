// xoshiro256** behind the Random facade: the same seed gives the same draws on every machine.
#include "core/random.h"

#include <chrono>
#include <random>

namespace tx {
namespace {

struct Generator {
  uint64_t s[4] = {0, 0, 0, 0};
  bool seeded = false;
};

Generator& Gen() {
  static Generator g;
  return g;
}

// Advances x itself, so repeated calls give different words. Even seed 0 therefore fills the state
// with more than zeros, which xoshiro could never leave.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must lie between 1 and 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  Generator& g = Gen();
  uint64_t x = seed;
  for (auto& word : g.s) word = SplitMix(x);
  g.seeded = true;
}

void Random::SeedFromSystem() {
  std::random_device rd;
  uint64_t seed = (uint64_t(rd()) << 32) ^ rd() ^
                  uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  Seed(seed);
}

uint64_t Random::NextBits() {
  Generator& g = Gen();
  // For repeatable draws, Seed() must come before the first draw.
  if (!g.seeded) SeedFromSystem();
  uint64_t* s = g.s;
  // Taken from the state before the step below changes it.
  const uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (min >= max) return min;
  // Widened first, because max - min can overflow int.
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = NextBits();
  } while (r >= limit);
  // Range(-3, 4) has span 7, so the remainder 0 to 6 gives -3 to 3.
  return int(int64_t(min) + int64_t(r % span));
}

float Random::Value() {
  // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
  const uint64_t bits = NextBits() >> 40;
  return float(double(bits) / double((1u << 24) - 1));
}

float Random::Range(float min, float max) { return min + Value() * (max - min); }

// With p at 0 or below this is never true, yet a draw is still used up.
bool Random::Chance(float p) { return Value() < p; }

}  // namespace tx
