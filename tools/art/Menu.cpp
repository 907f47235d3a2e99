// The pictures of the screens around the match: painted landscapes behind the main menu (ink-wash
// mountains, rivers, the long wall, a walled river town), the title's brush stroke and seal, and
// the leader store's portrait frame, centre glow and lock.
#include "Menu.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Smooth(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// ---- sky, mist and paper ----

void Sky(Canvas& c, Col top, Col low, uint32_t seed) {
  const float w = float(c.W()), h = float(c.H());
  c.FillFn(Rect(0, 0, w, h), [&](float x, float y) {
    float t = Clamp01(y / (h * 0.75f));
    Col col = Mix(top, low, t);
    // Faint cloud bands, as thin wash on the paper.
    float cl = Fbm(x * 0.0016f, y * 0.006f, seed, 4);
    float band = Smooth(0.55f, 0.8f, cl) * (1 - t) * 0.5f;
    col = Mix(col, Hex(0xf7efd9), band);
    return Shade(col, 1 + (Fbm(x * 0.01f, y * 0.01f, seed + 5, 2) - 0.5f) * 0.05f);
  });
}

// A soft horizontal band of mist: strongest at its middle, torn by noise.
void Mist(Canvas& c, float y, float thickness, float strength, uint32_t seed, Col colour) {
  const float w = float(c.W());
  c.FillFn(Rect(0, y - thickness, w, thickness * 2), [&](float x, float yy) {
    float d = std::fabs(yy - y) / thickness;
    float n = Fbm(x * 0.0022f, yy * 0.012f, seed, 4);
    float a = (1 - Smooth(0.0f, 1.0f, d)) * Smooth(0.25f, 0.75f, n) * strength;
    return WithAlpha(colour, a);
  });
}

// The red sun of a seal, half dissolved in the sky.
void Sun(Canvas& c, float x, float y, float r, float alpha) {
  c.FillFn(Ellipse(x, y, r * 1.6f, r * 1.6f, 64), [&](float px, float py) {
    float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y)) / r;
    return WithAlpha(Hex(0xe07050), Clamp01(1.6f - d) * 0.18f * alpha);
  });
  c.FillFn(Ellipse(x, y, r, r, 64), [&](float px, float py) {
    float n = Fbm(px * 0.03f, py * 0.03f, 77, 3);
    return WithAlpha(Mix(Hex(0xc8402c), Hex(0xe0644a), n), alpha * (0.82f + n * 0.18f));
  });
}

// ---- mountains ----

struct PeakSpec {
  float x, height, width;
};

// The outline of a range: the highest of its peaks at each x, roughened by noise. A peak is
// steeper on one side than the other and carries two lower shoulders, as a painted peak does.
float RangeHeight(float x, const std::vector<PeakSpec>& peaks, float rough, uint32_t seed) {
  float h = 0;
  for (size_t i = 0; i < peaks.size(); ++i) {
    const PeakSpec& p = peaks[i];
    uint32_t hsh = Hash32(seed * 31u + uint32_t(i) * 7919u);
    float lean = ((hsh & 255) / 255.0f - 0.5f) * 0.5f;
    auto shape = [&](float cx, float height, float width) {
      float d = (x - cx) / width;
      float u = std::fabs(d);
      if (u >= 1) return 0.0f;
      float k = d < 0 ? 1.5f + lean : 1.5f - lean;
      return height * std::pow(1 - u, k);
    };
    float side = ((hsh >> 8) & 1) ? 1.0f : -1.0f;
    h = std::max(h, shape(p.x, p.height, p.width));
    h = std::max(h, shape(p.x + side * p.width * 0.42f, p.height * 0.62f, p.width * 0.5f));
    h = std::max(h, shape(p.x - side * p.width * 0.5f, p.height * 0.45f, p.width * 0.45f));
  }
  float n = (Fbm(x * 0.005f, 0.5f, seed, 5) - 0.5f) * 2;
  float ridged = 1 - std::fabs(Noise2(x * 0.025f, 3.1f, seed + 3) * 2 - 1);
  return std::max(0.0f, h + n * rough + ridged * rough * 0.3f);
}

// The height on screen of a range's ridge at x.
float Surface(float x, float baseY, const std::vector<PeakSpec>& peaks, float rough, uint32_t seed) {
  return baseY - RangeHeight(x, peaks, rough, seed);
}

// One range of ink-wash mountains: dark at the ridge, fading into the mist below, with the
// vertical texture strokes of a brush.
void Range(Canvas& c, float baseY, const std::vector<PeakSpec>& peaks, float rough, Col ink,
           Col mist, float fade, uint32_t seed, Col summit = Col{0, 0, 0, 0}) {
  const float w = float(c.W());
  Poly p{{0, baseY + fade}};
  for (int k = 0; k <= 240; ++k) {
    float x = w * k / 240;
    p.push_back({x, baseY - RangeHeight(x, peaks, rough, seed)});
  }
  p.push_back({w, baseY + fade});
  c.FillFn(p, [&](float x, float y) {
    float top = baseY - RangeHeight(x, peaks, rough, seed);
    float depth = (y - top);
    float t = Clamp01(depth / std::max(1.0f, (baseY + fade - top)));
    // Brush texture: streaks that run down the slopes.
    float streak = Fbm(x * 0.035f + y * 0.004f, y * 0.006f, seed + 11, 3);
    float cun = Smooth(0.45f, 0.75f, streak) * (1 - t) * 0.35f;
    Col col = Mix(ink, mist, Smooth(0.0f, 1.0f, t) * 0.9f);
    if (summit.a > 0) col = Mix(col, summit, (1 - Smooth(0.0f, 0.35f, t)) * summit.a);
    col = Shade(col, 1 - cun);
    // The edge itself is a little darker, as where the brush first touched.
    float edge = 1 - Smooth(0.0f, 6.0f, depth);
    col = Shade(col, 1 - edge * 0.25f);
    float a = (1 - Smooth(0.55f, 1.0f, t)) * ink.a;
    return WithAlpha(col, a);
  });
}

// ---- trees, boats, buildings ----

// A pine: a leaning, twisted trunk and flat clouds of needles, ragged underneath.
void Pine(Canvas& c, float x, float y, float s, uint32_t seed) {
  Rng r(seed);
  Col needle = Hex(0x26352a), needleLight = Hex(0x46604a);
  float lean = r.R(-0.35f, 0.35f);
  P top{x + lean * 60 * s, y - 100 * s};
  Poly trunk = Bezier({x - 4 * s, y}, {x - 14 * s, y - 40 * s}, {top.x + 10 * s, top.y + 40 * s}, {top.x - 1.5f * s, top.y}, 14);
  Poly back = Bezier({top.x + 1.5f * s, top.y}, {top.x + 16 * s, top.y + 40 * s}, {x - 6 * s, y - 40 * s}, {x + 5 * s, y}, 14);
  trunk.insert(trunk.end(), back.begin(), back.end());
  c.Ink(trunk, Hex(0x4a3426), 1.2f * s, 0.2f);
  for (int i = 0; i < 5; ++i) {
    float t = 0.3f + i * 0.16f;
    float u = 1 - t;
    // A point on the trunk's middle line, and a branch out to the cluster.
    float bx = u * u * u * x + 3 * u * u * t * (x - 10 * s) + 3 * u * t * t * (top.x + 12 * s) + t * t * t * top.x;
    float by = y + (top.y - y) * t;
    float dir = (i % 2 ? 1.0f : -1.0f);
    float cx = bx + dir * r.R(10, 26) * s, cy = by - 4 * s;
    c.Line({bx, by}, {cx, cy + 2 * s}, 2.2f * s, Hex(0x3a281c));
    float rx = (44 - i * 5) * s * r.R(0.85f, 1.15f), ry = 11 * s;
    Poly cloud;
    for (int k = 0; k <= 16; ++k) {
      float a = kPi + kPi * k / 16;
      cloud.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    // The ragged underside: a fringe of needle tips.
    for (int k = 0; k <= 14; ++k) {
      float px = cx + rx - 2 * rx * k / 14;
      float py = cy + (k % 2 ? 5.0f : 1.0f) * s + r.R(0, 2) * s;
      cloud.push_back({px, py});
    }
    c.Fill(Translate(cloud, 2 * s, 3 * s), WithAlpha(pal::ink, 0.25f));
    c.Ink(cloud, Mix(needle, needleLight, r.F() * 0.4f), 0.0f, 0.35f);
    for (int k = 0; k < 9; ++k) {
      float px = cx - rx * 0.8f + 1.6f * rx * k / 8;
      c.Line({px, cy - ry * 0.5f}, {px + dir * 3 * s, cy - ry * 0.5f - 4 * s}, 1.0f * s, WithAlpha(needleLight, 0.7f));
    }
  }
}

void Boat(Canvas& c, float x, float y, float s, bool sail) {
  Poly hull = Bezier({x - 40 * s, y - 6 * s}, {x - 20 * s, y + 8 * s}, {x + 20 * s, y + 8 * s}, {x + 44 * s, y - 8 * s}, 12);
  hull.push_back({x - 40 * s, y - 6 * s});
  c.Ink(hull, Hex(0x3a2a1e), 1.0f * s, 0.1f);
  c.Fill(Rect(x - 30 * s, y + 7 * s, 70 * s, 2 * s), WithAlpha(pal::white, 0.5f));
  if (sail) {
    c.Line({x, y - 4 * s}, {x + 2 * s, y - 70 * s}, 1.6f * s, pal::ink);
    Poly cloth{{x + 3 * s, y - 66 * s}, {x + 30 * s, y - 58 * s}, {x + 26 * s, y - 16 * s}, {x + 3 * s, y - 12 * s}};
    c.Ink(cloth, Hex(0xd8c59a), 1.0f * s, 0.15f);
    for (int i = 1; i < 5; ++i)
      c.Line({x + 3 * s, y - 66 * s + i * 10.8f * s}, {x + 30 * s - i * 0.8f * s, y - 58 * s + i * 8.4f * s}, 0.8f * s,
             WithAlpha(pal::inkSoft, 0.7f));
  } else {
    // A fisherman with his pole.
    c.Fill(Ellipse(x - 6 * s, y - 14 * s, 5 * s, 8 * s, 16), pal::ink);
    c.Fill(Poly{{x - 14 * s, y - 20 * s}, {x + 2 * s, y - 20 * s}, {x - 6 * s, y - 27 * s}}, Hex(0x6a5a40));
    c.Line({x - 2 * s, y - 14 * s}, {x + 50 * s, y - 46 * s}, 1.0f * s, pal::ink);
    c.Line({x + 50 * s, y - 46 * s}, {x + 52 * s, y - 4 * s}, 0.5f * s, WithAlpha(pal::ink, 0.6f));
  }
}

// A roof with upturned eaves, centred at x with its eave line at y.
void Roof(Canvas& c, float x, float y, float w, float h, Col tile) {
  Poly roof{{x - w / 2 - w * 0.12f, y - h * 0.25f},
            {x - w / 2 + w * 0.02f, y},
            {x + w / 2 - w * 0.02f, y},
            {x + w / 2 + w * 0.12f, y - h * 0.25f},
            {x + w * 0.28f, y - h * 0.7f},
            {x + w * 0.1f, y - h},
            {x - w * 0.1f, y - h},
            {x - w * 0.28f, y - h * 0.7f}};
  c.Ink(roof, tile, 1.2f, 0.1f);
  c.Line({x - w * 0.12f, y - h}, {x + w * 0.12f, y - h}, 2.0f, pal::ink);
}

// A gate tower: a stone base with an arch and two roofed storeys.
void GateTower(Canvas& c, float x, float groundY, float s) {
  c.Ink(Rect(x - 60 * s, groundY - 50 * s, 120 * s, 50 * s), Hex(0x8c8272), 1.2f * s, 0.15f);
  Poly arch = Bezier({x - 14 * s, groundY}, {x - 14 * s, groundY - 36 * s}, {x + 14 * s, groundY - 36 * s}, {x + 14 * s, groundY}, 10);
  c.Fill(arch, Hex(0x2a1e16));
  c.Ink(Rect(x - 44 * s, groundY - 80 * s, 88 * s, 30 * s), Hex(0xa23a2a), 1.0f * s, 0.1f);
  for (int i = -3; i <= 3; ++i) c.Line({x + i * 13 * s, groundY - 80 * s}, {x + i * 13 * s, groundY - 50 * s}, 1.2f * s, WithAlpha(pal::ink, 0.7f));
  Roof(c, x, groundY - 76 * s, 110 * s, 26 * s, Hex(0x3e4450));
  c.Ink(Rect(x - 30 * s, groundY - 118 * s, 60 * s, 22 * s), Hex(0xa23a2a), 1.0f * s, 0.1f);
  Roof(c, x, groundY - 114 * s, 82 * s, 30 * s, Hex(0x3e4450));
}

// A city wall along the ground between x0 and x1, with crenels and towers.
void CityWall(Canvas& c, float x0, float x1, float groundY, float height, uint32_t seed) {
  Rng r(seed);
  c.InkFn(Rect(x0, groundY - height, x1 - x0, height), [&](float x, float y) {
    // Courses of brick.
    float row = std::fmod(y - groundY, 7.0f);
    float n = Fbm(x * 0.05f, y * 0.05f, seed, 2);
    Col col = Mix(Hex(0x8a7e6a), Hex(0xa89a80), n);
    if (std::fabs(row) < 0.8f) col = Shade(col, 0.85f);
    return col;
  }, 1.2f);
  for (float x = x0; x + 8 < x1; x += 14) c.Ink(Rect(x, groundY - height - 7, 8, 7), Hex(0x8a7e6a), 0.8f, 0.0f);
  for (float x = x0 + 60 + r.R(0, 40); x < x1 - 40; x += 170 + r.R(0, 80)) {
    c.Ink(Rect(x - 16, groundY - height - 22, 32, 22 + height), Hex(0x978a74), 1.0f, 0.1f);
    Roof(c, x, groundY - height - 20, 44, 16, Hex(0x3e4450));
  }
}

// The long wall running along a ridge line given as points.
void LongWall(Canvas& c, const Poly& line, float s, uint32_t seed) {
  Rng r(seed);
  const float wallH = 14 * s;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    P a = line[i], b = line[i + 1];
    Poly band{{a.x, a.y - wallH}, {b.x, b.y - wallH}, {b.x, b.y}, {a.x, a.y}};
    c.Ink(band, Hex(0x9a8c72), 0.9f * s, 0.14f);
    float len = std::hypot(b.x - a.x, b.y - a.y);
    int crenels = std::max(1, int(len / (7 * s)));
    for (int k = 0; k < crenels; k += 2) {
      float t = (k + 0.5f) / crenels;
      float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t - wallH;
      c.Fill(Rect(x - 2 * s, y - 4 * s, 4 * s, 4 * s), Hex(0x6e634f));
    }
  }
  for (size_t i = 1; i + 1 < line.size(); i += 3) {
    P p = line[i];
    c.Ink(Rect(p.x - 11 * s, p.y - wallH - 18 * s, 22 * s, 18 * s + wallH), Hex(0xa09276), 0.9f * s, 0.12f);
    c.Fill(Rect(p.x - 3 * s, p.y - wallH - 12 * s, 6 * s, 6 * s), Hex(0x2a1e16));
    Roof(c, p.x, p.y - wallH - 17 * s, 30 * s, 11 * s, Hex(0x4a4e58));
  }
  (void)r;
}

// A winding river from the back of the picture to its front edge.
void River(Canvas& c, float farX, float farY, float nearX, float nearW, uint32_t seed) {
  const float h = float(c.H());
  auto centre = [&](float y) {
    float t = Clamp01((y - farY) / (h - farY));
    float sway = std::sin(t * 4.2f + 0.8f) * 160 * t + (Fbm(t * 3, 0.2f, seed, 2) - 0.5f) * 60;
    return farX + (nearX - farX) * t + sway;
  };
  auto halfWidth = [&](float y) {
    float t = Clamp01((y - farY) / (h - farY));
    return 6 + nearW * 0.5f * t * t;
  };
  Poly left, right;
  for (int k = 0; k <= 80; ++k) {
    float y = farY + (h + 10 - farY) * k / 80;
    left.push_back({centre(y) - halfWidth(y), y});
    right.push_back({centre(y) + halfWidth(y), y});
  }
  std::reverse(right.begin(), right.end());
  left.insert(left.end(), right.begin(), right.end());
  c.FillFn(left, [&](float x, float y) {
    float t = Clamp01((y - farY) / (h - farY));
    float n = Fbm(x * 0.01f, y * 0.04f, seed + 2, 3);
    Col col = Mix(Hex(0xcfd6c8), Hex(0x8fa8a4), t * 0.8f + n * 0.2f);
    float edge = std::fabs(x - centre(y)) / halfWidth(y);
    col = Mix(col, Hex(0xe6e2cc), Smooth(0.75f, 1.0f, edge) * 0.6f);
    return col;
  });
  Rng r(seed);
  for (int i = 0; i < 90; ++i) {
    float y = farY + (h - farY) * std::pow(r.F(), 0.7f);
    float t = Clamp01((y - farY) / (h - farY));
    float x = centre(y) + r.R(-0.8f, 0.8f) * halfWidth(y);
    float l = 8 + 40 * t;
    c.Stroke(Bezier({x - l, y}, {x - l * 0.3f, y - 2 * t - 1}, {x + l * 0.3f, y - 2 * t - 1}, {x + l, y}, 8), 0.8f + 1.5f * t,
             WithAlpha(pal::white, 0.5f));
  }
}

// A foreground bank of rock and grass rising from one side.
void Bank(Canvas& c, float fromX, float toX, float topY, float seedF, uint32_t seed, bool left) {
  const float h = float(c.H());
  Poly p;
  for (int k = 0; k <= 60; ++k) {
    float t = float(k) / 60;
    float x = fromX + (toX - fromX) * t;
    float rise = left ? (1 - t) : t;
    float y = topY + (1 - std::pow(rise, 0.6f)) * (h - topY) * 0.8f - (Fbm(x * 0.01f, seedF, seed, 3) - 0.5f) * 40;
    p.push_back({x, y});
  }
  p.push_back({toX, h + 2});
  p.push_back({fromX, h + 2});
  c.FillFn(p, [&](float x, float y) {
    float n = Fbm(x * 0.012f, y * 0.012f, seed + 4, 4);
    float streak = Smooth(0.5f, 0.8f, Fbm(x * 0.04f + y * 0.01f, y * 0.008f, seed + 6, 3));
    Col col = Mix(Hex(0x5b5340), Hex(0x8a7a58), n);
    col = Mix(col, Hex(0x56683e), Smooth(0.55f, 0.8f, n) * 0.6f);
    return Shade(col, 1 - streak * 0.3f);
  });
  c.Stroke(Poly(p.begin(), p.begin() + 61), 2.5f, WithAlpha(pal::ink, 0.8f));
}

void Birds(Canvas& c, float x, float y, int n, float s, uint32_t seed) {
  Rng r(seed);
  for (int i = 0; i < n; ++i) {
    float bx = x + r.R(-120, 120) * s, by = y + r.R(-40, 40) * s, w = r.R(6, 11) * s;
    c.Stroke({{bx - w, by - w * 0.3f}, {bx - w * 0.4f, by - w * 0.45f}, {bx, by}, {bx + w * 0.4f, by - w * 0.45f}, {bx + w, by - w * 0.3f}},
             1.4f * s, WithAlpha(pal::ink, 0.8f));
  }
}

// The backgrounds cover the window: on a 16:10 window a twentieth of the picture's width is cut
// on either side, so the corner seal stands inside that.
constexpr float kSealX = 1730;

// The painter's seal in a corner: a small red square with white strokes.
void Seal(Canvas& c, float x, float y, float s) {
  c.Ink(RoundRect(x, y, 44 * s, 44 * s, 4 * s), Hex(0xb0362a), 0.0f, 0.2f);
  Col white = WithAlpha(pal::white, 0.9f);
  c.Fill(Rect(x + 9 * s, y + 10 * s, 26 * s, 3.5f * s), white);
  c.Fill(Rect(x + 7 * s, y + 20 * s, 30 * s, 3.5f * s), white);
  c.Fill(Rect(x + 20.3f * s, y + 10 * s, 3.5f * s, 26 * s), white);
  c.Fill(Poly{{x + 20 * s, y + 22 * s}, {x + 12 * s, y + 36 * s}, {x + 9 * s, y + 34 * s}, {x + 18 * s, y + 21 * s}}, white);
  c.Fill(Poly{{x + 24 * s, y + 22 * s}, {x + 34 * s, y + 35 * s}, {x + 37 * s, y + 33 * s}, {x + 26 * s, y + 21 * s}}, white);
}

void Finish(Canvas& c, uint32_t seed) {
  c.PaperGrain(seed, 0.05f);
  // Darker edges, as old paper browned at the borders.
  const float w = float(c.W()), h = float(c.H());
  c.FillFn(Rect(0, 0, w, h), [&](float x, float y) {
    float dx = std::fabs(x / w - 0.5f) * 2, dy = std::fabs(y / h - 0.5f) * 2;
    float v = Smooth(0.55f, 1.25f, std::sqrt(dx * dx * 0.8f + dy * dy));
    return WithAlpha(Hex(0x3a2414), v * 0.55f);
  });
}

// ---- the four landscapes ----

// 千里江山: blue-green peaks over a winding river, pines on the bank, boats.
void Landscape0(Canvas& c) {
  Sky(c, Hex(0xd8c89e), Hex(0xf1e6c8), 11);
  Sun(c, 1460, 230, 58, 0.85f);
  Birds(c, 1230, 260, 7, 1.0f, 3);
  Range(c, 560, {{300, 260, 380}, {760, 330, 320}, {1180, 240, 360}, {1640, 300, 340}}, 40, Hex(0x8ea59c, 0.55f),
        Hex(0xe9e0c4), 120, 21);
  Mist(c, 560, 60, 0.8f, 5, Hex(0xf1e8cc));
  Range(c, 680, {{120, 300, 300}, {560, 420, 260}, {980, 300, 300}, {1500, 380, 280}, {1900, 260, 260}}, 50,
        Hex(0x4f7a6c, 0.85f), Hex(0xe5dcbf), 150, 22, Hex(0x3f7f86, 0.45f));
  Mist(c, 690, 70, 0.85f, 6, Hex(0xf3ead0));
  River(c, 1010, 700, 1180, 900, 31);
  Mist(c, 712, 40, 0.7f, 13, Hex(0xf3ead0));
  Range(c, 860, {{-60, 380, 420}, {380, 220, 260}}, 40, Hex(0x34503f, 0.95f), Hex(0xd8ceae), 120, 23, Hex(0x2f6a5a, 0.5f));
  Range(c, 860, {{1880, 420, 360}, {1560, 200, 240}}, 40, Hex(0x3a5444, 0.95f), Hex(0xd8ceae), 120, 24, Hex(0x2f6a5a, 0.5f));
  Boat(c, 1120, 820, 1.2f, true);
  Boat(c, 1010, 720, 0.6f, true);
  Boat(c, 1300, 960, 1.4f, false);
  Bank(c, -10, 620, 880, 0.3f, 41, true);
  Pine(c, 240, 940, 1.9f, 51);
  Pine(c, 380, 960, 1.4f, 52);
  Bank(c, 1500, 1930, 900, 0.7f, 42, false);
  Pine(c, 1720, 950, 1.7f, 53);
  Seal(c, kSealX, 80, 1.2f);
  Finish(c, 61);
}

// 长城: the long wall climbing over ridges at sunset.
void Landscape1(Canvas& c) {
  Sky(c, Hex(0xdcb98a), Hex(0xf2dcb8), 12);
  Sun(c, 1380, 300, 80, 0.9f);
  Range(c, 600, {{200, 220, 360}, {700, 260, 400}, {1300, 300, 380}, {1800, 240, 360}}, 40, Hex(0xa08e80, 0.5f),
        Hex(0xeedcbc), 120, 25);
  Mist(c, 600, 70, 0.85f, 7, Hex(0xf2dfc0));
  const float base2 = 760;
  std::vector<PeakSpec> ridge{{100, 250, 360}, {560, 330, 330}, {1020, 280, 300}, {1460, 370, 330}, {1900, 260, 320}};
  Range(c, base2, ridge, 30, Hex(0x6a6454, 0.9f), Hex(0xe8d6b4), 160, 26);
  Poly wall;
  for (int k = 0; k <= 48; ++k) {
    float x = -20 + 1960.0f * k / 48;
    wall.push_back({x, base2 - RangeHeight(x, ridge, 30, 26) + 10});
  }
  LongWall(c, wall, 1.3f, 9);
  Mist(c, 820, 70, 0.9f, 8, Hex(0xf0dcbc));
  const std::vector<PeakSpec> front{{-40, 300, 420}, {520, 160, 300}, {1300, 220, 360}, {1960, 320, 400}};
  Range(c, 1000, front, 40, Hex(0x403a30, 0.96f), Hex(0xcfbf9c), 140, 27);
  Pine(c, 1560, Surface(1560, 1000, front, 40, 27) + 14, 1.5f, 54);
  Pine(c, 230, Surface(230, 1000, front, 40, 27) + 14, 1.8f, 55);
  Birds(c, 980, 260, 9, 1.2f, 4);
  Seal(c, kSealX, 80, 1.2f);
  Finish(c, 62);
}

// 江城: a walled town with its gate tower on the far bank of a wide river, sails on the water.
void Landscape2(Canvas& c) {
  Sky(c, Hex(0xd4c6a2), Hex(0xeee4ca), 13);
  Sun(c, 1540, 260, 50, 0.75f);
  Range(c, 520, {{420, 200, 420}, {980, 280, 380}, {1520, 220, 400}}, 40, Hex(0x97a39a, 0.5f), Hex(0xece2c6), 110, 28);
  Mist(c, 530, 60, 0.8f, 9, Hex(0xf0e7cd));
  Range(c, 620, {{200, 140, 300}, {820, 180, 280}, {1400, 150, 300}, {1880, 200, 260}}, 40, Hex(0x5e6e5e, 0.85f),
        Hex(0xe2d8ba), 110, 29);
  // The far bank and the town upon it.
  c.FillFn(Rect(0, 640, 1920, 60), [&](float x, float y) {
    return Mix(Hex(0x8b8a6c), Hex(0xb8b08c), Fbm(x * 0.01f, y * 0.05f, 5, 3));
  });
  CityWall(c, 560, 1460, 668, 42, 14);
  GateTower(c, 1010, 668, 1.0f);
  // Roofs inside the walls.
  Rng r(15);
  for (int i = 0; i < 9; ++i) Roof(c, 640 + i * 95 + r.R(-10, 10), 620 - r.R(0, 14), 60, 18, Hex(0x4e525a));
  // The river fills the lower half.
  c.FillFn(Rect(0, 690, 1920, 390), [&](float x, float y) {
    float t = (y - 690) / 390;
    float n = Fbm(x * 0.004f, y * 0.02f, 17, 3);
    return Mix(Hex(0xd6d8c6), Hex(0x9cb0a8), t * 0.8f + n * 0.2f);
  });
  // The town reflected in the water.
  c.FillFn(Rect(560, 690, 900, 36), [&](float x, float y) {
    float wave = Noise2(x * 0.05f, y * 0.4f, 3);
    return WithAlpha(Hex(0x7e7a6a), (1 - (y - 690) / 36) * 0.35f * wave);
  });
  Rng w(16);
  for (int i = 0; i < 110; ++i) {
    float y = 700 + 380 * std::pow(w.F(), 0.8f), t = (y - 690) / 390;
    float x = w.R(0, 1920), l = 10 + 46 * t;
    c.Stroke(Bezier({x - l, y}, {x - l * 0.3f, y - 1 - 2 * t}, {x + l * 0.3f, y - 1 - 2 * t}, {x + l, y}, 8), 0.8f + 1.6f * t,
             WithAlpha(pal::white, 0.45f));
  }
  Boat(c, 420, 800, 1.1f, true);
  Boat(c, 1380, 760, 0.8f, true);
  Boat(c, 1640, 900, 1.5f, true);
  Boat(c, 820, 980, 1.3f, false);
  Bank(c, -10, 520, 930, 0.2f, 43, true);
  Pine(c, 150, 1000, 2.0f, 56);
  Birds(c, 820, 300, 6, 1.0f, 5);
  Seal(c, kSealX, 80, 1.2f);
  Finish(c, 63);
}

// 群峰: tall peaks rising from a sea of cloud, a pavilion on a cliff.
void Landscape3(Canvas& c) {
  Sky(c, Hex(0xcfc4a6), Hex(0xefe6cc), 14);
  Sun(c, 1240, 230, 54, 0.8f);
  Range(c, 640, {{700, 420, 240}, {1000, 520, 220}, {1300, 440, 240}, {1700, 380, 260}}, 40, Hex(0x8a958c, 0.5f),
        Hex(0xece2c6), 140, 30);
  Mist(c, 620, 90, 0.9f, 10, Hex(0xf2e9d0));
  Range(c, 800, {{200, 360, 220}, {520, 520, 200}, {860, 380, 200}, {1480, 560, 210}, {1820, 420, 220}}, 50,
        Hex(0x4c5e52, 0.9f), Hex(0xe4dbbe), 170, 31, Hex(0x3a6a62, 0.35f));
  Mist(c, 800, 110, 0.95f, 11, Hex(0xf4ecd4));
  Mist(c, 900, 90, 0.8f, 12, Hex(0xf4ecd4));
  // A cliff in front with a pavilion and pines.
  const std::vector<PeakSpec> cliff{{1500, 520, 300}, {1780, 400, 260}};
  Range(c, 1080, cliff, 30, Hex(0x2f3a30, 0.97f), Hex(0xcdbf9e), 60, 32, Hex(0x2f5a4a, 0.4f));
  // A pavilion set into the cliff just under its summit.
  float top = std::max(Surface(1470, 1080, cliff, 30, 32), Surface(1530, 1080, cliff, 30, 32)) + 6;
  c.Ink(Rect(1460, top - 50, 80, 56), Hex(0xa23a2a), 1.2f, 0.1f);
  for (int i = 0; i < 4; ++i) c.Line({1466 + i * 22.5f, top - 50}, {1466 + i * 22.5f, top + 6}, 2.0f, pal::ink);
  Roof(c, 1500, top - 46, 120, 40, Hex(0x3e4450));
  Pine(c, 1640, Surface(1640, 1080, cliff, 30, 32) + 16, 1.5f, 57);
  const std::vector<PeakSpec> left{{-80, 460, 360}, {260, 280, 240}};
  Range(c, 1080, left, 40, Hex(0x303a32, 0.97f), Hex(0xcdbf9e), 60, 33);
  Pine(c, 150, Surface(150, 1080, left, 40, 33) + 16, 1.6f, 58);
  Birds(c, 880, 340, 8, 1.1f, 6);
  Seal(c, kSealX, 80, 1.2f);
  Finish(c, 64);
}

}  // namespace

int MenuBackgroundCount() { return 4; }

void PaintMenuBackground(Canvas& c, int index) {
  switch (index) {
    case 0: Landscape0(c); break;
    case 1: Landscape1(c); break;
    case 2: Landscape2(c); break;
    default: Landscape3(c); break;
  }
}

// The title's stroke: one broad pass of a loaded brush, ragged at both ends and streaked where
// the brush ran dry, with a seal beside it.
void PaintTitleStroke(Canvas& c) {
  const float w = float(c.W()), h = float(c.H());
  const float cy = h * 0.52f;
  Poly top, bottom;
  for (int k = 0; k <= 120; ++k) {
    float t = float(k) / 120;
    float x = w * (0.04f + 0.86f * t);
    float thick = h * 0.34f * (0.55f + 0.45f * std::sin(t * kPi)) * (1 - 0.35f * t);
    float wob = (Fbm(t * 6, 0.3f, 91, 3) - 0.5f) * h * 0.08f;
    top.push_back({x, cy - thick + wob - t * h * 0.05f});
    bottom.push_back({x, cy + thick * 0.85f + wob - t * h * 0.02f});
  }
  std::reverse(bottom.begin(), bottom.end());
  top.insert(top.end(), bottom.begin(), bottom.end());
  c.FillFn(top, [&](float x, float y) {
    float t = x / w;
    float dry = Smooth(0.5f, 0.78f, Fbm(x * 0.004f, y * 0.09f, 92, 3));
    float a = (1 - dry * Smooth(0.45f, 0.95f, t)) * 0.93f;
    float n = Fbm(x * 0.02f, y * 0.02f, 93, 3);
    return WithAlpha(Mix(Hex(0x1c130e), Hex(0x3a2a20), n), a);
  });
  // Splashes at the start of the stroke.
  Rng r(94);
  for (int i = 0; i < 10; ++i)
    c.Fill(Ellipse(w * 0.04f + r.R(-20, 30), cy + r.R(-h * 0.3f, h * 0.3f), r.R(2, 6), r.R(2, 6), 12), WithAlpha(Hex(0x1c130e), 0.8f));
  float s = h / 110;
  Seal(c, w * 0.9f, cy - 24 * s, s);
}

// A ring between two rounded rectangles (the even-odd fill leaves the inside open).
Poly Ring(float x, float y, float w, float h, float r, float inset, float innerR) {
  Poly outer = RoundRect(x, y, w, h, r);
  Poly inner = RoundRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, innerR);
  std::reverse(inner.begin(), inner.end());
  Poly p = outer;
  p.push_back(outer.front());
  p.insert(p.end(), inner.begin(), inner.end());
  p.push_back(inner.front());
  return p;
}

// The store's portrait frame: carved dark wood with gold lines, open in the middle.
void PaintPortraitFrame(Canvas& c) {
  const float w = float(c.W()), h = float(c.H());
  c.InkFn(Ring(2, 2, w - 4, h - 4, 16, 16, 6), [&](float x, float y) {
    float n = Fbm(x * 0.05f, y * 0.2f, 101, 3);
    return Mix(Hex(0x3b2416), Hex(0x6a4428), n);
  }, 2.0f);
  c.Stroke(RoundRect(8, 8, w - 16, h - 16, 12), 2.5f, pal::gold, true);
  c.Stroke(RoundRect(15, 15, w - 30, h - 30, 7), 1.5f, pal::goldLight, true);
  for (float x : {9.0f, w - 9.0f})
    for (float y : {9.0f, h - 9.0f}) {
      c.Ink(Diamond(x, y, 16, 16), pal::gold, 1.0f, 0.0f);
      c.Disc(x, y, 2.5f, pal::lacquer);
    }
  // A name plate at the bottom edge.
  c.Ink(RoundRect(w * 0.3f, h - 14, w * 0.4f, 12, 4), pal::lacquer, 1.2f, 0.1f);
}

// The soft gold glow behind the portrait in the centre of the store.
void PaintSelectGlow(Canvas& c) {
  const float w = float(c.W()), h = float(c.H());
  c.FillFn(Rect(0, 0, w, h), [&](float x, float y) {
    // Distance outside a rounded rectangle inset by the glow's reach.
    float reach = 36;
    float dx = std::max(0.0f, std::fabs(x - w / 2) - (w / 2 - reach));
    float dy = std::max(0.0f, std::fabs(y - h / 2) - (h / 2 - reach));
    float d = std::sqrt(dx * dx + dy * dy) / reach;
    float a = std::pow(Clamp01(1 - d), 2.0f);
    return WithAlpha(Mix(pal::goldLight, pal::gold, d), a * 0.9f);
  });
}

// A padlock on a round plate for locked leaders.
void PaintLock(Canvas& c) {
  const float w = float(c.W());
  float s = w / 96;
  c.Ink(Ellipse(48 * s, 48 * s, 44 * s, 44 * s, 48), Hex(0x2a1c14, 0.85f), 2.0f * s, 0.0f);
  c.Stroke(Ellipse(48 * s, 48 * s, 40 * s, 40 * s, 48), 2.0f * s, pal::gold, true);
  Poly shackle = Bezier({34 * s, 46 * s}, {32 * s, 18 * s}, {64 * s, 18 * s}, {62 * s, 46 * s}, 16);
  c.Stroke(shackle, 7 * s, pal::goldDark);
  c.Stroke(shackle, 4 * s, pal::goldLight);
  c.Ink(RoundRect(26 * s, 42 * s, 44 * s, 34 * s, 5 * s), pal::gold, 1.6f * s, 0.12f);
  c.Disc(48 * s, 56 * s, 5 * s, pal::ink);
  c.Fill(Poly{{46 * s, 58 * s}, {50 * s, 58 * s}, {52 * s, 68 * s}, {44 * s, 68 * s}}, pal::ink);
}

// The big buttons of the menus: a lacquered plank with gold rims; hover glows, pressed sinks.
void PaintMenuButton(Canvas& c, int state) {
  const float w = float(c.W()), h = float(c.H());
  Col base = state == 1 ? Hex(0xb43a2c) : state == 2 ? Hex(0x7a2018) : state == 3 ? Hex(0x5a5048) : Hex(0x8e2a20);
  if (state == 1) {
    c.FillFn(Rect(0, 0, w, h), [&](float x, float y) {
      float dx = std::max(0.0f, std::fabs(x - w / 2) - (w / 2 - 14));
      float dy = std::max(0.0f, std::fabs(y - h / 2) - (h / 2 - 14));
      float d = std::sqrt(dx * dx + dy * dy) / 10;
      return WithAlpha(pal::goldLight, std::pow(Clamp01(1 - d), 2.0f) * 0.7f);
    });
  }
  float off = state == 2 ? 2 : 0;
  Poly plate = RoundRect(8, 8 + off, w - 16, h - 16, 10);
  c.InkFn(plate, [&](float x, float y) {
    float t = (y - 8) / (h - 16);
    float n = Fbm(x * 0.03f, y * 0.15f, 111, 3);
    Col col = Mix(Shade(base, 1.18f), Shade(base, 0.78f), t);
    return Shade(col, 0.94f + n * 0.12f);
  }, 2.0f);
  Col rim = state == 3 ? Hex(0x9a8e7e) : pal::gold;
  c.Stroke(RoundRect(13, 13 + off, w - 26, h - 26, 7), 2.0f, rim, true);
  // Cloud scrolls at the two ends.
  for (float x : {30.0f, w - 30.0f}) {
    float dir = x < w / 2 ? 1.0f : -1.0f;
    Poly curl;
    for (int k = 0; k <= 20; ++k) {
      float a = k / 20.0f * 5.0f;
      float r = 9 * (1 - k / 26.0f);
      curl.push_back({x + dir * std::cos(a) * r, h / 2 + off + std::sin(a) * r});
    }
    c.Stroke(curl, 2.0f, WithAlpha(rim, 0.9f));
  }
  // A sheen along the top.
  c.Fill(RoundRect(20, 16 + off, w - 40, 5, 2), WithAlpha(pal::white, state == 3 ? 0.05f : 0.14f));
}

// A dark wash fading from the left edge to nothing, behind the menu column.
void PaintSideShade(Canvas& c) {
  const float w = float(c.W()), h = float(c.H());
  c.FillFn(Rect(0, 0, w, h), [&](float x, float y) {
    float t = x / w;
    float a = std::pow(1 - t, 1.6f) * 0.82f;
    return WithAlpha(Hex(0x140c08), a);
  });
}

// The face of "a leader drawn by lot": a round plate like the leaders' faces, an ink silhouette
// and a question mark.
void PaintRandomLeader(Canvas& c) {
  const float w = float(c.W());
  float s = w / 64;
  c.Ink(Ellipse(32 * s, 32 * s, 30 * s, 30 * s, 48), Hex(0x4a3a2e), 1.4f * s, 0.15f);
  c.Stroke(Ellipse(32 * s, 32 * s, 28 * s, 28 * s, 48), 1.6f * s, pal::gold, true);
  c.MaskTo(Ellipse(32 * s, 32 * s, 27 * s, 27 * s, 48));
  c.Fill(Ellipse(32 * s, 27 * s, 11 * s, 12 * s, 32), Hex(0x2a1e16));
  c.Fill(Ellipse(32 * s, 58 * s, 22 * s, 16 * s, 32), Hex(0x2a1e16));
  c.ClearMask();
  Poly hook = Bezier({25 * s, 23 * s}, {25 * s, 13 * s}, {39 * s, 12 * s}, {39 * s, 22 * s}, 12);
  Poly tail = Bezier({39 * s, 22 * s}, {39 * s, 28 * s}, {32 * s, 28 * s}, {32 * s, 35 * s}, 10);
  hook.insert(hook.end(), tail.begin() + 1, tail.end());
  c.Stroke(hook, 4.2f * s, pal::goldLight);
  c.Disc(32 * s, 42 * s, 2.6f * s, pal::goldLight);
}

// A round lacquer button with a gold arrowhead; dir −1 points left, 1 right.
void PaintArrowButton(Canvas& c, int dir) {
  const float w = float(c.W());
  float s = w / 96;
  c.Fill(Ellipse(49 * s, 51 * s, 42 * s, 42 * s, 48), WithAlpha(pal::ink, 0.4f));
  c.InkFn(Ellipse(48 * s, 48 * s, 42 * s, 42 * s, 48), [&](float x, float y) {
    float t = y / (96 * s);
    return Mix(Hex(0xb8402e), Hex(0x6e1c18), t);
  }, 2.0f * s);
  c.Stroke(Ellipse(48 * s, 48 * s, 36 * s, 36 * s, 48), 2.2f * s, pal::gold, true);
  float d = float(dir);
  Poly head{{48 * s + d * 16 * s, 48 * s}, {48 * s - d * 10 * s, 28 * s}, {48 * s - d * 4 * s, 48 * s}, {48 * s - d * 10 * s, 68 * s}};
  c.Ink(head, pal::goldLight, 1.2f * s, 0.0f);
  c.Fill(Ellipse(48 * s, 30 * s, 22 * s, 6 * s, 24), WithAlpha(pal::white, 0.12f));
}

}  // namespace art
