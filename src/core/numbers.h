// Numbers from outside and numbers that grow: strict parsing of whole numbers within a range,
// and sums that stop at the ends of the 32-bit range instead of wrapping round.
#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

namespace tx {

// A whole decimal number (an optional sign, then digits, nothing else) within [min, max].
// Anything else — empty text, spaces, a fraction, a number out of range — is refused.
bool ParseInteger(std::string_view text, long long min, long long max, long long& out);

template <class T>
bool ParseIntegerAs(std::string_view text, long long min, long long max, T& out) {
  long long v = 0;
  if (!ParseInteger(text, min, max, v)) return false;
  out = static_cast<T>(v);
  return true;
}

// The value held at the ends of the 32-bit range.
constexpr int32_t Saturate(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// a + b, held at the ends of the 32-bit range. Both operands are 32-bit values in practice,
// so their sum never leaves the 64-bit range.
constexpr int32_t SaturatingAdd(int64_t a, int64_t b) { return Saturate(a + b); }

// a × b, held likewise.
constexpr int32_t SaturatingMul(int64_t a, int64_t b) {
  constexpr int64_t kLimit = int64_t(1) << 31;
  if (a > kLimit || a < -kLimit || b > kLimit || b < -kLimit) {
    const bool negative = (a < 0) != (b < 0);
    if (a == 0 || b == 0) return 0;
    return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  return Saturate(a * b);
}

}  // namespace tx
