// Badge icons: a white emblem with an ink outline on a round plate, 64×64, tinted by the view
// with the badge tier's colour; and the plain outline ring the tier colour fills.
#include <cmath>

#include "Painters.h"

namespace art {

namespace {

const Col kW = Hex(0xffffff);
const Col kShade = Hex(0xd0d0d0);

// Matches anywhere in the name, so text around the key does not matter.
bool Has(const std::string& s, const char* k) { return s.find(k) != std::string::npos; }

// The shaft stops 9 short of the tip b and the head fills the rest, 6 to either side. From (14,
// 46) to (50, 18) the shaft ends near (42.9, 23.5). The two points must differ, because the
// direction is divided by their distance.
void Arrow(Canvas& c, P a, P b, float w) {
  float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  float ux = dx / l, uy = dy / l;
  P base{b.x - ux * 9, b.y - uy * 9};
  c.Line(a, base, w, kW);
  c.Stroke({a, base}, 0.8f, pal::ink);
  c.Ink({b, {base.x - uy * 6, base.y + ux * 6}, {base.x + uy * 6, base.y - ux * 6}}, kW, 1.2f, 0);
}

void Shield(Canvas& c, float cx, float cy, float s) {
  c.Ink({{cx - 13 * s, cy - 14 * s}, {cx, cy - 18 * s}, {cx + 13 * s, cy - 14 * s}, {cx + 12 * s, cy + 3 * s}, {cx, cy + 18 * s}, {cx - 12 * s, cy + 3 * s}}, kW, 1.6f, 0);
}

void Boat(Canvas& c, float cx, float cy, float tilt) {
  // Turns a point given relative to the hull about (cx, cy). With y running down, a positive tilt
  // lowers the right end: at 0.5 the point (18, 0) drops by about 8.6.
  auto rot = [&](float x, float y) { return P{cx + x * std::cos(tilt) - y * std::sin(tilt), cy + x * std::sin(tilt) + y * std::cos(tilt)}; };
  c.Ink({rot(-18, 0), rot(18, 0), rot(12, 8), rot(-12, 8)}, kW, 1.4f, 0);
  c.Line(rot(0, 0), rot(0, -18), 2.0f, kW);
  c.Ink({rot(1, -17), rot(12, -4), rot(1, -4)}, kShade, 1.0f, 0);
}

}  // namespace

// Paints back to front: plate, faint rim, then one emblem over both. The keys are tested in order
// and the first one found in the name wins, so a new key that can share a name with an older one
// must be placed with care.
void PaintBadge(Canvas& c, const std::string& name) {
  c.grainSeed = HashStr(name);
  // A grey plate under a white emblem: tinted with the tier colour both keep their contrast.
  c.Ink(Ellipse(32, 32, 29, 29, 48), Hex(0x8c8c8c), 2.0f, 0.08f);
  c.Stroke(Ellipse(32, 32, 24, 24, 48), 1.0f, WithAlpha(kW, 0.5f), true);
  if (Has(name, "冲击")) {
    Arrow(c, {14, 46}, {50, 18}, 4);
    Arrow(c, {12, 34}, {36, 16}, 2.5f);
  } else if (Has(name, "骑兵克星")) {
    c.Ink({{14, 44}, {18, 30}, {26, 24}, {30, 16}, {36, 22}, {44, 30}, {42, 44}}, kShade, 1.2f, 0);
    c.Line({50, 52}, {20, 14}, 2.6f, pal::ink);
    c.Ink({{20, 14}, {17, 8}, {24, 12}}, kW, 1.0f, 0);
  } else if (Has(name, "后发")) {
    Shield(c, 26, 34, 0.9f);
    Arrow(c, {30, 30}, {52, 14}, 3);
  } else if (Has(name, "拓荒")) {
    c.Line({18, 50}, {42, 18}, 3, kW);
    c.Stroke({{18, 50}, {42, 18}}, 0.8f, pal::ink);
    c.Ink(Bezier({32, 14}, {42, 10}, {50, 16}, {52, 24}, 8), kW, 1.2f, 0);
    c.Ink({{40, 46}, {46, 36}, {50, 46}}, kShade, 1.0f, 0);
  } else if (Has(name, "破舰")) {
    Boat(c, 30, 38, -0.35f);
    c.Stroke({{40, 12}, {34, 24}, {42, 28}, {36, 40}}, 2.4f, pal::lacquer);
  } else if (Has(name, "重甲")) {
    c.Ink({{18, 16}, {46, 16}, {48, 46}, {32, 52}, {16, 46}}, kW, 1.6f, 0);
    for (int i = 0; i < 4; ++i) c.Line({19, 23.0f + i * 7}, {45, 23.0f + i * 7}, 1.0f, pal::ink);
    c.Line({32, 16}, {32, 50}, 1.0f, pal::ink);
  } else if (Has(name, "远程抗性")) {
    Shield(c, 32, 34, 1.0f);
    for (int i = 0; i < 3; ++i) c.Line({14.0f + i * 6, 12.0f + i * 2}, {26.0f + i * 5, 26.0f + i * 3}, 1.6f, pal::ink);
  } else if (Has(name, "爆伤")) {
    Poly star;
    for (int i = 0; i < 16; ++i) {
      // Steps of an eighth of pi, with the radius switching between 22 and 9, give a star of eight
      // points.
      float a = 3.14159f * i / 8, r = i % 2 ? 9.0f : 22.0f;
      star.push_back({32 + std::cos(a) * r, 32 + std::sin(a) * r});
    }
    c.Ink(star, kW, 1.4f, 0);
    c.Disc(32, 32, 5, pal::lacquer);
  } else if (Has(name, "破城")) {
    c.Ink({{12, 48}, {12, 22}, {18, 22}, {18, 18}, {24, 18}, {24, 22}, {30, 22}, {30, 48}}, kShade, 1.4f, 0);
    c.Stroke({{20, 26}, {26, 34}, {20, 40}}, 1.6f, pal::ink);
    c.Ink({{34, 34}, {54, 30}, {54, 38}, {34, 40}}, kW, 1.4f, 0);
    c.Ink(Ellipse(33, 37, 3, 5, 12), kW, 1.2f, 0);
  } else if (Has(name, "军团")) {
    for (int i = 0; i < 3; ++i) {
      // The three stand at x 18, 32 and 46, with the middle one raised by 6 and white to lead the
      // group.
      float x = 18.0f + i * 14, y = i == 1 ? 26.0f : 32.0f;
      c.Ink({{x - 7, y + 10}, {x - 7, y}, {x - 3, y - 6}, {x + 3, y - 6}, {x + 7, y}, {x + 7, y + 10}}, i == 1 ? kW : kShade, 1.3f, 0);
      c.Line({x - 7, y + 2}, {x + 7, y + 2}, 1.0f, pal::ink);
    }
  } else if (Has(name, "专注")) {
    c.Stroke(Ellipse(32, 32, 16, 16, 36), 3, kW, true);
    c.Stroke(Ellipse(32, 32, 8, 8, 24), 3, kW, true);
    c.Disc(32, 32, 3, pal::lacquer);
    for (int i = 0; i < 4; ++i) {
      float a = 1.5708f * i;
      // The ticks begin at radius 18 because the outer ring, 3 wide on radius 16, ends at 17.5.
      c.Line({32 + std::cos(a) * 18, 32 + std::sin(a) * 18}, {32 + std::cos(a) * 25, 32 + std::sin(a) * 25}, 2, pal::ink);
    }
  } else if (Has(name, "凯旋")) {
    for (int side = -1; side <= 1; side += 2)
      for (int i = 0; i < 5; ++i) {
        // The angle runs from 2.2 to 3.72, so the leaves go from y 29 down to about 51 and bulge
        // to nearly 16 from the middle; side mirrors them.
        float a = 2.2f + i * 0.38f;
        float x = 32 + side * std::cos(a) * -16, y = 34 - std::sin(a) * 16 + 8;
        c.Ink(Ellipse(x, y, 3.2f, 5.5f, 12), kW, 1.0f, 0);
      }
    c.Ink({{24, 30}, {28, 20}, {32, 28}, {36, 20}, {40, 30}}, kShade, 1.2f, 0);
  } else if (Has(name, "沉舟")) {
    Boat(c, 32, 32, 0.5f);
    // Drawn after the boat so that the waves cross in front of the hull.
    for (int i = 0; i < 3; ++i) c.Stroke(Bezier({14, 44.0f + i * 5}, {24, 40.0f + i * 5}, {40, 48.0f + i * 5}, {50, 44.0f + i * 5}, 8), 1.8f, pal::ink);
  } else {
    // Unknown badges: a seal with marks from the name.
    uint32_t h = HashStr(name);
    c.Ink(RoundRect(18, 18, 28, 28, 4), kW, 1.6f, 0);
    // The low four bits of the hash choose a long or a short bar, which gives 16 patterns. If they
    // are 0101, bars 0 and 2 are long and bars 1 and 3 short. Names that agree in these bits get
    // the same marks.
    for (int i = 0; i < 4; ++i)
      if (h >> i & 1) c.Line({22, 24.0f + i * 5}, {42, 24.0f + i * 5}, 2, pal::ink);
      else c.Line({22, 24.0f + i * 5}, {30, 24.0f + i * 5}, 2, pal::ink);
  }
}

void PaintBadgeOutline(Canvas& c) {
  // A width of 3 on radius 29.5 covers 28 to 31, so the ring stays inside the 64-pixel picture and
  // lies over the edge of the plate.
  c.Stroke(Ellipse(32, 32, 29.5f, 29.5f, 48), 3.0f, Hex(0xffffff), true);
}

}  // namespace art
