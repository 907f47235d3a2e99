// Numbers as the log lines write them: a float as the shortest text that reads back as the same
// value (1.2, 1.75, 9), a double with at most 15 significant digits; never a long tail of digits.
#pragma once
#include <charconv>
#include <string>

namespace tx {

inline std::string NumberText(float value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

// A double is written with at most 15 significant digits, so that a product such as
// 14 × 20 × 0.01 reads 2.8 rather than 2.8000000000000003.
inline std::string NumberText(double value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

}  // namespace tx
