#include "core/numbers.h"

#include <charconv>

namespace tx {

bool ParseInteger(std::string_view text, long long min, long long max, long long& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes a minus but not a plus; a plus in front of digits is a sign like any other.
  if (*first == '+') {
    ++first;
    if (first == last || *first < '0' || *first > '9') return false;
  }
  long long v = 0;
  auto [end, ec] = std::from_chars(first, last, v, 10);
  if (ec != std::errc() || end != last) return false;
  if (v < min || v > max) return false;
  out = v;
  return true;
}

}  // namespace tx
