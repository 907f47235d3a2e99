// Number formatting of the computer players' log lines: fixed decimals ("{0:F2}") and
// percentages with decimals ("{0:P1}", 0.1 gives "10.0%").
#pragma once
#include <string>

namespace tx {

// A single-precision value is first cut to its 7 significant digits (15 for double precision),
// then rounded to the requested decimals with halves away from zero, so 0.1f prints as 0.10 and
// 0.125 as 0.13 rather than showing the binary noise of the stored value.
class NumberFormat {
 public:
  static std::string Fixed(float value, int decimals);
  static std::string Fixed(double value, int decimals);
  static std::string Fixed(int value, int decimals);
  // The value times 100 with the given decimals and a trailing "%".
  static std::string Percent(float value, int decimals);
  static std::string Percent(double value, int decimals);

 private:
  static std::string Format(double value, int significantDigits, int decimals, int shift);
};

}  // namespace tx
