// City tiles per country and building tiles and icons, drawn in isometric blocks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Iso.h"
#include "Painters.h"

namespace art {

// Names must match in full. An unknown name still gets a country, from its hash modulo 5, so the
// same name keeps the same look; a caller that must tell the difference passes known, which may be
// null. The remainder is cast directly, so values 0 to 4 are what can come out that way.
Country CountryFromName(const std::string& name, bool* known) {
  static const std::map<std::string, Country> kNames{{"大汉帝国", Country::Han}, {"大明帝国", Country::Ming}, {"罗马帝国", Country::Rome},
                                                     {"曹魏", Country::Wei}, {"蒙古帝国", Country::Mongol}};
  auto it = kNames.find(name);
  if (known) *known = it != kNames.end();
  return it == kNames.end() ? static_cast<Country>(HashStr(name) % 5) : it->second;
}

Col CountryColour(Country k) {
  switch (k) {
    case Country::Han: return Hex(0xb3302a);
    case Country::Ming: return Hex(0xe0a830);
    case Country::Rome: return Hex(0x7c2a5c);
    case Country::Wei: return Hex(0x34558e);
    case Country::Mongol: return Hex(0x3c8fa8);
  }
  // Reached when the value is none of the five cases, such as a number cast to Country.
  return pal::lacquer;
}

void PaintGround(Canvas& c, Col base, uint32_t seed) {
  Poly dia = Diamond(64, 96, 129.5f, 65);
  c.FillFn(dia, [&](float x, float y) {
    // The y frequency is twice the x frequency because the tile is half as tall as it is wide, so
    // the mottling lies flat on the ground instead of facing the viewer.
    float n = Fbm(x * 0.07f, y * 0.14f, seed, 3);
    // 1 at the centre of the tile and 0 on the border of a 128 by 64 diamond. The filled diamond
    // is a little larger, so the value dips just below 0 at the very rim.
    float edge = 1 - (std::fabs(x - 64) / 64 + std::fabs(y - 96) / 32);
    Col col = Shade(base, 0.85f + n * 0.3f);
    // The darkened rim meets the inside without a step: the factor is 0.8 at edge 0 and 0.8 + 0.07
    // * 2.8 = 0.996 where the band ends.
    if (edge < 0.07f) col = Shade(col, 0.8f + edge * 2.8f);
    return col;
  });
}

namespace {

// StyleOf fills this by position, so reordering the fields changes which colour goes where without
// a compile error.
struct CityStyle {
  Col ground, wall, hall, roof, flag;
};

CityStyle StyleOf(Country k) {
  switch (k) {
    case Country::Han: return {Hex(0xb8a478), Hex(0xb89a6a), Hex(0xa83228), Hex(0x46484f), Hex(0x2a2a2a)};
    case Country::Ming: return {Hex(0xb0a890), Hex(0x8e8a84), Hex(0xa8322a), Hex(0xe0a830), Hex(0xd83a2a)};
    case Country::Rome: return {Hex(0xc8bc9c), Hex(0xe2d8c4), Hex(0xefe6d2), Hex(0xb85a36), Hex(0x9a1f2a)};
    case Country::Wei: return {Hex(0xa09c88), Hex(0x6f7078), Hex(0x3e4e6e), Hex(0x2e3038), Hex(0x34558e)};
    case Country::Mongol: return {Hex(0xa8b070), Hex(0x8a5a34), Hex(0xeee4d0), Hex(0xeee4d0), Hex(0x3c8fa8)};
  }
  return {};
}

// Stacks storeys from the bottom up on a plinth 3 high. Each further tier is inset by 0.08 on all
// sides and has 0.7 of the height below it. With h 12 and two tiers, the walls run from 3 to 15,
// the roof starts at 15, and the second tier stands from 20 to 28.4.
void ChineseHall(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h, Col wall, Col roof, int tiers = 1) {
  float z = 0;
  IsoBox(c, iso, u0 - 0.05f, u1 + 0.05f, v0 - 0.05f, v1 + 0.05f, 0, 3, Hex(0xcfc4a8));
  z = 3;
  for (int t = 0; t < tiers; ++t) {
    float shrink = t * 0.08f;
    IsoBox(c, iso, u0 + shrink, u1 - shrink, v0 + shrink, v1 - shrink, z, h, wall);
    // Columns and a door on the front face.
    for (int i = 1; i < 4; ++i) {
      float u = u0 + shrink + (u1 - u0 - 2 * shrink) * i / 4;
      c.Line(iso.At(u, v1 - shrink, z), iso.At(u, v1 - shrink, z + h), 0.8f * iso.scale, Shade(wall, 0.6f));
    }
    z += h;
    IsoHipRoof(c, iso, u0 + shrink, u1 - shrink, v0 + shrink, v1 - shrink, z, 7 - t, 0.1f, roof);
    // Less than the roof's own height of 7 - t, so the next tier is drawn over the roof's top and
    // seems to grow out of it.
    z += 5;
    h *= 0.7f;
  }
}

void Yurt(Canvas& c, const Iso& iso, float u, float v, float r, Col felt, Col band) {
  IsoCylinder(c, iso, u, v, r, 0, 8, felt);
  P b = iso.At(u, v, 4);
  float rx = r * iso.sx * 1.414f * iso.scale, ry = r * iso.sy * 1.414f * iso.scale;
  Poly bandLine;
  // Half a turn with y running down traces the near half of the ellipse, so the band does not show
  // where the felt would hide it.
  for (int i = 0; i <= 16; ++i) {
    float a = 3.14159f * i / 16;
    bandLine.push_back({b.x + std::cos(a) * rx, b.y + std::sin(a) * ry});
  }
  c.Stroke(bandLine, 1.6f * iso.scale, band);
  IsoCone(c, iso, u, v, r * 1.05f, 8, 9, Shade(felt, 0.95f));
  // 0.7 is close to one over the square root of two, which puts the door on the circle of the wall
  // at the point nearest the viewer.
  P door = iso.At(u + r * 0.7f, v + r * 0.7f, 0);
  c.Ink(Rect(door.x - 2 * iso.scale, door.y - 6 * iso.scale, 4 * iso.scale, 6 * iso.scale), band, 0.8f, 0);
}

}  // namespace

// Nothing sorts by depth here: what is painted later covers what came before. Larger u and v lie
// nearer the viewer, so the calls go from the corner (-e, -e) to the corner (e, e), and a new part
// has to be put in at its place in that order.
void PaintCity(Canvas& c, Country k) {
  CityStyle s = StyleOf(k);
  Iso iso;
  // One seed per country, so its ground and grain come out the same each time yet differ between
  // countries.
  uint32_t seed = 300 + static_cast<uint32_t>(k);
  c.grainSeed = seed;
  PaintGround(c, s.ground, seed);
  const float e = 0.8f, t = 0.07f;
  bool palisade = k == Country::Mongol;
  float wallH = palisade ? 9 : 11;
  auto wall = [&](float u0, float v0, float u1, float v1) {
    if (!palisade) {
      IsoWall(c, iso, u0, v0, u1, v1, t, wallH, s.wall);
      return;
    }
    // A wooden palisade of pointed stakes.
    int n = 12;
    // The upper bound is included, so 13 stakes stand from end to end and sides that meet both
    // have a stake on the shared corner. Shades alternate between 0.9 and 1.05 to keep neighbours
    // apart.
    for (int i = 0; i <= n; ++i) {
      float f = float(i) / n;
      float u = u0 + (u1 - u0) * f, v = v0 + (v1 - v0) * f;
      P b = iso.At(u, v, 0);
      c.Ink({{b.x - 2.2f, b.y}, {b.x - 2.2f, b.y - wallH}, {b.x, b.y - wallH - 3}, {b.x + 2.2f, b.y - wallH}, {b.x + 2.2f, b.y}}, Shade(s.wall, 0.9f + 0.15f * (i % 2)), 0.9f, 0.05f);
    }
  };
  auto tower = [&](float u, float v) {
    if (palisade) {
      IsoBox(c, iso, u - 0.1f, u + 0.1f, v - 0.1f, v + 0.1f, 0, 16, s.wall);
      IsoCone(c, iso, u, v, 0.13f, 16, 8, Hex(0x7a5030));
      return;
    }
    IsoBox(c, iso, u - 0.13f, u + 0.13f, v - 0.13f, v + 0.13f, 0, 16, Shade(s.wall, 0.95f));
    // Roman towers get a flat, slightly wider cap; the other walled cities get a hipped roof.
    if (k == Country::Rome)
      IsoBox(c, iso, u - 0.15f, u + 0.15f, v - 0.15f, v + 0.15f, 16, 3, s.wall);
    else
      IsoHipRoof(c, iso, u - 0.13f, u + 0.13f, v - 0.13f, v + 0.13f, 16, 6, 0.06f, s.roof);
  };
  // Back walls first, then the interior, then the front walls and the gate.
  wall(-e, -e, e, -e);
  wall(-e, -e, -e, e);
  tower(-e, -e);
  switch (k) {
    case Country::Han:
    case Country::Ming:
    case Country::Wei:
      ChineseHall(c, iso, -0.45f, 0.25f, -0.55f, -0.05f, 12, s.hall, s.roof, k == Country::Wei ? 1 : 2);
      ChineseHall(c, iso, 0.3f, 0.62f, -0.6f, -0.3f, 8, Shade(s.hall, 0.9f), s.roof);
      ChineseHall(c, iso, -0.62f, -0.3f, 0.15f, 0.5f, 8, Shade(s.hall, 0.9f), s.roof);
      IsoFlag(c, iso, 0.42f, 0.2f, 0, 30, s.flag);
      break;
    case Country::Rome:
      IsoBox(c, iso, -0.5f, 0.2f, -0.6f, -0.1f, 0, 13, s.hall);
      for (int i = 0; i < 5; ++i) {
        // The columns run from u -0.48 to 0.16 at v -0.07, just in front of the hall's face at
        // -0.1. They come after the hall and before the roof, whose edge can then cover their
        // tops.
        float u = -0.48f + 0.16f * i;
        c.Line(iso.At(u, -0.07f, 0), iso.At(u, -0.07f, 13), 1.6f, Hex(0xfaf4e6));
        c.Line(iso.At(u, -0.07f, 0), iso.At(u, -0.07f, 13), 0.5f, Hex(0xa8a090));
      }
      IsoGableRoof(c, iso, -0.5f, 0.2f, -0.6f, -0.1f, 13, 8, 0.05f, s.roof);
      IsoCylinder(c, iso, 0.4f, -0.4f, 0.2f, 0, 12, s.hall);
      IsoDome(c, iso, 0.4f, -0.4f, 0.2f, 12, Hex(0xc8b48a));
      IsoBox(c, iso, -0.62f, -0.3f, 0.15f, 0.5f, 0, 9, Hex(0xe6dcc6));
      IsoGableRoof(c, iso, -0.62f, -0.3f, 0.15f, 0.5f, 9, 5, 0.05f, s.roof);
      IsoFlag(c, iso, 0.4f, 0.2f, 0, 30, s.flag);
      break;
    case Country::Mongol:
      Yurt(c, iso, -0.2f, -0.35f, 0.3f, s.hall, Hex(0xb3302a));
      Yurt(c, iso, 0.4f, -0.45f, 0.2f, s.hall, Hex(0x3c8fa8));
      Yurt(c, iso, -0.45f, 0.3f, 0.2f, s.hall, Hex(0x3c8fa8));
      Yurt(c, iso, 0.25f, 0.25f, 0.18f, Shade(s.hall, 0.95f), Hex(0xb3302a));
      IsoFlag(c, iso, 0.05f, 0.05f, 0, 34, s.flag);
      break;
  }
  // The two side corners wait until the interior is done but precede the front walls that end at
  // them. The nearest corner, (e, e), is left until after the gate so that nothing but the grain
  // is painted over it.
  tower(e, -e);
  tower(-e, e);
  wall(-e, e, e, e);
  wall(e, -e, e, e);
  // The gate in the middle of the front-left wall.
  if (!palisade) {
    // The gatehouse straddles the wall line by 0.12 on both sides and is 16 high against the
    // wall's 11, so it stands out from the wall already painted behind it.
    IsoBox(c, iso, -0.18f, 0.18f, e - 0.12f, e + 0.12f, 0, 16, Shade(s.wall, 1.05f));
    P g = iso.At(0, e + 0.12f, 0);
    Poly arch{{g.x - 5, g.y + 2.5f}, {g.x - 5, g.y - 6}, {g.x - 2, g.y - 9.5f}, {g.x + 2, g.y - 10}, {g.x + 5, g.y - 7}, {g.x + 5, g.y - 2.5f}};
    c.Ink(arch, Hex(0x3a2618), 1.0f, 0);
    if (k == Country::Rome)
      IsoGableRoof(c, iso, -0.18f, 0.18f, e - 0.12f, e + 0.12f, 16, 5, 0.04f, s.roof);
    else
      IsoHipRoof(c, iso, -0.18f, 0.18f, e - 0.12f, e + 0.12f, 16, 7, 0.08f, s.roof);
  } else {
    P g = iso.At(0, e, 0);
    c.Ink(Rect(g.x - 6, g.y - 14, 2.4f, 14), s.wall, 0.9f, 0);
    c.Ink(Rect(g.x + 3.6f, g.y - 16, 2.4f, 16), s.wall, 0.9f, 0);
    c.Ink(Rect(g.x - 7, g.y - 16, 14, 3), Hex(0xb3302a), 0.9f, 0);
  }
  tower(e, e);
  c.PaperGrain(seed + 5, 0.04f);
}

// ---------------------------------------------------------------------------------------------
// Buildings

namespace {

using Painter = std::function<void(Canvas&, const Iso&, Rng&, uint32_t)>;

// Plants 6 rows of 7 stalks at the centres of equal cells, so none stands on the border. For v
// from -0.3 to 0.85 the first row is at -0.3 + 1.15 * 0.5 / 6, about -0.2. Rows go from v0 to v1,
// so nearer stalks overlap those behind.
void Field(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, Col crop) {
  c.Ink({iso.At(u0, v0), iso.At(u1, v0), iso.At(u1, v1), iso.At(u0, v1)}, Hex(0x8a6a40), 1.0f, 0.1f);
  int rows = 6;
  for (int i = 0; i < rows; ++i) {
    float v = v0 + (v1 - v0) * (i + 0.5f) / rows;
    for (int k = 0; k < 7; ++k) {
      float u = u0 + (u1 - u0) * (k + 0.5f) / 7;
      P p = iso.At(u, v);
      c.Stroke({{p.x - 2, p.y}, {p.x - 1, p.y - 5}}, 1.0f, Shade(crop, 0.8f));
      c.Stroke({{p.x + 1, p.y}, {p.x + 1.5f, p.y - 5.5f}}, 1.0f, crop);
      c.Disc(p.x + 1.5f, p.y - 6, 1.1f, Shade(crop, 1.15f));
    }
  }
}

// The point p is the foot of the trunk and s scales the whole tree about it. The trunk is 6 high
// and the crown reaches down to 4.5, so painting the crown second hides the joint.
void Tree(Canvas& c, P p, float s, Col leaf) {
  c.Ink(Rect(p.x - 1.2f * s, p.y - 6 * s, 2.4f * s, 6 * s), pal::woodDark, 1.0f, 0);
  c.Ink(Ellipse(p.x, p.y - 12 * s, 7 * s, 7.5f * s, 20), leaf, 1.1f, 0.14f);
}

void Sheep(Canvas& c, P p, float s, Col wool) {
  c.Ink(Ellipse(p.x, p.y - 4 * s, 5 * s, 3.5f * s, 14), wool, 1.0f, 0.05f);
  c.Ink(Ellipse(p.x - 5 * s, p.y - 5 * s, 2 * s, 1.7f * s, 10), pal::ink, 0.5f, 0);
  c.Line({p.x - 2 * s, p.y - 1 * s}, {p.x - 2 * s, p.y + 1 * s}, 1.0f * s, pal::ink);
  c.Line({p.x + 2 * s, p.y - 1 * s}, {p.x + 2 * s, p.y + 1 * s}, 1.0f * s, pal::ink);
}

void Horse(Canvas& c, P p, float s, Col coat) {
  Poly body{{p.x - 7 * s, p.y - 8 * s}, {p.x + 5 * s, p.y - 8.5f * s}, {p.x + 7 * s, p.y - 14 * s}, {p.x + 10 * s, p.y - 13 * s},
            {p.x + 8 * s, p.y - 7 * s}, {p.x + 5 * s, p.y - 4 * s}, {p.x - 7 * s, p.y - 4 * s}};
  // The legs start inside the body's outline and are drawn first, so the body covers their upper
  // ends.
  for (float lx : {-6.0f, -3.5f, 2.5f, 5.0f}) c.Line({p.x + lx * s, p.y - 5 * s}, {p.x + lx * s, p.y}, 1.3f * s, Shade(coat, 0.7f));
  c.Ink(body, coat, 1.0f, 0.08f);
  c.Line({p.x - 7 * s, p.y - 7 * s}, {p.x - 10 * s, p.y - 3 * s}, 1.5f * s, pal::ink);
}

void Smoke(Canvas& c, P p, float s) {
  // Puffs rise by 5 and drift by 2.5 while growing and fading: at scale 1 the radius goes from 2
  // to 4.4 and the opacity from 0.7 to 0.34.
  for (int i = 0; i < 4; ++i) c.Disc(p.x + i * 2.5f * s, p.y - i * 5 * s, (2 + i * 0.8f) * s, Col{0.85f, 0.82f, 0.76f, 0.7f - i * 0.12f});
}

void Farm(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  Field(c, iso, -0.85f, -0.05f, -0.3f, 0.85f, Hex(0xe0b848));
  Field(c, iso, 0.05f, 0.85f, 0.1f, 0.85f, Hex(0x9cc050));
  IsoBox(c, iso, 0.2f, 0.7f, -0.75f, -0.3f, 0, 10, Hex(0xd8c8a0));
  IsoHipRoof(c, iso, 0.2f, 0.7f, -0.75f, -0.3f, 10, 8, 0.1f, Hex(0xc8a05a), false);
  // The line v = 0 is bare ground between the house, which ends at -0.3, and the second field,
  // which begins at 0.1.
  P sc = iso.At(0.5f, 0, 0);
  c.Line(sc, {sc.x, sc.y - 16}, 1.4f, pal::woodDark);
  c.Line({sc.x - 6, sc.y - 11}, {sc.x + 6, sc.y - 11}, 1.4f, pal::woodDark);
  c.Ink(Ellipse(sc.x, sc.y - 16, 4, 1.6f, 12), Hex(0xd8b860), 0.8f, 0);
}

void Market(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  const float spots[4][2] = {{-0.5f, -0.5f}, {0.3f, -0.55f}, {-0.55f, 0.3f}, {0.25f, 0.2f}};
  const Col awn[4] = {pal::lacquer, pal::jade, Hex(0xd8a030), pal::lacquer};
  for (int i = 0; i < 4; ++i) {
    float u = spots[i][0], v = spots[i][1];
    IsoBox(c, iso, u, u + 0.4f, v, v + 0.35f, 0, 6, Hex(0x9a7048));
    // Striped awning.
    P a = iso.At(u - 0.05f, v + 0.42f, 12), b = iso.At(u + 0.45f, v + 0.42f, 12), cc = iso.At(u + 0.45f, v - 0.02f, 16), d = iso.At(u - 0.05f, v - 0.02f, 16);
    c.Ink({a, b, cc, d}, awn[i], 1.0f, 0.05f);
    // The awning is cut into five bands and k takes 1 and 3, so white covers 0.2 to 0.4 and 0.6 to
    // 0.8 and the stall's colour shows in the other three. Interpolating along the front and back
    // edges makes the stripes follow the slope.
    for (int k = 1; k < 5; k += 2) {
      float t0 = k / 5.0f, t1 = (k + 1) / 5.0f;
      auto lerp = [](P p, P q, float t) { return P{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
      c.Fill({lerp(a, b, t0), lerp(a, b, t1), lerp(d, cc, t1), lerp(d, cc, t0)}, pal::white);
    }
    c.Line(a, iso.At(u - 0.05f, v + 0.42f, 0), 1.0f, pal::woodDark);
    c.Line(b, iso.At(u + 0.45f, v + 0.42f, 0), 1.0f, pal::woodDark);
    P g = iso.At(u + 0.2f, v + 0.2f, 6);
    c.Disc(g.x - 3, g.y, 1.8f, Hex(0xe0a040));
    c.Disc(g.x + 1, g.y + 1, 1.8f, Hex(0x8cb850));
    c.Disc(g.x + 4, g.y - 1, 1.8f, Hex(0xc84a30));
  }
  for (int i = 0; i < 3; ++i) {
    P p = iso.At(r.R(-0.1f, 0.1f), r.R(0.55f, 0.8f));
    c.Ink({{p.x - 3, p.y}, {p.x - 3.5f, p.y - 5}, {p.x - 1.5f, p.y - 7}, {p.x + 1.5f, p.y - 7}, {p.x + 3.5f, p.y - 5}, {p.x + 3, p.y}}, Hex(0xa06a40), 0.9f, 0.05f);
  }
}

void Mine(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  P base = iso.At(-0.2f, -0.2f);
  Poly hill{{base.x - 46, base.y + 10}, {base.x - 30, base.y - 20}, {base.x - 8, base.y - 34}, {base.x + 14, base.y - 26}, {base.x + 40, base.y + 2}, {base.x + 30, base.y + 16}, {base.x - 30, base.y + 18}};
  c.Ink(hill, Hex(0x8a7e6a), 1.4f, 0.15f);
  c.Fill({{base.x - 8, base.y - 34}, {base.x + 14, base.y - 26}, {base.x + 40, base.y + 2}, {base.x + 8, base.y + 6}}, WithAlpha(Hex(0x4a4034), 0.35f));
  P m{base.x + 4, base.y + 6};
  // The dark opening comes before the timbers: it spans 9 to either side, and the posts, from 8 to
  // 11 out, cover its edges.
  c.Ink({{m.x - 9, m.y}, {m.x - 9, m.y - 12}, {m.x - 4, m.y - 17}, {m.x + 4, m.y - 17}, {m.x + 9, m.y - 12}, {m.x + 9, m.y}}, Hex(0x1e1610), 1.2f, 0);
  c.Ink(Rect(m.x - 11, m.y - 18, 22, 3), pal::wood, 1.0f, 0);
  c.Ink(Rect(m.x - 11, m.y - 15, 3, 15), pal::wood, 1.0f, 0);
  c.Ink(Rect(m.x + 8, m.y - 15, 3, 15), pal::wood, 1.0f, 0);
  // Rails and an ore cart.
  P a = iso.At(0.15f, 0.1f), b = iso.At(0.75f, 0.7f);
  c.Line({a.x - 3, a.y}, {b.x - 3, b.y}, 1.0f, pal::woodDark);
  c.Line({a.x + 3, a.y}, {b.x + 3, b.y}, 1.0f, pal::woodDark);
  IsoBox(c, iso, 0.4f, 0.6f, 0.35f, 0.55f, 2, 6, pal::wood);
  // Height 8 is the top of the cart, which starts at 2 and is 6 high, so the ore sits on its rim.
  P o = iso.At(0.5f, 0.45f, 8);
  for (int i = 0; i < 4; ++i) c.Ink(Ellipse(o.x - 3 + i * 2, o.y - (i % 2) * 1.5f, 2.2f, 1.8f, 8), i % 2 ? Hex(0xd0a040) : Hex(0x6a6a70), 0.6f, 0);
  for (int i = 0; i < 5; ++i) {
    P p = iso.At(r.R(-0.8f, 0.8f), r.R(0.3f, 0.85f));
    c.Ink(Ellipse(p.x, p.y, 2.5f, 1.6f, 8), Hex(0x8a8478), 0.7f, 0);
  }
}

void LumberMill(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  Tree(c, iso.At(-0.7f, -0.6f), 1.0f, Hex(0x4a7a34));
  Tree(c, iso.At(-0.2f, -0.85f), 0.9f, Hex(0x5a8a3a));
  IsoBox(c, iso, 0.1f, 0.7f, -0.7f, -0.25f, 0, 10, pal::wood);
  IsoHipRoof(c, iso, 0.1f, 0.7f, -0.7f, -0.25f, 10, 6, 0.1f, Hex(0x6a4a30), false);
  // A stack of logs seen end-on.
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 4 - row; ++k) {
      // Rows of 4, 3 and 2 logs. A row shifts by 0.08, half the spacing of 0.16, and rises by 5.5,
      // so its logs rest in the gaps below. The extra 3 equals the radius of the log ends and sets
      // the first row on the ground.
      P p = iso.At(-0.45f + k * 0.16f + row * 0.08f, 0.35f - k * 0.0f, row * 5.5f + 3);
      c.Ink({{p.x - 12, p.y - 6}, {p.x, p.y - 3}, {p.x, p.y + 3}, {p.x - 12, p.y}}, Hex(0x7a5030), 0.9f, 0.1f);
      c.Ink(Ellipse(p.x, p.y, 3, 3, 12), Hex(0xd8b080), 0.9f, 0);
      c.Stroke(Ellipse(p.x, p.y, 1.5f, 1.5f, 8), 0.5f, Hex(0x8a6040), true);
    }
  P s = iso.At(0.5f, 0.45f);
  c.Ink(Ellipse(s.x, s.y - 2, 5, 2.5f, 12), Hex(0xd8b080), 1.0f, 0);
  c.Line({s.x + 2, s.y - 3}, {s.x + 6, s.y - 12}, 1.5f, pal::woodDark);
  c.Ink({{s.x + 4, s.y - 12}, {s.x + 10, s.y - 14}, {s.x + 9, s.y - 9}}, pal::silver, 0.8f, 0);
}

// The two far fences come first, then the animals, then the two near fences, which makes the
// animals stand inside. Their spots move by at most 0.05, so they stay well within the fence at
// 0.78.
void Pasture(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  const float e = 0.78f;
  auto fence = [&](float u0, float v0, float u1, float v1) {
    for (int i = 0; i <= 8; ++i) {
      float t = i / 8.0f;
      P p = iso.At(u0 + (u1 - u0) * t, v0 + (v1 - v0) * t);
      c.Line(p, {p.x, p.y - 7}, 1.3f, pal::woodDark);
    }
    c.Line(iso.At(u0, v0, 5), iso.At(u1, v1, 5), 1.0f, pal::wood);
    c.Line(iso.At(u0, v0, 2.5f), iso.At(u1, v1, 2.5f), 1.0f, pal::wood);
  };
  fence(-e, -e, e, -e);
  fence(-e, -e, -e, e);
  const float spots[5][2] = {{-0.4f, -0.3f}, {0.2f, -0.4f}, {-0.3f, 0.3f}, {0.35f, 0.2f}, {0.0f, 0.0f}};
  for (int i = 0; i < 5; ++i) {
    P p = iso.At(spots[i][0] + r.R(-0.05f, 0.05f), spots[i][1] + r.R(-0.05f, 0.05f));
    if (i == 4)
      Horse(c, p, 1.0f, Hex(0x8a5a34));
    else
      Sheep(c, p, 1.0f, Hex(0xf0ead8));
  }
  fence(-e, e, e, e);
  fence(e, -e, e, e);
}

void Houses(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  const float spots[3][2] = {{-0.55f, -0.6f}, {0.15f, -0.5f}, {-0.5f, 0.15f}};
  for (auto& s : spots) {
    // Two draws per house, width and then depth, so adding a draw here changes the houses after
    // it. The upper limits keep the houses apart: the first ends at u -0.05 at most, and the
    // second starts at 0.15.
    float w = r.R(0.35f, 0.5f), d = r.R(0.3f, 0.42f);
    IsoBox(c, iso, s[0], s[0] + w, s[1], s[1] + d, 0, 9, Hex(0xeae0c8));
    P door = iso.At(s[0] + w * 0.5f, s[1] + d, 0);
    c.Fill(Rect(door.x - 2, door.y - 6, 4, 6), Hex(0x5a3a22));
    IsoHipRoof(c, iso, s[0], s[0] + w, s[1], s[1] + d, 9, 7, 0.08f, pal::roofGrey);
  }
  IsoBox(c, iso, 0.25f, 0.7f, 0.2f, 0.55f, 0, 8, Hex(0xe4d8bc));
  IsoHipRoof(c, iso, 0.25f, 0.7f, 0.2f, 0.55f, 8, 6, 0.08f, Hex(0x5a5e68));
  Tree(c, iso.At(0.65f, -0.1f), 0.8f, Hex(0x5a8a3a));
}

void Workshop(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  IsoBox(c, iso, -0.6f, 0.3f, -0.6f, -0.05f, 0, 13, Hex(0xb89a70));
  // The chimney starts on top of the wall at 13 and ends at 27. It is painted before the roof so
  // that the roof hides its foot, and the smoke begins a little above it at 30.
  IsoBox(c, iso, 0.05f, 0.2f, -0.45f, -0.3f, 13, 14, Hex(0x8a7060));
  IsoHipRoof(c, iso, -0.6f, 0.3f, -0.6f, -0.05f, 13, 7, 0.1f, Hex(0x5e4a3c));
  Smoke(c, iso.At(0.12f, -0.38f, 30), 1.0f);
  P a = iso.At(0.45f, 0.4f);
  c.Ink({{a.x - 6, a.y - 6}, {a.x + 7, a.y - 6}, {a.x + 4, a.y - 3}, {a.x + 2, a.y - 3}, {a.x + 3, a.y}, {a.x - 3, a.y}, {a.x - 2, a.y - 3}, {a.x - 5, a.y - 3}}, Hex(0x4a4c52), 1.0f, 0);
  c.Disc(a.x + 9, a.y - 3, 2.2f, Hex(0xf0a040));
  for (int i = 0; i < 2; ++i) IsoCylinder(c, iso, -0.5f + i * 0.2f, 0.45f, 0.08f, 0, 7, pal::wood);
}

void Barracks(Canvas& c, const Iso& iso, Rng& r, uint32_t seed) {
  IsoBox(c, iso, -0.65f, 0.35f, -0.7f, -0.2f, 0, 11, Hex(0x8a6a4c));
  IsoHipRoof(c, iso, -0.65f, 0.35f, -0.7f, -0.2f, 11, 7, 0.08f, Hex(0x3a3a40));
  // A weapon rack with spears.
  P w = iso.At(0.4f, 0.1f);
  c.Line({w.x - 10, w.y - 4}, {w.x + 6, w.y - 12}, 1.4f, pal::woodDark);
  for (int i = 0; i < 4; ++i) {
    // The spears step 4 across and 2 up, the same slope as the rack's bar, which climbs 8 over 16.
    float x = w.x - 8 + i * 4, y = w.y - 5 - i * 2;
    c.Line({x, y + 6}, {x + 1, y - 14}, 1.0f, pal::wood);
    c.Fill({{x + 1, y - 18}, {x + 2.5f, y - 13}, {x - 0.5f, y - 13}}, pal::silver);
  }
  IsoFlag(c, iso, -0.75f, 0.2f, 0, 28, pal::lacquer);
  IsoFlag(c, iso, 0.55f, -0.55f, 0, 28, pal::lacquer);
  // Target dummy.
  P t = iso.At(-0.3f, 0.45f);
  c.Line(t, {t.x, t.y - 12}, 1.4f, pal::woodDark);
  c.Ink(Ellipse(t.x, t.y - 13, 4, 4, 14), Hex(0xd8b870), 0.9f, 0);
  c.Stroke(Ellipse(t.x, t.y - 13, 2, 2, 10), 0.8f, pal::lacquer, true);
}

void Stable(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  IsoBox(c, iso, -0.7f, 0.4f, -0.7f, -0.35f, 0, 10, Hex(0x9a6a42));
  for (int i = 0; i < 4; ++i) {
    P p = iso.At(-0.6f + i * 0.27f, -0.35f, 0);
    c.Fill(Rect(p.x - 3, p.y - 8, 6, 7), Hex(0x3a2616));
  }
  IsoHipRoof(c, iso, -0.7f, 0.4f, -0.7f, -0.35f, 10, 6, 0.1f, Hex(0x6a4a30), false);
  Horse(c, iso.At(-0.1f, 0.25f), 1.1f, Hex(0x7a4a2a));
  Horse(c, iso.At(0.45f, 0.35f), 1.0f, Hex(0xe0d8c8));
  for (int i = 0; i < 2; ++i) IsoBox(c, iso, 0.5f, 0.72f, -0.2f + i * 0.25f, 0.0f + i * 0.25f, 0, 5, Hex(0xe0c060));
}

void ArrowTower(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  IsoBox(c, iso, -0.3f, 0.3f, -0.3f, 0.3f, 0, 34, Hex(0x9a8a72));
  for (int i = 0; i < 2; ++i) {
    P s = iso.At(-0.1f + i * 0.25f, 0.3f, 14 + i * 10);
    c.Fill(Rect(s.x - 1, s.y - 5, 2, 5), Hex(0x1e1610));
  }
  // The platform is wider than the shaft, 0.38 against 0.3, and starts where the shaft ends; the
  // roof follows at 34 + 8 = 42.
  IsoBox(c, iso, -0.38f, 0.38f, -0.38f, 0.38f, 34, 8, Hex(0x8a5a34));
  IsoHipRoof(c, iso, -0.38f, 0.38f, -0.38f, 0.38f, 42, 10, 0.1f, Hex(0x3a3a40));
  IsoFlag(c, iso, 0, 0, 58, 10, pal::lacquer);
}

// Piles up four storeys of height 9, 8, 7 and 6, each 0.82 as wide as the one below. The height
// grows by 3 per roof although a roof is 5 high, so the next storey hides the roof's peak. In the
// end z is 4 + 30 + 12 = 46, and z + 2 is the peak of the last roof, where the spire begins.
void Pagoda(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  IsoBox(c, iso, -0.55f, 0.55f, -0.55f, 0.55f, 0, 4, Hex(0xd8d0bc));
  float z = 4, s = 0.4f;
  for (int i = 0; i < 4; ++i) {
    IsoBox(c, iso, -s, s, -s, s, z, 9 - i, i % 2 ? Hex(0xb8382c) : Hex(0xa83228));
    z += 9 - i;
    IsoHipRoof(c, iso, -s, s, -s, s, z, 5, 0.14f, pal::jadeDark);
    z += 3;
    s *= 0.82f;
  }
  P top = iso.At(0, 0, z + 2);
  c.Line(top, {top.x, top.y - 10}, 1.5f, pal::goldDark);
  for (int i = 0; i < 3; ++i) c.Disc(top.x, top.y - 3 - i * 3, 1.8f - i * 0.3f, pal::gold);
  P b = iso.At(0.55f, 0.65f);
  c.Ink({{b.x - 5, b.y - 6}, {b.x + 5, b.y - 6}, {b.x + 4, b.y}, {b.x - 4, b.y}}, pal::goldDark, 1.0f, 0);
  Smoke(c, {b.x, b.y - 8}, 0.6f);
}

void Colosseum(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  P b = iso.At(0, 0, 0);
  float rx = 48, ry = 24, h = 28;
  // The far half of the wall as one closed band: the outer edge goes one way and the inner edge,
  // smaller and 6 lower, comes back the other way. Running both loops in the same direction would
  // make the outline cross itself. Angles from pi to two pi have a negative sine, which is the
  // upper, farther half on screen.
  Poly back;
  for (int i = 0; i <= 24; ++i) {
    float a = 3.14159f + 3.14159f * i / 24;
    back.push_back({b.x + std::cos(a) * rx, b.y + std::sin(a) * ry - h});
  }
  for (int i = 24; i >= 0; --i) {
    float a = 3.14159f + 3.14159f * i / 24;
    back.push_back({b.x + std::cos(a) * rx * 0.8f, b.y + std::sin(a) * ry * 0.8f - h + 6});
  }
  c.Ink(Ellipse(b.x, b.y - h + 6, rx * 0.8f, ry * 0.8f, 32), Hex(0xd8c08a), 1.0f, 0.1f);
  c.Ink(Ellipse(b.x, b.y - 2, rx * 0.45f, ry * 0.45f, 24), Hex(0xe0cc9c), 0.8f, 0.05f);
  c.Ink(back, Hex(0xd0c4a8), 1.2f, 0.08f);
  // Front arcade wall with three rows of arches.
  Poly front;
  for (int i = 0; i <= 24; ++i) {
    float a = 3.14159f * i / 24;
    front.push_back({b.x + std::cos(a) * rx, b.y + std::sin(a) * ry});
  }
  for (int i = 24; i >= 0; --i) {
    float a = 3.14159f * i / 24;
    front.push_back({b.x + std::cos(a) * rx, b.y + std::sin(a) * ry - h});
  }
  // The shade falls evenly from 1.05 at the left end to 0.75 at the right, which makes the flat
  // shape look round.
  c.InkFn(front, [&](float x, float) { return Shade(Hex(0xe2d6ba), 1.05f - (x - b.x + rx) / (2 * rx) * 0.3f); });
  for (int row = 0; row < 3; ++row)
    for (int i = 1; i < 12; ++i) {
      float a = 3.14159f * (i + 0.5f) / 12.5f;
      float x = b.x + std::cos(a) * rx * 0.96f, y = b.y + std::sin(a) * ry - 3 - row * 9;
      // Half the width of an arch, shrinking towards the ends as the wall turns away: about 2.8 in
      // the middle and 1.4 for the outermost on the right.
      float w = 2.2f * std::sin(a) + 0.6f;
      c.Fill({{x - w, y}, {x - w, y - 4}, {x, y - 6}, {x + w, y - 4}, {x + w, y}}, Hex(0x5a4a3a));
    }
  IsoFlag(c, iso, -0.1f, -0.1f, h + 2, 14, Hex(0x9a1f2a));
}

void Weir(Canvas& c, const Iso& iso, Rng& r, uint32_t) {
  // A river split by the fish-mouth levee into an inner and an outer channel.
  Col w = Hex(0x4a90b0);
  c.Ink({iso.At(-1, -0.75f), iso.At(-1, -0.15f), iso.At(0.2f, 0.0f), iso.At(1, 0.25f), iso.At(1, -0.3f), iso.At(0.2f, -0.5f)}, w, 1.0f, 0.1f);
  c.Ink({iso.At(0.0f, -0.1f), iso.At(0.15f, 0.35f), iso.At(0.3f, 1.0f), iso.At(0.65f, 1.0f), iso.At(0.45f, 0.3f), iso.At(0.3f, 0.0f)}, w, 1.0f, 0.1f);
  for (int i = 0; i < 8; ++i) {
    P p = iso.At(r.R(-0.8f, 0.8f), r.R(-0.55f, -0.2f));
    c.Stroke(Bezier({p.x - 4, p.y}, {p.x - 1, p.y - 1.5f}, {p.x + 1, p.y - 1.5f}, {p.x + 4, p.y}, 5), 0.9f, WithAlpha(pal::white, 0.8f));
  }
  // The levee of bamboo cages filled with stones.
  Poly levee{iso.At(-0.35f, -0.25f, 2), iso.At(0.2f, -0.25f, 4), iso.At(0.5f, 0.0f, 4), iso.At(0.1f, 0.05f, 4)};
  c.Ink(levee, Hex(0xa89a78), 1.2f, 0.15f);
  for (int i = 0; i < 6; ++i) {
    P p = iso.At(-0.25f + i * 0.12f, -0.12f + i * 0.02f, 4);
    c.Stroke(Ellipse(p.x, p.y, 3, 1.6f, 10), 0.7f, Hex(0x6a7a40), true);
  }
  // A pavilion on the bank.
  IsoBox(c, iso, -0.75f, -0.4f, 0.3f, 0.65f, 0, 3, Hex(0xd0c8b0));
  // The four posts go up before the roof, which starts at their top height of 14 and covers their
  // ends.
  for (float u : {-0.72f, -0.43f})
    for (float v : {0.33f, 0.62f}) c.Line(iso.At(u, v, 3), iso.At(u, v, 14), 1.4f, pal::lacquer);
  IsoHipRoof(c, iso, -0.75f, -0.4f, 0.3f, 0.65f, 14, 9, 0.1f, pal::jadeDark);
}

// The level, 0 to 2 from DesignFor, raises the wall from 10 to 12 or 14, with the tower 12 higher.
// From level 1 a roof is added on top of the battlements at h + 15, and the flag's foot moves up
// by 6 to clear it. The left wall goes before the tower and the right wall after it.
void GreatWall(Canvas& c, const Iso& iso, Rng& r, uint32_t seed, Col accent, int level) {
  float h = 10 + level * 2;
  IsoWall(c, iso, -1.0f, -0.05f, -0.2f, -0.05f, 0.12f, h, Hex(0xa8a08c));
  IsoBox(c, iso, -0.3f, 0.3f, -0.35f, 0.25f, 0, h + 12, Hex(0xb4ac98));
  for (int i = 0; i < 3; ++i) {
    float u0 = -0.3f + i * 0.22f;
    IsoBox(c, iso, u0, u0 + 0.12f, 0.25f - 0.1f, 0.25f, h + 12, 3, Hex(0xb4ac98), 0.9f);
  }
  P win = iso.At(0.0f, 0.25f, h + 4);
  c.Fill({{win.x - 3, win.y}, {win.x - 3, win.y - 4}, {win.x, win.y - 6}, {win.x + 3, win.y - 4}, {win.x + 3, win.y}}, Hex(0x2a2018));
  if (level >= 1) IsoHipRoof(c, iso, -0.2f, 0.2f, -0.25f, 0.15f, h + 15, 7, 0.06f, level >= 2 ? pal::gold : pal::roofGrey);
  IsoWall(c, iso, 0.3f, -0.05f, 1.0f, -0.05f, 0.12f, h, Hex(0xa8a08c));
  IsoFlag(c, iso, 0.2f, 0.1f, h + 15 + (level >= 1 ? 6 : 0), 14, accent);
  IsoFlag(c, iso, 0.75f, 0.0f, h + 3, 12, accent);
}

// Generic designs for buildings without a design of their own.
void GenericCivil(Canvas& c, const Iso& iso, Rng& r, uint32_t seed) {
  // One to three halls of a courtyard, their colours and sizes drawn from the name.
  int n = 1 + static_cast<int>((seed >> 4) % 3);
  const float spots[3][2] = {{-0.55f, -0.6f}, {0.1f, -0.55f}, {-0.5f, 0.1f}};
  for (int i = 0; i < n; ++i) {
    Col wall = Mix(Hex(0xe6dcc4), Hex(0xb89a70), r.F());
    Col roof = Mix(pal::roofGrey, r.F() < 0.5f ? Hex(0x6a4a30) : pal::jadeDark, r.F());
    // A lone hall may grow to 1.0 by 0.8 and is centred on u. With several, the limits of 0.55 and
    // 0.45 keep them apart: the first ends at u 0 at most while the second starts at 0.1.
    float w = r.R(0.4f, n == 1 ? 1.0f : 0.55f), d = r.R(0.35f, n == 1 ? 0.8f : 0.45f), h = r.R(8, 13);
    float u0 = n == 1 ? -w / 2 : spots[i][0], v0 = n == 1 ? -d / 2 - 0.2f : spots[i][1];
    IsoBox(c, iso, u0, u0 + w, v0, v0 + d, 0, h, wall);
    P door = iso.At(u0 + w * 0.5f, v0 + d, 0);
    c.Fill(Rect(door.x - 2, door.y - 6, 4, 6), Hex(0x5a3a22));
    IsoHipRoof(c, iso, u0, u0 + w, v0, v0 + d, h, r.R(6, 9), 0.08f, roof);
  }
  if (r.F() < 0.6f) Tree(c, iso.At(0.6f, 0.3f), 0.8f, Hex(0x5a8a3a));
  else IsoBox(c, iso, 0.35f, 0.65f, 0.3f, 0.6f, 0, 5, Hex(0xd0b070));
}

void GenericMilitary(Canvas& c, const Iso& iso, Rng& r, uint32_t seed) {
  const float e = 0.6f;
  Col wall = Mix(Hex(0x9a8a72), Hex(0x7a6a5a), r.F());
  IsoWall(c, iso, -e, -e, e, -e, 0.06f, 8, wall);
  IsoWall(c, iso, -e, -e, -e, e, 0.06f, 8, wall);
  // The tower stands inside the ring of walls, so it is painted after the two far walls and before
  // the two near ones, which then cover its foot where they overlap.
  float th = r.R(18, 28);
  IsoBox(c, iso, -0.2f, 0.2f, -0.2f, 0.2f, 0, th, Shade(wall, 1.05f));
  IsoHipRoof(c, iso, -0.24f, 0.24f, -0.24f, 0.24f, th, 7, 0.08f, pal::roofGrey);
  IsoWall(c, iso, -e, e, e, e, 0.06f, 8, wall);
  IsoWall(c, iso, e, -e, e, e, 0.06f, 8, wall);
  IsoFlag(c, iso, e, e, 8, 18, pal::lacquer);
}

void GenericWonder(Canvas& c, const Iso& iso, Rng& r, uint32_t seed) {
  IsoBox(c, iso, -0.7f, 0.7f, -0.7f, 0.7f, 0, 4, Hex(0xd8d0bc));
  // Picks one of four designs from seed bits 7 and 8. The pagoda brings its own base and returns
  // early; the other three stand on a second step from 4 to 8, which is why their parts begin at
  // height 8.
  int kind = static_cast<int>((seed >> 7) % 4);
  if (kind == 0) {
    Pagoda(c, iso, r, seed);
    return;
  }
  IsoBox(c, iso, -0.5f, 0.5f, -0.5f, 0.5f, 4, 4, Hex(0xcfc6b0));
  if (kind == 1) {
    // A great stele under a gilded pavilion.
    IsoBox(c, iso, -0.18f, 0.18f, -0.1f, 0.1f, 8, 26, Hex(0x4a4c52));
    for (float u : {-0.4f, 0.4f})
      for (float v : {-0.4f, 0.4f}) c.Line(iso.At(u, v, 8), iso.At(u, v, 38), 1.8f, pal::lacquer);
    IsoHipRoof(c, iso, -0.42f, 0.42f, -0.42f, 0.42f, 38, 10, 0.1f, pal::gold);
  } else if (kind == 2) {
    IsoCylinder(c, iso, 0, 0, 0.38f, 8, 18, Mix(Hex(0xefe6d2), pal::jade, r.F() * 0.5f));
    IsoDome(c, iso, 0, 0, 0.38f, 26, pal::gold);
  } else {
    // A stepped terrace with a hall on top.
    IsoBox(c, iso, -0.38f, 0.38f, -0.38f, 0.38f, 8, 8, Hex(0xc4baa2));
    // ChineseHall builds from height 0, so it gets a copy of the projection moved up by 16, the
    // top of the terrace (8 + 8).
    ChineseHall(c, Iso{iso.cx, iso.cy - 16 * iso.scale, iso.sx, iso.sy, iso.scale}, -0.28f, 0.28f, -0.28f, 0.28f, 10, pal::lacquer, Mix(pal::gold, pal::jadeDark, r.F()), 2);
  }
}

// The first key found in the name decides, and type matters when none is found. Order is therefore
// part of the result: a name holding both 市 and 塔 becomes a market, not a tower. Several keys are
// single characters and match widely, so check a new key against the names and the tests above it.
Painter DesignFor(const std::string& name, int type) {
  auto has = [&](const char* k) { return name.find(k) != std::string::npos; };
  if (has("长城")) {
    int level = has("金") ? 2 : has("银") ? 1 : 0;
    Col accent = level == 2 ? pal::gold : level == 1 ? pal::silver : pal::bronze;
    // Captured by value because the painter is called after this function has returned.
    return [accent, level](Canvas& c, const Iso& iso, Rng& r, uint32_t s) { GreatWall(c, iso, r, s, accent, level); };
  }
  if (has("农") || has("田")) return Farm;
  if (has("市") || has("商")) return Market;
  if (has("矿")) return Mine;
  if (has("伐木") || has("林场")) return LumberMill;
  if (has("牧")) return Pasture;
  if (has("民居") || has("住")) return Houses;
  if (has("作坊") || has("工坊") || has("铁匠")) return Workshop;
  if (has("兵营") || has("军营")) return Barracks;
  if (has("马厩")) return Stable;
  if (has("箭楼") || has("塔")) return ArrowTower;
  if (has("寺") || has("庙")) return Pagoda;
  if (has("斗兽场")) return Colosseum;
  if (has("堰") || has("渠") || has("坝")) return Weir;
  if (type == 1) return GenericMilitary;
  if (type == 2) return GenericWonder;
  return GenericCivil;
}

// This list of keys is separate from DesignFor's and shorter. A name that has a design there but
// no key here gets the ground of its type, so a new design that wants its own soil needs an entry
// in both.
Col GroundFor(const std::string& name, int type) {
  if (name.find("农") != std::string::npos || name.find("牧") != std::string::npos) return Hex(0x8fac58);
  if (name.find("矿") != std::string::npos) return Hex(0xa8906a);
  if (name.find("伐木") != std::string::npos) return Hex(0x6f8a48);
  if (name.find("堰") != std::string::npos) return Hex(0x88a060);
  if (type == 2) return Hex(0xc4b894);
  return Hex(0xb8a880);
}

}  // namespace

void PaintBuilding(Canvas& c, const std::string& name, int type, bool ground) {
  // Mixing in the type gives buildings of one name but different types their own seeds.
  // PaintBuildingIcon uses the same formula, and the two must stay equal or an icon would no
  // longer show the building on the board.
  uint32_t seed = HashStr(name) ^ static_cast<uint32_t>(type * 7919);
  c.grainSeed = seed;
  if (ground) PaintGround(c, GroundFor(name, type), seed);
  Iso iso;
  // Created after the ground, which takes the seed and not this generator, so the design comes out
  // the same with or without the ground.
  Rng r(seed);
  DesignFor(name, type)(c, iso, r, seed);
  c.PaperGrain(seed + 3, 0.04f);
}

void PaintBuildingIcon(Canvas& c, const std::string& name, int type) {
  uint32_t seed = HashStr(name) ^ static_cast<uint32_t>(type * 7919);
  c.grainSeed = seed;
  Col ring = type == 2 ? pal::gold : type == 1 ? pal::lacquer : pal::jade;
  c.Ink(Ellipse(48, 48, 45, 45, 64), ring, 2.0f, 0.08f);
  c.Ink(Ellipse(48, 48, 39, 39, 64), pal::parchment, 1.4f, 0.08f);
  // Keeps the design inside the medallion, since roofs and flags can reach past it. The mask ends
  // at 38.5, and the outline drawn at the end, 1.4 wide on radius 39, covers its edge.
  c.MaskTo(Ellipse(48, 48, 38.5f, 38.5f, 64));
  // The tile picture shrunk into the medallion, standing a little above the centre.
  c.SetView(0.72f, 48 - 64 * 0.72f, 56 - 80 * 0.72f);
  Iso iso;
  Poly dia = Diamond(64, 96, 128, 64);
  c.Fill(dia, WithAlpha(GroundFor(name, type), 0.9f));
  Rng r(seed);
  DesignFor(name, type)(c, iso, r, seed);
  // Both resets must come before the outline, which is given in icon coordinates and reaches
  // beyond the mask.
  c.ResetView();
  c.ClearMask();
  c.Stroke(Ellipse(48, 48, 39, 39, 64), 1.4f, pal::ink, true);
  c.PaperGrain(seed + 3, 0.04f);
}

}  // namespace art
