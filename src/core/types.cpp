#include "core/types.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tx {

std::string V3Int::ToString() const {
  // "(x, y, z)", written into one buffer: the decision log writes cells by the thousand.
  char buffer[48];
  char* p = buffer;
  *p++ = '(';
  p = std::to_chars(p, buffer + sizeof buffer, x).ptr;
  *p++ = ',';
  *p++ = ' ';
  p = std::to_chars(p, buffer + sizeof buffer, y).ptr;
  *p++ = ',';
  *p++ = ' ';
  p = std::to_chars(p, buffer + sizeof buffer, z).ptr;
  *p++ = ')';
  return std::string(buffer, size_t(p - buffer));
}

namespace {
int Byte(float f) {
  if (f < 0) f = 0;
  if (f > 1) f = 1;
  return int(std::lround(f * 255.0f));
}
}  // namespace

std::string RGBA::Hex6() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", Byte(r), Byte(g), Byte(b));
  return buf;
}

std::string RGBA::Hex8() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", Byte(r), Byte(g), Byte(b), Byte(a));
  return buf;
}

}  // namespace tx
