// Small value types shared by every layer: cells, integer pairs, float vectors and colours.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tx {

// A map cell: x and y are the grid axes, z is 0 on the map.
struct V3Int {
  int32_t x = 0, y = 0, z = 0;
  constexpr V3Int() = default;
  constexpr V3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr bool operator==(const V3Int&) const = default;
  constexpr V3Int operator+(const V3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr V3Int operator-(const V3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
  // Lexicographic order, only for use as a key in ordered containers.
  constexpr bool operator<(const V3Int& o) const {
    return x != o.x ? x < o.x : (y != o.y ? y < o.y : z < o.z);
  }
  // "(x, y, z)" as log lines write a cell.
  std::string ToString() const;
};

// The value meaning "no cell" in the computer players' memory and searches.
inline constexpr V3Int kUnsetCell{999, 999, 999};

struct V2Int {
  int32_t x = 0, y = 0;
  constexpr bool operator==(const V2Int&) const = default;
};

struct Vec2 {
  float x = 0, y = 0;
  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

// A colour as four floats in 0..1.
struct RGBA {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const RGBA&) const = default;
  // Six hexadecimal digits "RRGGBB" (upper case), as rich text writes a colour.
  std::string Hex6() const;
  // Eight digits "RRGGBBAA".
  std::string Hex8() const;
};

}  // namespace tx

template <>
struct std::hash<tx::V3Int> {
  size_t operator()(const tx::V3Int& v) const noexcept {
    uint64_t h = uint64_t(uint32_t(v.x)) * 0x9E3779B97F4A7C15ULL;
    h ^= uint64_t(uint32_t(v.y)) * 0xC2B2AE3D27D4EB4FULL + (h << 6) + (h >> 2);
    h ^= uint64_t(uint32_t(v.z)) * 0x165667B19E3779F9ULL + (h << 6) + (h >> 2);
    return size_t(h);
  }
};
