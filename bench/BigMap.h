// The 160 × 160 map of the big-map benchmarks, made in code: open land crossed by two rivers
// with fords and two mountain ranges with passes, and a handful of lakes. The same map every
// time.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/so/MapData.h"

namespace tx::bench {

constexpr int kBigSide = 160;
constexpr int kBigMapId = 160160;

inline uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Rivers and ridges are sine-wave bands, lakes are discs.
inline MapData BigMap() {
  MapData map(kBigMapId, "万里江山");
  struct Disc {
    double x, y, r;
  };
  std::vector<Disc> lakes;
  for (int i = 0; i < 9; ++i) {
    const uint64_t h = Mix(1000 + i);
    lakes.push_back({double(h % 140) - 70, double((h >> 16) % 140) - 70, 3.0 + double((h >> 32) % 5)});
  }
  const int h0 = -(kBigSide / 2);
  for (int i = 0; i < kBigSide; ++i)
    for (int j = 0; j < kBigSide; ++j) {
      const int x = h0 + i, y = h0 + j;
      int kind = 0;
      // Two rivers with a ford every 23 cells.
      const double river1 = y - 25 * std::sin(x / 17.0) - 30;
      const double river2 = x - 20 * std::sin(y / 13.0) + 35;
      if ((std::abs(river1) < 1.2 && (x + 200) % 23 > 2) || (std::abs(river2) < 1.2 && (y + 200) % 23 > 2))
        kind = 1;
      // Two ranges with passes.
      const double ridge1 = x + y - 18 * std::sin((x - y) / 21.0);
      const double ridge2 = x - y + 22 * std::cos((x + y) / 19.0) - 60;
      if ((std::abs(ridge1) < 1.5 && (x - y + 400) % 19 > 3) || (std::abs(ridge2) < 1.5 && (x + y + 400) % 17 > 3))
        kind = 2;
      for (const Disc& d : lakes)
        if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < d.r * d.r) kind = 1;
      map.tiles.push_back(TileData({x, y, 0}, kind));
    }
  return map;
}

}  // namespace tx::bench
