// Terrain diamonds, the fog tile and the wide landscapes of the territory panel.
#include <algorithm>
#include <cmath>

#include "Painters.h"

namespace art {

namespace {

// Paints the ground in two forms, diamond cells for the map and wide strips with sky and horizon,
// plus a fog cell. The two ground painters share one palette lookup and build back to front: base
// fill, scattered detail, then whatever stands up. Cell detail is placed in diamond coordinates
// and held inside the cell by a canvas mask, which has to be lifted before trees, mounds or peaks
// are drawn because they rise above it. The generators have explicit seeds, so changing the number
// or order of draws alters the rest of that picture.
struct TerrainColours {
  Col base, dark, light;
};

TerrainColours ColoursOf(Terrain t) {
  switch (t) {
    case Terrain::Plain: return {Hex(0xc2bf6e), Hex(0x8f9446), Hex(0xe4dc98)};
    case Terrain::Grass: return {Hex(0x78a84a), Hex(0x4b7a30), Hex(0xa8cc6a)};
    case Terrain::Waste: return {Hex(0xc09a64), Hex(0x8a6840), Hex(0xdcc08a)};
    case Terrain::Wood: return {Hex(0x557c3a), Hex(0x34562a), Hex(0x7a9e52)};
    case Terrain::Hills: return {Hex(0xa49a5c), Hex(0x72683a), Hex(0xc8bc7c)};
    case Terrain::Mountain: return {Hex(0x8e8676), Hex(0x5e584e), Hex(0xbab2a0)};
    case Terrain::Water: return {Hex(0x3f86a6), Hex(0x285e7e), Hex(0x8cc4d4)};
  }
  return {};
}

// Diamond coordinates: u runs along the lower-right side, v along the lower-left; both 0..1.
P OnDiamond(float u, float v, float cy) {
  // The corners of the 128×64 cell follow from this: (0,0) gives the top (64, cy-32), (1,0) the
  // right (128, cy), (0,1) the left (0, cy) and (1,1) the bottom (64, cy+32).
  return {64 + (u - v) * 64, cy - 32 + (u + v) * 32};
}

// (x, y) is the foot of the trunk and s scales the whole tree. The first draw chooses the shape,
// and a second draw for the crown size happens just for the round tree.
void Tree(Canvas& c, float x, float y, float s, uint32_t seed, Col leaf) {
  Rng r(seed);
  c.Ink(Rect(x - 1.2f * s, y - 6 * s, 2.4f * s, 6 * s), pal::woodDark, 1.0f, 0);
  bool pine = r.F() < 0.45f;
  if (pine) {
    for (int k = 0; k < 3; ++k) {
      // Tiers go from the bottom up, so each narrower one overlaps the one below. At s = 1 tier 0
      // spans y-14 to y-4 and hides the trunk top at y-6, while tier 2 spans y-25 to y-15.
      float top = y - (9 + k * 5.5f) * s - 5 * s, w = (9 - k * 2.2f) * s;
      c.Ink({{x, top}, {x + w, top + 10 * s}, {x - w, top + 10 * s}}, Shade(leaf, 0.85f + 0.08f * k), 1.1f, 0.12f);
    }
  } else {
    float rr = (7 + r.F() * 2) * s;
    // The crown has to reach below the trunk top at y-6s. With rr = 7s its lower edge is
    // y-8s+0.3rr, or y-5.9s, which just closes the gap.
    c.Ink(Ellipse(x, y - 8 * s - rr * 0.6f, rr, rr * 0.9f, 20), leaf, 1.1f, 0.14f);
    c.Fill(Ellipse(x - rr * 0.35f, y - 8 * s - rr * 0.85f, rr * 0.45f, rr * 0.35f, 12), WithAlpha(Shade(leaf, 1.25f), 0.7f));
  }
}

// Two faces share the broken ridge from top through mid to the foot, so no gap shows between the
// light left side and the dark right side. baseY is the foot line, and the seed moves only the tip
// and the ridge bend sideways.
void Peak(Canvas& c, float x, float baseY, float w, float h, uint32_t seed) {
  Rng r(seed);
  P top{x + r.R(-3, 3), baseY - h};
  P left{x - w / 2, baseY}, right{x + w / 2, baseY};
  P mid{x + r.R(-4, 4), baseY - h * 0.35f};
  Col rock = Hex(0x8f8778), rockDark = Hex(0x5f574c);
  c.Ink({left, top, mid, {x, baseY}}, Shade(rock, 1.1f), 1.4f, 0.12f);
  c.Ink({top, right, {x, baseY}, mid}, rockDark, 1.4f, 0.12f);
  // Snow cap following the ridge.
  float t = 0.32f;
  // The snow line lies 32% of the way down both slopes. For h = 80 its ends are 25.6 pixels below
  // the tip.
  P sl{top.x + (left.x - top.x) * t, top.y + (left.y - top.y) * t};
  P sr{top.x + (right.x - top.x) * t, top.y + (right.y - top.y) * t};
  c.Ink({top, sr, {top.x + (sr.x - top.x) * 0.5f, sr.y - 2}, {top.x, sr.y + 3}, {top.x - 3, sl.y - 1}, sl}, pal::white, 1.1f, 0.03f);
  c.Stroke({{mid.x, mid.y}, {mid.x + 3, mid.y + h * 0.2f}}, 1.0f, WithAlpha(pal::ink, 0.6f));
}

}  // namespace

// cy is the height of the cell centre on the canvas, so a caller can leave headroom above the
// diamond for terrain that rises out of it.
void PaintTerrainTile(Canvas& c, Terrain t, float cy, uint32_t seed) {
  TerrainColours tc = ColoursOf(t);
  c.grainSeed = seed;
  // A little larger than the cell so that neighbouring tiles meet without seams.
  Poly dia = Diamond(64, cy, 129.5f, 65);
  c.FillFn(dia, [&](float x, float y) {
    float n = Fbm(x * 0.06f, y * 0.12f, seed, 4);
    // Light falls from the upper left: the value is 0.8 at the top corner, 0.7 at the left, 0.3 at
    // the right and 0.2 at the bottom. It is weighted by 0.35 below, so noise still decides most
    // of the mottling.
    float light = std::clamp(0.5f + ((64 - x) * 0.2f + (cy - y) * 0.6f) / 64.0f, 0.0f, 1.0f);
    Col col = Mix(tc.dark, tc.light, std::clamp(n * 0.9f + light * 0.35f - 0.1f, 0.0f, 1.0f));
    if (t == Terrain::Water) {
      // The noise term bends the sine so the bands are not straight, and cubing w thins them to
      // narrow crests with broad dark water between.
      float w = std::sin((x * 0.18f + y * 0.5f) + n * 4) * 0.5f + 0.5f;
      col = Mix(col, tc.light, w * w * w * 0.25f);
    }
    // A soft rim marks the cell; on water it is fainter so a lake reads as one surface.
    float edge = 1 - (std::fabs(x - 64) / 64 + std::fabs(y - cy) / 32);
    float rim = t == Terrain::Water ? 0.9f : 0.8f;
    if (edge < 0.07f) col = Shade(col, rim + edge * (1 - rim) / 0.07f);
    return col;
  });
  c.MaskTo(dia);
  Rng r(seed);
  switch (t) {
    case Terrain::Plain:
      for (int i = 0; i < 26; ++i) {
        P p = OnDiamond(r.R(0.12f, 0.88f), r.R(0.12f, 0.88f), cy);
        float h = r.R(2.5f, 4.5f);
        c.Stroke({{p.x - 2, p.y}, {p.x - 0.5f, p.y - h}}, 0.9f, WithAlpha(tc.dark, 0.8f));
        c.Stroke({{p.x + 1.5f, p.y}, {p.x + 0.5f, p.y - h * 0.8f}}, 0.9f, WithAlpha(tc.dark, 0.8f));
      }
      for (int i = 0; i < 7; ++i) {
        P p = OnDiamond(r.R(0.2f, 0.8f), r.R(0.2f, 0.8f), cy);
        c.Disc(p.x, p.y, 1.3f, i % 2 ? Hex(0xf0e090) : Hex(0xe8f0e0));
      }
      break;
    case Terrain::Grass:
      for (int i = 0; i < 6; ++i) {
        P p = OnDiamond(r.R(0.15f, 0.85f), r.R(0.15f, 0.85f), cy);
        c.Fill(Ellipse(p.x, p.y, r.R(8, 14), r.R(3, 5), 16), WithAlpha(tc.dark, 0.35f));
      }
      for (int i = 0; i < 48; ++i) {
        P p = OnDiamond(r.R(0.08f, 0.92f), r.R(0.08f, 0.92f), cy);
        float h = r.R(3, 6);
        Col g = r.F() < 0.5f ? tc.dark : Shade(tc.light, 1.05f);
        c.Stroke({{p.x - 2.5f, p.y - h}, {p.x, p.y}, {p.x + 2.5f, p.y - h}}, 1.0f, g);
      }
      break;
    case Terrain::Waste:
      for (int i = 0; i < 5; ++i) {
        P p = OnDiamond(r.R(0.15f, 0.85f), r.R(0.15f, 0.85f), cy);
        // Each crack is a random walk of four steps and can drift up to 28 pixels sideways and 12
        // vertically from its start. That may leave the cell, so it relies on the mask set above.
        Poly crack{p};
        for (int k = 0; k < 4; ++k) {
          p.x += r.R(-7, 7);
          p.y += r.R(-3, 3);
          crack.push_back(p);
        }
        c.Stroke(crack, 0.9f, WithAlpha(tc.dark, 0.9f));
      }
      for (int i = 0; i < 6; ++i) {
        P p = OnDiamond(r.R(0.15f, 0.85f), r.R(0.15f, 0.85f), cy);
        float s = r.R(2, 4);
        c.Ink(Ellipse(p.x, p.y, s * 1.3f, s * 0.8f, 10), Hex(0xa89478), 0.9f, 0.05f);
      }
      for (int i = 0; i < 4; ++i) {
        P p = OnDiamond(r.R(0.2f, 0.8f), r.R(0.2f, 0.8f), cy);
        // Five blades fan out from one root, with the middle one 4 pixels high and the outer ones
        // 2.4, which gives a rounded tuft.
        for (int k = -2; k <= 2; ++k) c.Stroke({{p.x, p.y}, {p.x + k * 1.6f, p.y - 4 + std::abs(k) * 0.8f}}, 0.8f, Hex(0x6e5a36));
      }
      break;
    case Terrain::Wood: {
      for (int i = 0; i < 20; ++i) {
        P p = OnDiamond(r.R(0.1f, 0.9f), r.R(0.1f, 0.9f), cy);
        c.Fill(Ellipse(p.x, p.y, 4, 2, 10), WithAlpha(tc.dark, 0.5f));
      }
      std::vector<P> trees;
      for (int i = 0; i < 8; ++i) trees.push_back(OnDiamond(r.R(0.2f, 0.85f), r.R(0.2f, 0.85f), cy));
      // Sorting by y draws the farther trees first, so nearer trunks and crowns cover them. The
      // tree seeds are taken after the sort and therefore follow depth order.
      std::sort(trees.begin(), trees.end(), [](P a, P b) { return a.y < b.y; });
      c.ClearMask();
      for (size_t i = 0; i < trees.size(); ++i) {
        P p = trees[i];
        c.Fill(Ellipse(p.x + 2, p.y, 6, 2.4f, 12), pal::shadow);
        Col leaf = Mix(Hex(0x3f6e2e), Hex(0x6f9440), r.F());
        Tree(c, p.x, p.y, 0.8f + r.F() * 0.22f, seed + i * 31, leaf);
      }
      break;
    }
    case Terrain::Hills: {
      c.ClearMask();
      // The spots are already in depth order, at cy-8, cy-1.6 and cy+10.24, so no sort is needed.
      // A new spot has to be inserted according to its u + v.
      const P spots[3] = {OnDiamond(0.3f, 0.45f, cy), OnDiamond(0.6f, 0.35f, cy), OnDiamond(0.62f, 0.7f, cy)};
      for (int i = 0; i < 3; ++i) {
        P p = spots[i];
        float w = r.R(20, 28), h = r.R(9, 13);
        Poly mound;
        for (int k = 0; k <= 20; ++k) {
          float a = 3.14159f * k / 20;
          mound.push_back({p.x - std::cos(a) * w, p.y + 3 - std::sin(a) * h});
        }
        c.Fill(Ellipse(p.x + 3, p.y + 3, w, 3, 16), pal::shadow);
        c.InkFn(mound, [&](float x, float y) {
          // Lit is 1 at the left foot of the mound, 0.5 at its middle and 0 at the right foot,
          // matching the light direction of the ground.
          float lit = std::clamp((p.x - x) / w * 0.5f + 0.5f, 0.0f, 1.0f);
          return Mix(tc.dark, tc.light, lit * 0.8f + Fbm(x * 0.1f, y * 0.1f, seed + i, 2) * 0.3f);
        }, 1.2f);
        c.Stroke(Bezier({p.x - w * 0.3f, p.y - h * 0.45f}, {p.x - w * 0.1f, p.y - h * 0.7f}, {p.x + w * 0.2f, p.y - h * 0.6f}, {p.x + w * 0.4f, p.y - h * 0.2f}, 8),
                 0.8f, WithAlpha(pal::ink, 0.5f));
      }
      break;
    }
    case Terrain::Mountain: {
      for (int i = 0; i < 8; ++i) {
        P p = OnDiamond(r.R(0.1f, 0.9f), r.R(0.1f, 0.9f), cy);
        c.Ink(Ellipse(p.x, p.y, 2.5f, 1.5f, 8), Hex(0x9a9282), 0.7f, 0);
      }
      c.ClearMask();
      // Feet at cy+4, cy+8 and cy+20 put the nearest peak last. Its tip is at cy-60, 28 pixels
      // above the top corner of the cell, so the canvas needs that much room.
      Peak(c, 40, cy + 4, 54, 62, seed + 1);
      Peak(c, 86, cy + 8, 50, 52, seed + 2);
      Peak(c, 62, cy + 20, 60, 80, seed + 3);
      break;
    }
    case Terrain::Water:
      for (int i = 0; i < 14; ++i) {
        P p = OnDiamond(r.R(0.12f, 0.88f), r.R(0.12f, 0.88f), cy);
        float w = r.R(4, 7);
        Poly wave;
        for (int k = 0; k <= 10; ++k) {
          float a = 3.14159f * k / 10;
          // Half a sine over the full width 2w makes a single arc, raised 1.8 pixels in the middle
          // and level at both ends.
          wave.push_back({p.x - w + 2 * w * k / 10, p.y - std::sin(a) * 1.8f});
        }
        c.Stroke(wave, 1.0f, WithAlpha(tc.light, 0.85f));
      }
      break;
  }
  // Plain, grass, waste and water arrive here with the mask still set. It is lifted so that the
  // grain is not confined to the diamond.
  c.ClearMask();
  c.PaperGrain(seed + 99, 0.05f);
}

// The seeds and the centre height of 32 are constants, so the fog cell has one fixed design. An
// alpha of 0.92 lets a little of what lies beneath show through.
void PaintFog(Canvas& c) {
  Poly dia = Diamond(64, 32, 129.5f, 65);
  c.FillFn(dia, [&](float x, float y) {
    float n = Fbm(x * 0.05f, y * 0.1f, 77, 4);
    return Col{0.36f + n * 0.18f, 0.34f + n * 0.16f, 0.32f + n * 0.15f, 0.92f};
  });
  c.MaskTo(dia);
  // Auspicious cloud curls.
  Rng r(5);
  for (int i = 0; i < 6; ++i) {
    P p = OnDiamond(r.R(0.2f, 0.8f), r.R(0.2f, 0.8f), 32);
    Poly spiral;
    for (int k = 0; k <= 24; ++k) {
      // The curl makes about 1.7 turns (24 × 0.45 = 10.8 radians) while its radius grows from 1 to
      // 8.2. Stretching x by 1.5 and y by 0.7 lays it flat like the cell.
      float a = k * 0.45f, rad = 1 + k * 0.3f;
      spiral.push_back({p.x + std::cos(a) * rad * 1.5f, p.y + std::sin(a) * rad * 0.7f});
    }
    c.Stroke(spiral, 1.1f, Col{0.75f, 0.72f, 0.66f, 0.55f});
  }
  c.ClearMask();
}

void PaintLandscape(Canvas& c, Terrain t, float x0, float y0, float w, float h, uint32_t seed) {
  TerrainColours tc = ColoursOf(t);
  Rng r(seed);
  Col skyTop = Hex(0xd9c9a0), skyLow = Hex(0xf0e4c4);
  // The gradient covers just the top 62% and ends in this same colour, so the flat fill continues
  // it behind the hills.
  c.Fill(Rect(x0, y0, w, h), skyLow);
  c.FillFn(Rect(x0, y0, w, h * 0.62f), [&](float x, float y) {
    float t2 = (y - y0) / (h * 0.62f);
    Col col = Mix(skyTop, skyLow, t2);
    return Shade(col, 1 + (Fbm(x * 0.02f, y * 0.05f, seed, 3) - 0.5f) * 0.08f);
  });
  // The sun as a red seal disc.
  c.Disc(x0 + w * (0.7f + r.F() * 0.2f), y0 + h * 0.2f, h * 0.07f, WithAlpha(pal::lacquer, 0.75f));
  // Far hills in ink wash.
  auto ridge = [&](float baseY, float amp, Col col, uint32_t s2) {
    // The outline starts and ends at the bottom of the strip, so each wash reaches down behind the
    // ground. Noise is sampled along x alone, which gives one height per column.
    Poly p{{x0, y0 + h}};
    for (int k = 0; k <= 48; ++k) {
      float x = x0 + w * k / 48;
      float n = Fbm(x * 0.012f, 0, s2, 3);
      p.push_back({x, baseY - n * amp});
    }
    p.push_back({x0 + w, y0 + h});
    c.Fill(p, col);
  };
  float horizon = y0 + h * 0.6f;
  bool tall = t == Terrain::Mountain;
  ridge(horizon, h * (tall ? 0.55f : 0.22f), Hex(0x9ca89a, 0.55f), seed + 3);
  ridge(horizon + h * 0.06f, h * (tall ? 0.42f : 0.16f), Hex(0x6f8276, 0.6f), seed + 4);
  // Ground.
  Poly ground{{x0, horizon + h * 0.08f}};
  for (int k = 0; k <= 32; ++k) {
    float x = x0 + w * k / 32;
    // The hills get their shape here, from an amplitude of 0.14h instead of 0.04h, which is why
    // their case in the switch below is empty.
    ground.push_back({x, horizon + h * 0.08f - Noise2(x * 0.02f, 1, seed) * h * (t == Terrain::Hills ? 0.14f : 0.04f)});
  }
  ground.push_back({x0 + w, y0 + h});
  ground.push_back({x0, y0 + h});
  c.FillFn(ground, [&](float x, float y) {
    float n = Fbm(x * 0.03f, y * 0.06f, seed + 9, 3);
    float d = (y - horizon) / (h * 0.4f);
    return Mix(tc.base, d > 0.5f ? tc.dark : tc.light, std::clamp(n * 0.6f + d * 0.3f - 0.2f, 0.0f, 1.0f));
  });
  // Detail sizes are meant for a strip 120 pixels high. At h = 240, s is 2 and the trees are drawn
  // at scale 3.2; the width has no influence.
  float s = h / 120.0f;
  switch (t) {
    case Terrain::Plain:
    case Terrain::Grass:
      for (int i = 0; i < 60; ++i) {
        float x = x0 + r.F() * w, y = horizon + h * 0.12f + r.F() * h * 0.3f;
        c.Stroke({{x - 2 * s, y - 4 * s}, {x, y}, {x + 2 * s, y - 4 * s}}, 0.9f * s, tc.dark);
      }
      break;
    case Terrain::Waste:
      for (int i = 0; i < 10; ++i) {
        float x = x0 + r.F() * w, y = horizon + h * 0.12f + r.F() * h * 0.3f;
        c.Ink(Ellipse(x, y, 5 * s, 3 * s, 10), Hex(0xa08a6a), 0.9f * s, 0.05f);
      }
      break;
    case Terrain::Wood:
      for (int i = 0; i < 16; ++i) {
        // Each tree stays within its own sixteenth of the width, so the random offset cannot open
        // a wide bare gap.
        float x = x0 + w * (i + r.F() * 0.8f) / 16, y = horizon + h * 0.1f + r.F() * h * 0.25f;
        Tree(c, x, y, s * 1.6f, seed + i, Mix(Hex(0x3f6e2e), Hex(0x6f9440), r.F()));
      }
      break;
    case Terrain::Hills:
      break;
    case Terrain::Mountain:
      // The peaks are 0.3w wide but stand 0.25w apart, so neighbours overlap. The middle one is
      // 0.62h high and the outer two 0.5h.
      for (int i = 0; i < 3; ++i) Peak(c, x0 + w * (0.25f + 0.25f * i), horizon + h * 0.2f, w * 0.3f, h * (0.5f + 0.12f * (i % 2)), seed + i);
      break;
    case Terrain::Water: {
      Poly lake = Rect(x0, horizon + h * 0.1f, w, h * 0.4f);
      c.FillFn(lake, [&](float x, float y) { return Mix(tc.light, tc.dark, (y - horizon) / (h * 0.4f)); });
      for (int i = 0; i < 24; ++i) {
        float x = x0 + r.F() * w, y = horizon + h * 0.14f + r.F() * h * 0.34f;
        c.Stroke(Bezier({x - 6 * s, y}, {x - 2 * s, y - 2 * s}, {x + 2 * s, y - 2 * s}, {x + 6 * s, y}, 6), 1.0f * s, WithAlpha(pal::white, 0.7f));
      }
      break;
    }
  }
}

}  // namespace art
