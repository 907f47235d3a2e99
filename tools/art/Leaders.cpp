// Leader portraits (256×320 busts) and the small round faces shown on their cities.
#include <cmath>

#include "Painters.h"

namespace art {

namespace {

// Paints a leader's portrait out of simple shapes, with the name deciding the look. PaintLeader
// hashes the name into a seed, SitterOf turns name and country into a Sitter, and Bust draws that
// sitter in 256×320 coordinates from the robe up to the hat, later shapes covering earlier ones.
// The same Bust serves both sizes: for the round face, PaintLeader shrinks it through the canvas
// view and clips it with a mask. View and mask are canvas state, so they must be set before Bust
// and undone before the borders are drawn.
enum class Gear { Laurel, Crown, FurHat, BlackCap, WingedCap };

// The gear decides more than the hat: Bust also reads it to choose sash or collar, the chest
// emblem and the weight of the brows.
struct Sitter {
  Gear gear;
  Col robe, collar, hair;
  int beard;  // 0 none, 1 goatee, 2 long, 3 drooping moustache
};

// A listed name wins over the country, whose colour then plays no part in the clothes. Names are
// compared byte for byte, so callers must pass exactly this spelling and encoding.
Sitter SitterOf(const std::string& name, Country k) {
  if (name == "凯撒") return {Gear::Laurel, Hex(0xf0e8d8), Hex(0x7c2a5c), Hex(0x5a3a22), 0};
  if (name == "刘邦") return {Gear::Crown, Hex(0xb3302a), Hex(0x2a2a2a), Hex(0x1e1a18), 2};
  if (name == "成吉思汗") return {Gear::FurHat, Hex(0x3c8fa8), Hex(0x8a6040), Hex(0x2a2018), 3};
  if (name == "曹操") return {Gear::BlackCap, Hex(0x34558e), Hex(0x1e2432), Hex(0x1e1a18), 1};
  if (name == "朱元璋") return {Gear::WingedCap, Hex(0xe0a830), Hex(0xb3302a), Hex(0x1e1a18), 2};
  // Indexed by the numeric value of Country, so the order here must follow that enum and its
  // values must stay within 0 to 4.
  const Gear byCountry[5] = {Gear::Crown, Gear::WingedCap, Gear::Laurel, Gear::BlackCap, Gear::FurHat};
  // The remainder keeps the beard within the four styles Bust knows, and the same name gets the
  // same one each time; a hash of 10 gives 2, the long beard.
  return {byCountry[static_cast<int>(k)], CountryColour(k), Shade(CountryColour(k), 0.5f), Hex(0x2a2018), static_cast<int>(HashStr(name) % 4)};
}

void Bust(Canvas& c, const Sitter& s, Country k, uint32_t seed) {
  const float cx = 128, cy = 150;
  // Robe and shoulders.
  Poly robe{{18, 320}, {30, 262}, {70, 232}, {108, 222}, {148, 222}, {186, 232}, {226, 262}, {238, 320}};
  // Light falls from the upper left; folds run down from the shoulders.
  c.InkFn(robe, [&](float x, float y) {
    // The noise mottles the cloth, while the x term darkens it evenly from 1.05 at the left hem (x
    // = 18) to 0.75 at the right (x = 238).
    float n = Fbm(x * 0.04f, y * 0.04f, seed, 3) - 0.5f;
    return Shade(s.robe, 1.05f - (x - 18) / 220 * 0.3f + n * 0.12f);
  }, 2.2f);
  for (int i = 0; i < 4; ++i) {
    // Two folds on each side, at x = 48 and 64 and at 176 and 194, leaving the middle free for the
    // collar or sash.
    float x = i < 2 ? 48.0f + i * 16 : 176.0f + (i - 2) * 18;
    c.Stroke(Bezier({x, 250}, {x - 4, 275}, {x + 3, 295}, {x - 2, 320}, 10), 1.4f, WithAlpha(Shade(s.robe, 0.6f), 0.7f));
  }
  if (s.gear == Gear::Laurel) {
    // Toga sash across the chest.
    c.Ink({{150, 222}, {186, 232}, {120, 320}, {76, 320}}, s.collar, 2.0f, 0.1f);
    c.Disc(172, 236, 6, pal::gold);
    c.Stroke(Ellipse(172, 236, 6, 6, 16), 1.2f, pal::ink, true);
  } else {
    // Crossed collar of a robe, with fur for the steppe.
    float w = s.gear == Gear::FurHat ? 18 : 12;
    // The long band goes first so that the short one crosses over it. It widens downwards to 1.5
    // w: from 12 to 18 px, or from 18 to 27 px with the fur hat.
    c.Ink({{104, 222}, {104 + w, 222}, {150, 320}, {150 - w * 1.5f, 320}}, s.collar, 2.0f, s.gear == Gear::FurHat ? 0.3f : 0.08f);
    c.Ink({{152, 222}, {152 - w, 222}, {128, 268}, {118, 258}}, s.collar, 2.0f, s.gear == Gear::FurHat ? 0.3f : 0.08f);
    c.Ink({{112, 222}, {144, 222}, {128, 252}}, pal::white, 1.4f, 0);
    if (s.gear == Gear::WingedCap || s.gear == Gear::Crown) {
      // A round emblem on the chest.
      c.Ink(Ellipse(178, 276, 22, 22, 32), Shade(s.robe, 1.15f), 1.6f, 0.05f);
      c.Stroke(Bezier({162, 280}, {170, 262}, {186, 292}, {194, 272}, 12), 2.0f, s.gear == Gear::WingedCap ? pal::lacquer : pal::gold);
    }
  }
  // Neck and head.
  c.Ink({{112, 190}, {144, 190}, {146, 230}, {110, 230}}, pal::skinShade, 1.6f, 0);
  // The ears are centred on the face's side edges and painted before it, so the face hides their
  // inner halves.
  c.Ink(Ellipse(cx - 46, cy + 4, 8, 13, 16), pal::skin, 1.6f, 0);
  c.Ink(Ellipse(cx + 46, cy + 4, 8, 13, 16), pal::skin, 1.6f, 0);
  c.InkFn(Ellipse(cx, cy, 46, 56, 48), [&](float x, float y) {
    // Distance from a highlight 12 px left of and 16 px above the face's centre. The centre itself
    // gets 20 / 70 = 0.29 of the shade colour; the chin lies 73 px away, hence the clamp to 1.
    float d = std::sqrt((x - cx + 12) * (x - cx + 12) + (y - cy + 16) * (y - cy + 16)) / 70;
    return Mix(Shade(pal::skin, 1.05f), pal::skinShade, std::min(1.0f, d));
  }, 2.0f);
  // Hair at the temples.
  c.Fill({{cx - 46, cy - 6}, {cx - 40, cy - 34}, {cx - 30, cy - 44}, {cx - 36, cy - 10}}, s.hair);
  c.Fill({{cx + 46, cy - 6}, {cx + 40, cy - 34}, {cx + 30, cy - 44}, {cx + 36, cy - 10}}, s.hair);
  // Eyes, brows, nose, mouth.
  for (int side = -1; side <= 1; side += 2) {
    float ex = cx + side * 17;
    c.Fill(Ellipse(ex, cy + 2, 8, 3.6f, 16), pal::white);
    // Multiplying by side shifts both pupils 1.5 px towards the nose.
    c.Disc(ex + side * -1.5f, cy + 2, 2.8f, pal::ink);
    c.Stroke(Bezier({ex - 9, cy + 1}, {ex - 4, cy - 3}, {ex + 4, cy - 3}, {ex + 9, cy + 1}, 8), 1.4f, pal::ink);
    // Brows slant down towards the nose for a stern look.
    float inner = s.gear == Gear::BlackCap ? 4.0f : 1.5f;
    // Adding inner lowers the nose end of the brow, since y grows downwards: it ends at cy - 7.5,
    // or cy - 5 for the black cap, against cy - 10 at the temple.
    Poly brow = Bezier({ex + side * 11, cy - 10}, {ex + side * 4, cy - 16}, {ex - side * 4, cy - 16 + inner}, {ex - side * 10, cy - 9 + inner}, 8);
    c.Stroke(brow, s.gear == Gear::BlackCap ? 3.6f : 3.0f, s.hair);
  }
  c.Stroke({{cx - 2, cy + 6}, {cx - 6, cy + 22}, {cx + 2, cy + 24}}, 1.6f, Shade(pal::skinShade, 0.8f));
  c.Stroke(Bezier({cx - 10, cy + 36}, {cx - 4, cy + 39}, {cx + 4, cy + 39}, {cx + 10, cy + 36}, 8), 1.8f, Hex(0x8a3a2a));
  c.Fill(Ellipse(cx - 26, cy + 22, 8, 5, 12), WithAlpha(Hex(0xd07060), 0.25f));
  c.Fill(Ellipse(cx + 26, cy + 22, 8, 5, 12), WithAlpha(Hex(0xd07060), 0.25f));
  // Beards come after the mouth and before the headgear, so flaps and brims lie over the hair.
  // Style 0 draws nothing.
  switch (s.beard) {
    case 1:
      c.Ink({{cx - 8, cy + 44}, {cx + 8, cy + 44}, {cx + 4, cy + 70}, {cx, cy + 74}, {cx - 4, cy + 70}}, s.hair, 1.2f, 0);
      c.Stroke(Bezier({cx - 22, cy + 36}, {cx - 12, cy + 28}, {cx - 4, cy + 30}, {cx, cy + 31}, 8), 2.2f, s.hair);
      c.Stroke(Bezier({cx + 22, cy + 36}, {cx + 12, cy + 28}, {cx + 4, cy + 30}, {cx, cy + 31}, 8), 2.2f, s.hair);
      break;
    case 2:
      c.Ink({{cx - 26, cy + 36}, {cx - 14, cy + 44}, {cx + 14, cy + 44}, {cx + 26, cy + 36}, {cx + 18, cy + 76}, {cx, cy + 96}, {cx - 18, cy + 76}}, s.hair, 1.4f, 0.06f);
      c.Stroke(Bezier({cx - 24, cy + 40}, {cx - 12, cy + 28}, {cx - 4, cy + 30}, {cx, cy + 32}, 8), 3.0f, s.hair);
      c.Stroke(Bezier({cx + 24, cy + 40}, {cx + 12, cy + 28}, {cx + 4, cy + 30}, {cx, cy + 32}, 8), 3.0f, s.hair);
      // Repeats the mouth one pixel lower, on top of the moustache and beard just painted.
      c.Stroke(Bezier({cx - 10, cy + 37}, {cx - 4, cy + 40}, {cx + 4, cy + 40}, {cx + 10, cy + 37}, 8), 1.8f, Hex(0x8a3a2a));
      break;
    case 3:
      c.Stroke(Bezier({cx, cy + 31}, {cx - 14, cy + 28}, {cx - 22, cy + 40}, {cx - 24, cy + 58}, 10), 3.4f, s.hair);
      c.Stroke(Bezier({cx, cy + 31}, {cx + 14, cy + 28}, {cx + 22, cy + 40}, {cx + 24, cy + 58}, 10), 3.4f, s.hair);
      c.Ink({{cx - 6, cy + 46}, {cx + 6, cy + 46}, {cx + 2, cy + 62}, {cx - 2, cy + 62}}, s.hair, 1.0f, 0);
      break;
    default: break;
  }
  // Headgear.
  switch (s.gear) {
    case Gear::Laurel: {
      c.Ink(Bezier({cx - 46, cy - 12}, {cx - 44, cy - 70}, {cx + 44, cy - 70}, {cx + 46, cy - 12}, 16), s.hair, 1.6f, 0.15f);
      for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 7; ++i) {
          // The angles run from 3.3 to 4.5 radians, where sine and cosine are both negative. The
          // leaves therefore climb from 43 px beside the centre to 9 px, leaving the wreath open
          // above the forehead.
          float a = 3.3f + i * 0.2f;
          float x = cx + side * std::cos(a) * -44, y = cy - 18 + std::sin(a) * 30;
          Poly leaf = Ellipse(x, y, 8, 3.2f, 12);
          for (auto& p : leaf) {
            // Turns each leaf about its own centre, steeper towards the top (0.6 to 1.32 radians)
            // and mirrored by side. The offsets must be taken before p is overwritten.
            float dx = p.x - x, dy = p.y - y, r = side * (0.6f + i * 0.12f);
            p = {x + dx * std::cos(r) - dy * std::sin(r), y + dx * std::sin(r) + dy * std::cos(r)};
          }
          c.Ink(leaf, i % 2 ? Hex(0x5a8a3a) : Hex(0x7aa24a), 1.0f, 0);
        }
      break;
    }
    case Gear::Crown: {
      c.Ink(RoundRect(cx - 40, cy - 76, 80, 32, 6), Hex(0x2a2a2a), 1.8f, 0.05f);
      c.Line({cx - 40, cy - 52}, {cx + 40, cy - 52}, 3, pal::gold);
      c.Ink({{cx - 66, cy - 88}, {cx + 66, cy - 88}, {cx + 60, cy - 78}, {cx - 60, cy - 78}}, Hex(0x2a2a2a), 1.8f, 0);
      c.Line({cx - 64, cy - 86}, {cx + 64, cy - 86}, 1.6f, pal::lacquer);
      for (int i = 0; i < 6; ++i) {
        float x = cx - 56 + i * 22.4f;
        // The six strings would hang at 56, 33.6 and 11.2 px either side of the centre; the inner
        // two are skipped to keep the face clear.
        if (std::fabs(x - cx) < 30) continue;
        for (int b = 0; b < 5; ++b) c.Disc(x, cy - 72 + b * 8, 2.6f, b % 2 ? pal::jade : pal::gold);
      }
      c.Line({cx - 34, cy - 48}, {cx + 34, cy - 48}, 1, pal::ink);
      break;
    }
    case Gear::FurHat: {
      c.Ink({{cx - 38, cy - 46}, {cx - 18, cy - 100}, {cx + 4, cy - 110}, {cx + 26, cy - 96}, {cx + 38, cy - 46}}, s.robe, 1.8f, 0.12f);
      c.Disc(cx + 4, cy - 110, 5, pal::lacquer);
      // The fur band covers the lower edge of the crown, and the flaps that follow cover the ears.
      c.Ink(RoundRect(cx - 56, cy - 58, 112, 26, 13), Hex(0x8a6040), 1.8f, 0.35f);
      c.Ink({{cx + 46, cy - 40}, {cx + 60, cy - 38}, {cx + 58, cy + 20}, {cx + 46, cy + 18}}, Hex(0x8a6040), 1.6f, 0.35f);
      c.Ink({{cx - 46, cy - 40}, {cx - 60, cy - 38}, {cx - 58, cy + 20}, {cx - 46, cy + 18}}, Hex(0x8a6040), 1.6f, 0.35f);
      break;
    }
    case Gear::BlackCap: {
      // A Bezier curve reaches only three quarters of the way to its control points, so this dome
      // peaks at cy - 69. The upright piece starts at cy - 60 to overlap it without a gap.
      c.Ink(Bezier({cx - 48, cy - 24}, {cx - 50, cy - 84}, {cx + 50, cy - 84}, {cx + 48, cy - 24}, 16), Hex(0x1e1e22), 1.8f, 0.05f);
      c.Ink({{cx - 24, cy - 60}, {cx - 20, cy - 102}, {cx + 20, cy - 102}, {cx + 24, cy - 60}}, Hex(0x1e1e22), 1.8f, 0.05f);
      c.Ink(Ellipse(cx, cy - 62, 8, 6, 16), pal::jade, 1.2f, 0);
      c.Line({cx - 46, cy - 30}, {cx + 46, cy - 30}, 2.2f, Hex(0x34558e));
      break;
    }
    case Gear::WingedCap: {
      for (int side = -1; side <= 1; side += 2) {
        // The wings go first so that the cap hides their roots.
        Poly wing{{cx + side * 22, cy - 78}, {cx + side * 52, cy - 104}, {cx + side * 62, cy - 92}, {cx + side * 30, cy - 70}};
        c.Ink(wing, Hex(0x1e1e22), 1.6f, 0.05f);
      }
      c.Ink(Bezier({cx - 48, cy - 22}, {cx - 52, cy - 86}, {cx + 52, cy - 86}, {cx + 48, cy - 22}, 16), Hex(0x1e1e22), 1.8f, 0.05f);
      c.Ink(Bezier({cx - 30, cy - 66}, {cx - 30, cy - 100}, {cx + 30, cy - 100}, {cx + 30, cy - 66}, 12), Hex(0x26262c), 1.6f, 0.05f);
      c.Line({cx - 46, cy - 30}, {cx + 46, cy - 30}, 2.4f, pal::gold);
      c.Disc(cx, cy - 44, 5, pal::gold);
      break;
    }
  }
}

}  // namespace

// The face is laid out on a 64×64 canvas and the full portrait on a 256×320 one, so the caller
// must supply the size that matches faceOnly.
void PaintLeader(Canvas& c, const std::string& name, Country k, bool faceOnly) {
  uint32_t seed = HashStr(name);
  c.grainSeed = seed;
  Sitter s = SitterOf(name, k);
  Col kc = CountryColour(k);
  if (faceOnly) {
    c.Ink(Ellipse(32, 32, 31, 31, 48), pal::gold, 1.0f, 0);
    c.Fill(Ellipse(32, 32, 28, 28, 48), Mix(kc, pal::parchment, 0.35f));
    c.MaskTo(Ellipse(32, 32, 28, 28, 48));
    float sc = 0.3f;
    // The offsets bring the bust's face centre (128, 150) to (32, 36), slightly below the middle,
    // which leaves room for the hat. The mask is set beforehand, in unscaled coordinates.
    c.SetView(sc, 32 - 128 * sc, 36 - 150 * sc);
    Bust(c, s, k, seed);
    // The rims are given in plate coordinates and the outer one lies beyond the mask, so both view
    // and mask must be reset first.
    c.ResetView();
    c.ClearMask();
    c.Stroke(Ellipse(32, 32, 28, 28, 48), 1.4f, pal::ink, true);
    c.Stroke(Ellipse(32, 32, 31, 31, 48), 1.0f, pal::ink, true);
    return;
  }
  // Parchment ground with the country's colour as a halo and drifting clouds.
  Poly frame = RoundRect(2, 2, 252, 316, 14);
  c.InkFn(frame, [&](float x, float y) {
    float n = Fbm(x * 0.02f, y * 0.02f, seed, 4);
    return Shade(Mix(pal::parchment, pal::parchmentDark, n * 0.6f + y / 320 * 0.3f), 1.0f);
  }, 2.5f);
  // Keeps halo, clouds and shoulders inside the gold line; the robe runs down to y = 320, but the
  // mask ends at 312.
  c.MaskTo(RoundRect(8, 8, 240, 304, 10));
  c.Fill(Ellipse(128, 140, 104, 104, 64), WithAlpha(kc, 0.55f));
  c.Stroke(Ellipse(128, 140, 104, 104, 64), 2, WithAlpha(pal::gold, 0.9f), true);
  Rng r(seed);
  for (int i = 0; i < 5; ++i) {
    // Each cloud takes two draws from the seeded generator, so an extra draw here would move the
    // clouds after it.
    float x = r.R(20, 236), y = r.R(20, 120);
    Poly spiral;
    for (int kx = 0; kx <= 30; ++kx) {
      // The angle reaches 12 radians, nearly two turns, while the radius grows from 2 to 17 px and
      // is stretched sideways by 1.6.
      float a = kx * 0.4f, rad = 2 + kx * 0.5f;
      spiral.push_back({x + std::cos(a) * rad * 1.6f, y + std::sin(a) * rad});
    }
    c.Stroke(spiral, 1.6f, WithAlpha(Shade(pal::parchmentDark, 0.8f), 0.6f));
  }
  Bust(c, s, k, seed);
  c.ClearMask();
  c.Stroke(RoundRect(8, 8, 240, 304, 10), 2.0f, pal::gold, true);
  c.Stroke(RoundRect(2, 2, 252, 316, 14), 2.5f, pal::ink, true);
  // Applied last so that the grain also covers the bust and the border lines.
  c.PaperGrain(seed + 3, 0.04f);
}

}  // namespace art
