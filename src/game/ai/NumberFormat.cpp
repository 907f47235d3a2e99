// Decimal rounding on the printed digits of a value, for the computer players' log lines.
#include "game/ai/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tx {

std::string NumberFormat::Fixed(float value, int decimals) { return Format(value, 7, decimals, 0); }
std::string NumberFormat::Fixed(double value, int decimals) { return Format(value, 15, decimals, 0); }
std::string NumberFormat::Fixed(int value, int decimals) { return Format(double(value), 15, decimals, 0); }
std::string NumberFormat::Percent(float value, int decimals) {
  return Format(value, 7, decimals, 2) + "%";
}
std::string NumberFormat::Percent(double value, int decimals) {
  return Format(value, 15, decimals, 2) + "%";
}

// value → its significant digits and decimal exponent, multiplied by 10^shift, rounded to
// `decimals` places with halves away from zero.
std::string NumberFormat::Format(double value, int significantDigits, int decimals, int shift) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  bool negative = std::signbit(value);
  double magnitude = std::fabs(value);

  // digits holds the significant digits d1 d2 ... with the value = 0.d1d2... × 10^pointPos.
  std::string digits;
  int pointPos = 0;
  if (magnitude != 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, magnitude);
    // buf: "d.ddddde±XX"
    for (const char* p = buf; *p && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') digits.push_back(*p);
    const char* e = std::strchr(buf, 'e');
    int exponent = e ? std::atoi(e + 1) : 0;
    pointPos = exponent + 1 + shift;
  }

  // Integer part digits and fractional digits, padded with zeros.
  std::string whole, frac;
  for (int i = 0; i < pointPos; ++i) whole.push_back(i < int(digits.size()) ? digits[i] : '0');
  for (int i = pointPos; i < int(digits.size()); ++i) {
    if (i < 0) continue;
    frac.push_back(digits[i]);
  }
  if (pointPos < 0) frac.insert(0, std::string(size_t(-pointPos), '0'));
  if (whole.empty()) whole = "0";

  bool roundUp = int(frac.size()) > decimals && frac[decimals] >= '5';
  frac.resize(size_t(decimals), '0');
  if (roundUp) {
    // Propagate the carry through the fraction, then the whole part.
    int i = decimals - 1;
    for (; i >= 0; --i) {
      if (frac[i] == '9') {
        frac[i] = '0';
      } else {
        ++frac[i];
        break;
      }
    }
    if (i < 0) {
      int j = int(whole.size()) - 1;
      for (; j >= 0; --j) {
        if (whole[j] == '9') {
          whole[j] = '0';
        } else {
          ++whole[j];
          break;
        }
      }
      if (j < 0) whole.insert(0, "1");
    }
  }
  // Strip leading zeros of the whole part.
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "0" : whole.substr(nz);

  bool allZero = whole == "0" && frac.find_first_not_of('0') == std::string::npos;
  std::string out = (negative && !allZero) ? "-" : "";
  out += whole;
  if (decimals > 0) out += "." + frac;
  return out;
}

}  // namespace tx
