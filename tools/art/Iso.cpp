// Isometric building blocks shared by cities, buildings and card art.
#include "Iso.h"

#include <cmath>

namespace art {

// Draws building parts by projecting corners given as ground position and height through Iso::At
// and inking the resulting polygons. No depth is kept, so each function paints far faces before
// near ones, and callers must draw parts from back to front and from the ground up. Light comes
// from the left, so the Shade factor falls towards the right on boxes and round bodies alike.
// IsoWall is built out of IsoBox calls, while the other functions stand alone.
void IsoBox(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float z0, float h, Col col, float ink) {
  float z1 = z0 + h;
  Poly left{iso.At(u0, v1, z0), iso.At(u1, v1, z0), iso.At(u1, v1, z1), iso.At(u0, v1, z1)};
  Poly right{iso.At(u1, v1, z0), iso.At(u1, v0, z0), iso.At(u1, v0, z1), iso.At(u1, v1, z1)};
  Poly top{iso.At(u0, v0, z1), iso.At(u1, v0, z1), iso.At(u1, v1, z1), iso.At(u0, v1, z1)};
  c.Ink(left, Shade(col, 1.0f), ink);
  c.Ink(right, Shade(col, 0.72f), ink);
  c.Ink(top, Shade(col, 1.12f), ink);
}

void IsoHipRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float z, float h, float over, Col col, bool curl) {
  float a0 = u0 - over, a1 = u1 + over, b0 = v0 - over, b1 = v1 + over;
  float vm = (v0 + v1) / 2, r = (v1 - v0) / 2;
  // Each ridge end lies half the box's depth in from the overhung end, clamped to the middle so
  // that a short roof becomes a pyramid: u from -0.2 to 0.2 and v from -0.5 to 0.5 without
  // overhang give r0 = r1 = 0.
  float r0 = std::min(a0 + r, (a0 + a1) / 2), r1 = std::max(a1 - r, (a0 + a1) / 2);
  P e00 = iso.At(a0, b0, z), e10 = iso.At(a1, b0, z), e11 = iso.At(a1, b1, z), e01 = iso.At(a0, b1, z);
  P k0 = iso.At(r0, vm, z + h), k1 = iso.At(r1, vm, z + h);
  float lift = curl ? 4 * iso.scale : 0;
  P e01c{e01.x - 2 * iso.scale, e01.y - lift}, e10c{e10.x + 2 * iso.scale, e10.y - lift}, e11c{e11.x, e11.y - lift * 0.5f};
  // The back slope and both ends go first, because the front slope has to lie over them.
  c.Ink({e00, e10c, k1, k0}, Shade(col, 0.6f), 1.2f);
  c.Ink({e00, e01c, k0}, Shade(col, 0.8f), 1.2f);
  c.Ink({e10c, e11c, k1}, Shade(col, 0.7f), 1.2f);
  // The front slope with a sagging eave line.
  Poly front{e01c};
  for (int i = 1; i < 8; ++i) {
    float t = i / 8.0f;
    // Screen y grows downwards, so the first sine term sags the middle while the lift term raises
    // the ends. With curl at scale 1, t = 1/8 ends up 0.9 px above the straight eave and t = 1/2
    // hangs 1.5 px below it.
    P p{e01.x + (e11.x - e01.x) * t, e01.y + (e11.y - e01.y) * t + std::sin(t * 3.14159f) * 1.5f * iso.scale - lift * (1 - std::sin(t * 3.14159f)) * 0.6f};
    front.push_back(p);
  }
  front.push_back(e11c);
  front.push_back(k1);
  front.push_back(k0);
  c.Ink(front, col, 1.2f, 0.1f);
  // Tile lines down the front slope.
  for (int i = 1; i < 7; ++i) {
    float t = i / 7.0f;
    P top{k0.x + (k1.x - k0.x) * t, k0.y + (k1.y - k0.y) * t};
    P bot{e01.x + (e11.x - e01.x) * t, e01.y + (e11.y - e01.y) * t};
    c.Line(top, bot, 0.6f * iso.scale, WithAlpha(Shade(col, 0.55f), 0.7f));
  }
  c.Line(k0, k1, 2.2f * iso.scale, Shade(col, 0.45f));
  c.Disc(k0.x, k0.y - 1, 1.4f * iso.scale, Shade(col, 0.45f));
  c.Disc(k1.x, k1.y - 1, 1.4f * iso.scale, Shade(col, 0.45f));
}

// The ridge runs the full overhung length, so there are no sloping ends. The pediment stands at
// u1, set in from the roof's edge, and is painted after both slopes.
void IsoGableRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float z, float h, float over, Col col) {
  float a0 = u0 - over, a1 = u1 + over, b0 = v0 - over, b1 = v1 + over, vm = (v0 + v1) / 2;
  P k0 = iso.At(a0, vm, z + h), k1 = iso.At(a1, vm, z + h);
  c.Ink({iso.At(a0, b0, z), iso.At(a1, b0, z), k1, k0}, Shade(col, 0.65f), 1.2f);
  c.Ink({iso.At(a0, b1, z), iso.At(a1, b1, z), k1, k0}, col, 1.2f, 0.1f);
  // Pediment.
  c.Ink({iso.At(u1, v1, z), iso.At(u1, v0, z), iso.At(u1, vm, z + h * 0.92f)}, Hex(0xe8e0cc), 1.1f);
  for (int i = 1; i < 6; ++i) {
    float t = i / 6.0f;
    c.Line(iso.At(a0 + (a1 - a0) * t, b1, z), iso.At(a0 + (a1 - a0) * t, vm, z + h), 0.6f * iso.scale, WithAlpha(Shade(col, 0.6f), 0.7f));
  }
}

void IsoCylinder(Canvas& c, const Iso& iso, float u, float v, float r, float z0, float h, Col col) {
  P b = iso.At(u, v, z0);
  // A ground circle projects to an ellipse, and u - v peaks at r times the square root of 2. With
  // the default Iso, r = 0.5 gives rx = 22.6 and ry = 11.3.
  float rx = r * iso.sx * 1.414f * iso.scale, ry = r * iso.sy * 1.414f * iso.scale, hh = h * iso.scale;
  Poly body;
  for (int i = 0; i <= 16; ++i) {
    float a = 3.14159f * i / 16;
    body.push_back({b.x + std::cos(a) * rx, b.y + std::sin(a) * ry});
  }
  // Returns along a flat top edge from left to right to close the body; the lid ellipse painted
  // afterwards supplies the curved rim.
  for (int i = 16; i >= 0; --i) {
    float a = 3.14159f * i / 16;
    body.push_back({b.x + std::cos(a) * rx, b.y - hh - std::sin(a) * ry * 0.0f});
  }
  c.InkFn(body, [&](float x, float) {
    float t = (x - (b.x - rx)) / (2 * rx);
    return Shade(col, 1.08f - t * 0.35f);
  });
  c.Ink(Ellipse(b.x, b.y - hh, rx, ry, 24), Shade(col, 1.1f), 1.1f, 0);
}

void IsoCone(Canvas& c, const Iso& iso, float u, float v, float r, float z, float h, Col col) {
  P b = iso.At(u, v, z);
  float rx = r * iso.sx * 1.414f * iso.scale, ry = r * iso.sy * 1.414f * iso.scale;
  P tip{b.x, b.y - h * iso.scale};
  Poly cone{tip};
  for (int i = 0; i <= 16; ++i) {
    float a = 3.14159f * i / 16;
    cone.push_back({b.x + std::cos(a) * rx, b.y + std::sin(a) * ry});
  }
  c.InkFn(cone, [&](float x, float) { return Shade(col, 1.1f - (x - (b.x - rx)) / (2 * rx) * 0.4f); });
}

// The lower arc follows the flattened ground ellipse, but the upper arc uses rx because height is
// not foreshortened: rx = 22.6 rises 20.4 px.
void IsoDome(Canvas& c, const Iso& iso, float u, float v, float r, float z, Col col) {
  P b = iso.At(u, v, z);
  float rx = r * iso.sx * 1.414f * iso.scale, ry = r * iso.sy * 1.414f * iso.scale;
  Poly dome;
  for (int i = 0; i <= 24; ++i) {
    float a = 3.14159f * i / 24;
    dome.push_back({b.x + std::cos(a) * rx, b.y + std::sin(a) * ry});
  }
  for (int i = 24; i >= 0; --i) {
    float a = 3.14159f * i / 24;
    dome.push_back({b.x + std::cos(a) * rx, b.y - std::sin(a) * rx * 0.9f});
  }
  c.InkFn(dome, [&](float x, float y) {
    // t is zero at the highlight, 0.6 rx left of centre, and the shade falls off both ways: 1.06
    // at the left edge, 0.79 at the right.
    float t = (x - (b.x - rx * 0.6f)) / (2 * rx);
    return Shade(col, 1.15f - std::fabs(t) * 0.45f);
  });
}

void IsoFlag(Canvas& c, const Iso& iso, float u, float v, float z, float pole, Col col, bool right) {
  P b = iso.At(u, v, z);
  float s = iso.scale, top = b.y - pole * s, d = right ? 1.0f : -1.0f;
  c.Line(b, {b.x, top}, 1.4f * s, pal::woodDark);
  Poly flag{{b.x, top}, {b.x + d * 6 * s, top + 1.5f * s}, {b.x + d * 11 * s, top + 1 * s}, {b.x + d * 9 * s, top + 4 * s},
            {b.x + d * 11 * s, top + 7.5f * s}, {b.x + d * 5 * s, top + 7 * s}, {b.x, top + 8 * s}};
  c.Ink(flag, col, 1.0f, 0.05f);
  c.Disc(b.x, top - 0.5f * s, 1.2f * s, pal::gold);
}

// Runs along one axis: the coordinate that is exactly equal at both ends is widened by thick on
// either side, making the wall 2 * thick deep.
void IsoWall(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float thick, float h, Col col, bool battlements) {
  float ua = std::min(u0, u1) - (u0 == u1 ? thick : 0), ub = std::max(u0, u1) + (u0 == u1 ? thick : 0);
  float va = std::min(v0, v1) - (v0 == v1 ? thick : 0), vb = std::max(v0, v1) + (v0 == v1 ? thick : 0);
  IsoBox(c, iso, ua, ub, va, vb, 0, h, col);
  if (!battlements) return;
  bool alongU = v0 == v1;
  float len = alongU ? ub - ua : vb - va;
  // Splits the wall into pieces about 0.16 long and raises a 3 px block on every second one. A
  // length of 1 gives n = 6, with blocks on pieces 0, 2 and 4.
  int n = std::max(2, static_cast<int>(len / 0.16f));
  for (int i = 0; i < n; i += 2) {
    float t0 = float(i) / n, t1 = float(i + 1) / n;
    if (alongU)
      IsoBox(c, iso, ua + len * t0, ua + len * t1, va, vb, h, 3, col, 0.9f);
    else
      IsoBox(c, iso, ua, ub, va + len * t0, va + len * t1, h, 3, col, 0.9f);
  }
}

}  // namespace art
