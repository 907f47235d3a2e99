// Numbers as the log lines write them: the shortest text that reads back as the same value
// (1.2, 1.75, 9), never a long tail of digits.
#pragma once
#include <charconv>
#include <string>

namespace tx {

inline std::string NumberText(float value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

inline std::string NumberText(double value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace tx
