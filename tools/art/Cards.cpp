// Card frames per tier, card art per card, and the resource icon sheet.
//
// Card frame layout (200×280, in pixels from the top-left corner):
//   cost gem      centre (26, 26), radius 17   — the buy cost
//   type plate    (50, 12, 136, 22)            — the card type text
//   art window    (16, 40, 168, 120)           — the card art picture, 168×120
//   name plate    (20, 166, 160, 26)           — the card name
//   description   (16, 198, 168, 68)           — the card text
#include <cmath>

#include "Painters.h"

namespace art {

namespace {

// Tiers other than 0 to 2, negative ones included, fall to the special colour. PaintCardFrame
// tests for exactly 3 when it adds the jade diamond, so a further tier would need its own ornament
// there as well as a colour here.
Col TierColour(int tier) {
  switch (tier) {
    case 0: return pal::bronze;
    case 1: return pal::silver;
    case 2: return pal::gold;
    default: return pal::special;
  }
}

// Metal with a bright band across, like polished bronze, silver or gold.
std::function<Col(float, float)> Metal(Col base, uint32_t seed) {
  // Base and seed are captured by value because the returned function outlives this call.
  return [base, seed](float x, float y) {
    // The sine is brought into 0 to 1 and repeats about every 180 units of 0.6x + y. Over the
    // 200×280 frame that sum runs from 0 to 400, which gives a little over two slanting bands.
    float band = std::sin((x * 0.6f + y) * 0.035f) * 0.5f + 0.5f;
    float n = Fbm(x * 0.05f, y * 0.05f, seed, 3) - 0.5f;
    // With the noise at most 0.5 either way, the factor stays between 0.72 and 1.19. The metal is
    // darkened over most of that range and pushed towards white only at the crest of a band.
    return Shade(base, 0.78f + band * 0.35f + n * 0.12f);
  };
}

// Strokes a spiral of 23 points that winds about one and a half turns while its radius grows from
// 1 to about 8. Passing 1 or -1 for sx and sy mirrors it, so one curve serves both corners.
void CloudCorner(Canvas& c, float x, float y, float sx, float sy, Col col) {
  Poly spiral;
  for (int k = 0; k <= 22; ++k) {
    float a = k * 0.42f, r = 1 + k * 0.32f;
    spiral.push_back({x + sx * std::cos(a) * r, y + sy * std::sin(a) * r});
  }
  c.Stroke(spiral, 1.6f, col);
}

}  // namespace

// Paints the frame from back to front in fixed 200×280 coordinates; nothing is scaled to the
// canvas, so moving a plate means changing its numbers and those of the parts that sit on it. The
// tier sets both the metal and the seed, and small offsets from that seed give the surfaces within
// a frame different noise.
void PaintCardFrame(Canvas& c, int tier) {
  uint32_t seed = 900 + tier;
  c.grainSeed = seed;
  Col metal = TierColour(tier);
  Poly outer = RoundRect(1, 1, 198, 278, 12);
  c.InkFn(outer, Metal(metal, seed), 2.2f);
  // Inner parchment.
  Poly inner = RoundRect(9, 9, 182, 262, 7);
  c.InkFn(inner, [&](float x, float y) {
    float n = Fbm(x * 0.03f, y * 0.03f, seed + 1, 4);
    // The weight towards the dark parchment is at most 0.5 from the noise plus 0.25 from the
    // height, so the sheet darkens downwards but keeps at least a quarter of the light tone.
    return Mix(pal::parchment, pal::parchmentDark, n * 0.5f + y / 280 * 0.25f);
  }, 1.4f);
  // Ornaments grow with the tier.
  Col orn = Shade(metal, 0.7f);
  // The two corners mirror each other about x = 100. The description field is laid over part of
  // these spirals later at 35% opacity, so they show through it more faintly there.
  CloudCorner(c, 22, 262, 1, -1, orn);
  CloudCorner(c, 178, 262, -1, -1, orn);
  if (tier >= 1) {
    c.Stroke(RoundRect(13, 13, 174, 254, 5), 1.0f, WithAlpha(orn, 0.8f), true);
  }
  if (tier == 2) {
    // The nine rays fan symmetrically from 18 to 162 degrees, squeezed flat so that they stay in
    // the band between y = 270 and 275. The middle one, at 90 degrees, lies where the diamond is
    // painted next, so the diamond has to come after the loop.
    for (int i = 0; i < 9; ++i) {
      float a = 3.14159f * (0.1f + i * 0.1f);
      c.Line({100 + std::cos(a) * 70, 276 - std::sin(a) * 6}, {100 + std::cos(a) * 90, 276 - std::sin(a) * 4}, 1.0f, pal::goldLight);
    }
    c.Fill(Diamond(100, 270, 24, 10), pal::lacquer);
    c.Stroke(Diamond(100, 270, 24, 10), 1.0f, pal::ink, true);
  }
  if (tier == 3) {
    c.Fill(Diamond(100, 270, 20, 10), pal::jade);
    c.Stroke(Diamond(100, 270, 20, 10), 1.0f, pal::ink, true);
  }
  // Type plate.
  c.InkFn(RoundRect(50, 12, 136, 22, 5), [&](float x, float y) { return Shade(pal::lacquerDark, 0.9f + Noise2(x * 0.1f, y * 0.1f, seed) * 0.2f); }, 1.2f);
  // Art window: dark inset with a thin metal rim.
  c.InkFn(Rect(14, 38, 172, 124), Metal(metal, seed + 2), 1.2f);
  // The metal rectangle beneath is 2 pixels larger on each side, and what this fill leaves
  // uncovered is the rim. Changing the window means changing both rectangles.
  c.Fill(Rect(16, 40, 168, 120), Hex(0x2a2018));
  // Name plate: a lacquered ribbon with folded ends.
  c.Ink({{8, 170}, {20, 166}, {20, 192}, {8, 188}, {13, 179}}, Shade(pal::lacquer, 0.7f), 1.2f, 0.05f);
  // This tail mirrors the left one about x = 100 (8 becomes 192, 13 becomes 187). Both tails are
  // painted before the ribbon, which spans x 18 to 182 and so covers their inner ends at 20 and
  // 180.
  c.Ink({{192, 170}, {180, 166}, {180, 192}, {192, 188}, {187, 179}}, Shade(pal::lacquer, 0.7f), 1.2f, 0.05f);
  c.InkFn(Rect(18, 164, 164, 30), [&](float x, float y) {
    float t = (y - 164) / 30;
    // The ribbon is brightest 35% of the way down, near y = 174.5, with a factor of 1.1. It falls
    // to about 0.93 at the top and 0.78 at the bottom, which makes the cloth look rounded.
    return Shade(pal::lacquer, 1.1f - std::fabs(t - 0.35f) * 0.5f);
  }, 1.4f);
  c.Line({22, 167}, {178, 167}, 1.0f, WithAlpha(metal, 0.9f));
  c.Line({22, 191}, {178, 191}, 1.0f, WithAlpha(metal, 0.9f));
  // Description field.
  c.Fill(RoundRect(16, 198, 168, 68, 4), WithAlpha(pal::white, 0.35f));
  c.Stroke(RoundRect(16, 198, 168, 68, 4), 0.8f, WithAlpha(pal::inkSoft, 0.5f), true);
  // Cost gem.
  c.InkFn(Ellipse(26, 26, 19, 19, 40), Metal(metal, seed + 3), 1.6f);
  c.InkFn(Ellipse(26, 26, 14, 14, 36), [&](float x, float y) {
    // Distance is measured from (21, 21), up and to the left of the gem's centre, so the light
    // seems to come from there. The far edge is about 21 pixels away, or 1.17 after the division,
    // hence the clamp below.
    float d = std::sqrt((x - 21) * (x - 21) + (y - 21) * (y - 21)) / 18;
    return Mix(Hex(0x5ab890), pal::jadeDark, std::min(1.0f, d));
  }, 1.2f);
  c.Fill(Ellipse(21, 20, 4, 2.5f, 12), WithAlpha(pal::white, 0.6f));
  // The grain multiplies pixels that are already painted, so it has to stay last or later parts
  // would lack it.
  c.PaperGrain(seed + 7, 0.04f);
}

// Paints one icon into a 64×64 cell whose left edge is at ox, with its middle at (ox + 32, 32). An
// index outside 0 to 4 paints nothing. PaintCardArt reuses the icons as emblems through a view
// transform, so shapes should stay relative to cx and cy. The canvas keeps the grain seed set here
// after the call.
void PaintResourceIcon(Canvas& c, int index, float ox) {
  c.grainSeed = 700 + index;
  float cx = ox + 32, cy = 32;
  switch (index) {
    case 0: {  // Grain: a tied sheaf with heavy ears.
      // Seven stalks spread from 2 pixels apart at the foot to 6.5 at the top, and the outer ones
      // are shorter: i = 3 ends at cy - 5, the middle one at cy - 14. Each narrows at cy + 6,
      // where the tie goes.
      for (int i = -3; i <= 3; ++i) {
        P base{cx + i * 2.0f, cy + 26};
        P top{cx + i * 6.5f, cy - 14 + std::abs(i) * 3.0f};
        c.Stroke({base, {cx + i * 1.2f, cy + 6}, top}, 2.2f, Hex(0xc89a30));
        for (int k = 0; k < 4; ++k) {
          P e{top.x + i * 0.5f, top.y - 3 - k * 4.2f};
          c.Ink(Ellipse(e.x - 2.2f, e.y, 2.4f, 3.6f, 10), Hex(0xf0c84a), 0.9f, 0);
          c.Ink(Ellipse(e.x + 2.2f, e.y + 1.5f, 2.4f, 3.6f, 10), Hex(0xe0b040), 0.9f, 0);
        }
      }
      // The tie comes after the stalks because it has to cover the bends where they draw together.
      c.Ink(RoundRect(cx - 9, cy + 4, 18, 6, 2), pal::lacquer, 1.2f, 0);
      break;
    }
    case 1: {  // Production: a hammer.
      // The hammer is described upright about the cell's centre and turned by -0.75 radians, about
      // 43 degrees anticlockwise on screen. The handle's end (0, 28) lands about 19 right of the
      // centre and 20 below it, and the head goes to the upper left.
      auto rot = [&](float x, float y) {
        float a = -0.75f, dx = x, dy = y;
        return P{cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a)};
      };
      c.Ink({rot(-3, -10), rot(3, -10), rot(3, 28), rot(-3, 28)}, pal::wood, 1.6f, 0.1f);
      c.Ink({rot(-18, -24), rot(14, -24), rot(18, -18), rot(18, -8), rot(14, -4), rot(-18, -4), rot(-20, -14)}, Hex(0x7a7c84), 1.8f, 0.1f);
      c.Fill({rot(-16, -22), rot(14, -22), rot(16, -18), rot(-18, -18)}, WithAlpha(pal::white, 0.4f));
      c.Ink({rot(-4, -6), rot(4, -6), rot(4, -2), rot(-4, -2)}, pal::gold, 1.0f, 0);
      break;
    }
    case 2: {  // Money: a round coin with a square hole.
      c.InkFn(Ellipse(cx, cy, 26, 26, 48), [&](float x, float y) {
        float d = std::sqrt((x - cx + 8) * (x - cx + 8) + (y - cy + 8) * (y - cy + 8)) / 40;
        return Mix(pal::goldLight, pal::goldDark, std::min(1.0f, d));
      }, 2.0f);
      c.Stroke(Ellipse(cx, cy, 20, 20, 40), 1.4f, pal::goldDark, true);
      // The hole is painted dark rather than cut out, so the icon is opaque there whatever lies
      // behind it.
      c.Fill(Rect(cx - 7, cy - 7, 14, 14), Hex(0x3a2a14));
      c.Stroke(Rect(cx - 7, cy - 7, 14, 14), 1.6f, pal::ink, true);
      for (int i = 0; i < 4; ++i) {
        // The studs start at 45 degrees, which puts them off the hole's corners: a radius of 14 is
        // about 9.9 on each axis, while the hole reaches 7.
        float a = 1.5708f * i + 0.785f;
        c.Disc(cx + std::cos(a) * 14, cy + std::sin(a) * 14, 1.6f, pal::goldDark);
      }
      break;
    }
    case 3: {  // People: two figures side by side.
      auto person = [&](float x, float y, float s, Col robe) {
        c.Ink({{x - 13 * s, y + 24 * s}, {x - 11 * s, y + 2 * s}, {x - 5 * s, y - 4 * s}, {x + 5 * s, y - 4 * s}, {x + 11 * s, y + 2 * s}, {x + 13 * s, y + 24 * s}}, robe, 1.6f, 0.1f);
        c.Ink(Ellipse(x, y - 13 * s, 8 * s, 8.5f * s, 24), pal::skin, 1.6f, 0);
        c.Fill({{x - 8 * s, y - 15 * s}, {x - 6 * s, y - 21 * s}, {x + 6 * s, y - 21 * s}, {x + 8 * s, y - 15 * s}, {x, y - 18 * s}}, Hex(0x2a1c14));
      };
      // The smaller figure is painted first so that the larger one overlaps it and reads as
      // standing in front.
      person(cx + 9, cy + 4, 0.9f, pal::jade);
      person(cx - 8, cy + 6, 1.0f, Hex(0x4a72a8));
      break;
    }
    case 4: {  // Stability: a jade shield with a gold rim and a balanced scale.
      Poly shield{{cx - 22, cy - 22}, {cx, cy - 28}, {cx + 22, cy - 22}, {cx + 20, cy + 4}, {cx, cy + 28}, {cx - 20, cy + 4}};
      c.InkFn(shield, [&](float x, float y) {
        float t = (x - cx + 22) / 44;
        return Shade(pal::jade, 1.2f - t * 0.45f);
      }, 2.0f);
      Poly rim{{cx - 17, cy - 18}, {cx, cy - 23}, {cx + 17, cy - 18}, {cx + 15, cy + 3}, {cx, cy + 22}, {cx - 15, cy + 3}};
      c.Stroke(rim, 1.6f, pal::gold, true);
      c.Line({cx, cy - 16}, {cx, cy + 12}, 2.2f, pal::goldLight);
      c.Line({cx - 12, cy - 10}, {cx + 12, cy - 10}, 2.2f, pal::goldLight);
      // The step of 2 visits only -1 and 1, hanging a cord and a pan at each end of the beam.
      for (int side = -1; side <= 1; side += 2) {
        c.Line({cx + side * 12, cy - 10}, {cx + side * 12, cy - 2}, 0.9f, pal::goldLight);
        c.Ink({{cx + side * 12 - 6, cy - 2}, {cx + side * 12 + 6, cy - 2}, {cx + side * 12, cy + 3}}, pal::goldLight, 1.0f, 0);
      }
      c.Ink(Rect(cx - 6, cy + 11, 12, 3), pal::goldLight, 1.0f, 0);
      break;
    }
  }
}

// Layers a landscape, a subject chosen by the card's kind, a vignette and paper grain on a 168×120
// picture. The hash of the name seeds everything random here, so renaming a card changes its
// picture. The generator is shared by the scene choice and the rays, so adding, removing or moving
// a draw shifts the ones that follow.
void PaintCardArt(Canvas& c, const CardLook& card) {
  uint32_t seed = HashStr(card.name);
  c.grainSeed = seed;
  Rng r(seed);
  const float w = 168, h = 120;
  // The upper bound is exclusive, so this picks a value from 0 to 4. The draw is made for every
  // kind, even where a line below replaces the result.
  Terrain scene = static_cast<Terrain>(r.I(0, 5));
  if (card.kind == CardKind::Building || card.kind == CardKind::Wonder) scene = r.F() < 0.5f ? Terrain::Plain : Terrain::Grass;
  if (card.kind == CardKind::Strategy || card.kind == CardKind::Event) scene = static_cast<Terrain>(r.I(0, 7));
  PaintLandscape(c, scene, 0, 0, w, h, seed);
  auto rays = [&](Col col) {
    // Each ray is 0.18 radians wide and shifted by less than 0.1, while their spacing is about
    // 0.39, so neighbours do not overlap and double their tint. The length of 140 exceeds the 103
    // pixels from the middle to a corner, so the ends lie outside the picture.
    for (int i = 0; i < 16; ++i) {
      float a = 6.28318f * i / 16 + r.F() * 0.1f;
      c.Fill({{84, 60}, {84 + std::cos(a) * 140, 60 + std::sin(a) * 140}, {84 + std::cos(a + 0.18f) * 140, 60 + std::sin(a + 0.18f) * 140}}, WithAlpha(col, 0.28f));
    }
  };
  switch (card.kind) {
    case CardKind::Soldier:
    case CardKind::Hero: {
      if (card.kind == CardKind::Hero) rays(pal::goldLight);
      UnitLook u;
      // A unit look supplied by the card wins. Otherwise one is built from the card's name, with a
      // unit type of 0, 1 or 2 taken from the hash.
      if (card.unit) u = *card.unit;
      else u.name = card.name, u.isHero = card.kind == CardKind::Hero, u.unitType = static_cast<int>(seed % 3);
      float sc = u.unitType == 1 ? 1.15f : 1.35f;
      // The offsets pin the logical point (64, 96) to (88, 114) at any scale. With 1.35 they are
      // 1.6 and -15.6, and 64 × 1.35 + 1.6 = 88.
      c.SetView(sc, 88 - 64 * sc, 114 - 96 * sc);
      PaintUnit(c, u);
      // The view must be reset before the vignette, which is laid out in untransformed picture
      // coordinates.
      c.ResetView();
      break;
    }
    case CardKind::Building:
    case CardKind::Wonder: {
      if (card.kind == CardKind::Wonder) rays(pal::goldLight);
      float sc = 1.15f;
      c.SetView(sc, 84 - 64 * sc, 86 - 96 * sc);
      // Without a building name the card's own name is used and its buildingType is ignored: a
      // wonder passes 2 and a plain building 0.
      PaintBuilding(c, card.buildingName.empty() ? card.name : card.buildingName, card.buildingName.empty() ? (card.kind == CardKind::Wonder ? 2 : 0) : card.buildingType, true);
      c.ResetView();
      break;
    }
    case CardKind::Strategy:
    case CardKind::Event: {
      auto has = [&](const char* k) { return card.name.find(k) != std::string::npos; };
      rays(card.kind == CardKind::Event ? pal::lacquer : pal::jade);
      // A round seal behind the emblem.
      c.Ink(Ellipse(84, 62, 40, 40, 48), WithAlpha(pal::parchment, 0.92f), 2.0f, 0.1f);
      c.Stroke(Ellipse(84, 62, 35, 35, 48), 1.4f, card.kind == CardKind::Event ? pal::lacquer : pal::jade, true);
      // The first five values must keep the order of PaintResourceIcon's cases, since they are
      // cast to its index. The fallback below takes the hash modulo 15, the number of values, so a
      // new emblem needs that number raised too.
      enum Emblem { Grain, Hammer, Coin, People, Shield, Water, Swords, Land, Anvil, Ding, Drum, Wall, Lanterns, Decree, Sun };
      Emblem e;
      // The first matching word wins, so specific words must stand before the general ones they
      // contain. A name with 战旗 gets the drum although 战 alone means swords, and 军械 gets the anvil
      // before 军 is tried. No word selects the hammer; only the hash can.
      if (has("国运")) e = Sun;
      else if (has("祭")) e = Ding;
      else if (has("鼓") || has("战旗")) e = Drum;
      else if (has("坚壁") || has("城")) e = Wall;
      else if (has("宴") || has("庆")) e = Lanterns;
      else if (has("令") || has("诏")) e = Decree;
      else if (has("磨砺") || has("军械") || has("锻")) e = Anvil;
      else if (has("钱") || has("财") || has("宝") || has("商") || has("国库") || has("拨款") || has("金")) e = Coin;
      else if (has("粮") || has("谷") || has("丰") || has("灾")) e = Grain;
      else if (has("水利") || has("堰") || has("河")) e = Water;
      else if (has("兵") || has("刃") || has("军") || has("战") || has("武") || has("英雄")) e = Swords;
      else if (has("土") || has("荒") || has("疆") || has("开垦")) e = Land;
      else if (has("民") || has("人")) e = People;
      else if (has("稳") || has("安")) e = Shield;
      else e = static_cast<Emblem>(seed % 15);
      switch (e) {
        case Grain: case Hammer: case Coin: case People: case Shield:
          // The offset moves the icon cell's middle from (32, 32) to (84, 62), the centre of the
          // seal.
          c.SetView(1.0f, 52, 30);
          PaintResourceIcon(c, static_cast<int>(e), 0);
          c.ResetView();
          break;
        case Water:
          for (int i = 0; i < 3; ++i)
            c.Stroke(Bezier({58, 50.0f + i * 10}, {72, 42.0f + i * 10}, {96, 58.0f + i * 10}, {110, 50.0f + i * 10}, 12), 4, i == 1 ? pal::water : Shade(pal::water, 1.2f));
          break;
        case Swords:
          // The two passes mirror each other about x = 84: one blade rises from x = 62 to 104, the
          // other from 106 to 64, so they cross.
          for (int side = -1; side <= 1; side += 2) {
            P a{84.0f - side * 22, 88}, b{84.0f + side * 20, 36};
            c.Ink({{a.x - 2, a.y}, {b.x - 2, b.y + 2}, {b.x + side * 2, b.y - 4}, {b.x + 2, b.y + 2}, {a.x + 2, a.y}}, pal::silver, 1.2f, 0);
            c.Line({a.x - side * 2 - 6, a.y - 10}, {a.x - side * 2 + 6, a.y - 8}, 3, pal::gold);
          }
          c.Line({84, 30}, {84, 94}, 1.6f, pal::woodDark);
          c.Ink({{84, 30}, {104, 34}, {98, 42}, {104, 50}, {84, 48}}, pal::lacquer, 1.2f, 0.05f);
          break;
        case Land:
          c.Ink({{56, 72}, {84, 58}, {112, 72}, {84, 86}}, Hex(0x8fac58), 1.4f, 0.1f);
          c.Stroke({{64, 72}, {84, 62}, {104, 72}}, 0.8f, WithAlpha(pal::ink, 0.5f));
          c.Line({84, 72}, {84, 36}, 1.6f, pal::woodDark);
          c.Ink({{84, 36}, {102, 40}, {96, 46}, {102, 52}, {84, 50}}, pal::lacquer, 1.2f, 0.05f);
          break;
        case Anvil:
          c.Ink({{62, 66}, {108, 66}, {102, 74}, {92, 74}, {96, 86}, {72, 86}, {76, 74}, {66, 74}, {56, 70}}, Hex(0x4a4c52), 1.4f, 0.08f);
          c.Ink({{70, 62}, {100, 34}, {104, 38}, {74, 66}}, pal::silver, 1.2f, 0);
          c.Line({70, 64}, {64, 70}, 3, pal::gold);
          for (int i = 0; i < 5; ++i) c.Disc(80.0f + i * 5, 58.0f - (i % 2) * 6, 1.4f, Hex(0xf8b040));
          break;
        case Ding:
          c.Ink({{62, 52}, {106, 52}, {102, 76}, {66, 76}}, Hex(0x7a6a3a), 1.6f, 0.12f);
          c.Stroke({{66, 60}, {102, 60}}, 1.2f, pal::goldLight);
          c.Stroke(Bezier({66, 52}, {62, 40}, {72, 40}, {72, 52}, 8), 2.4f, Hex(0x7a6a3a));
          c.Stroke(Bezier({96, 52}, {96, 40}, {106, 40}, {102, 52}, 8), 2.4f, Hex(0x7a6a3a));
          // The legs splay in proportion to their distance from the middle: the left foot moves
          // from 70 to 67.9, the right from 98 to 100.1, and the middle one stays upright.
          for (float x : {70.0f, 84.0f, 98.0f}) c.Line({x, 76}, {x + (x - 84) * 0.15f, 90}, 3, Hex(0x5a4a2a));
          for (int i = 0; i < 3; ++i) c.Stroke(Bezier({78.0f + i * 6, 48}, {74.0f + i * 6, 40}, {84.0f + i * 6, 36}, {80.0f + i * 6, 28}, 8), 1.2f, WithAlpha(pal::white, 0.7f));
          break;
        case Drum:
          // The lower rim goes first so that the body hides its upper half. The drumhead follows
          // the body and covers its straight top edge.
          c.Ink(Ellipse(84, 76, 24, 9, 32), pal::lacquerDark, 1.4f, 0);
          c.Ink({{60, 52}, {108, 52}, {108, 76}, {60, 76}}, pal::lacquer, 1.4f, 0.1f);
          c.Ink(Ellipse(84, 52, 24, 9, 32), Hex(0xe8d8b0), 1.4f, 0.05f);
          for (int i = 0; i < 7; ++i) c.Disc(62.0f + i * 7.3f, 56, 1.3f, pal::gold);
          c.Line({66, 34}, {80, 50}, 2.4f, pal::woodDark);
          c.Line({104, 32}, {90, 50}, 2.4f, pal::woodDark);
          c.Ink({{108, 52}, {110, 24}, {124, 28}, {110, 36}}, pal::lacquer, 1.0f, 0);
          break;
        case Wall:
          c.Ink({{54, 60}, {114, 60}, {114, 86}, {54, 86}}, Hex(0xa8a08c), 1.4f, 0.12f);
          // Battlements 8 wide at steps of 13 run from 54 to 114, exactly the width of the wall.
          for (int i = 0; i < 5; ++i) c.Ink(Rect(54.0f + i * 13, 52, 8, 8), Hex(0xa8a08c), 1.2f, 0.05f);
          for (int r2 = 0; r2 < 3; ++r2) c.Line({54, 68.0f + r2 * 7}, {114, 68.0f + r2 * 7}, 0.7f, WithAlpha(pal::ink, 0.5f));
          c.Ink({{78, 86}, {78, 72}, {84, 66}, {90, 72}, {90, 86}}, Hex(0x3a2618), 1.0f, 0);
          break;
        case Lanterns:
          for (int i = 0; i < 2; ++i) {
            float x = 70.0f + i * 28;
            c.Line({x, 26}, {x, 40}, 1.2f, pal::ink);
            c.Ink(Ellipse(x, 54, 11, 14, 24), pal::lacquer, 1.4f, 0.08f);
            c.Fill(Ellipse(x - 3, 50, 3, 6, 12), WithAlpha(pal::goldLight, 0.6f));
            c.Ink(Rect(x - 5, 38, 10, 3), pal::gold, 0.9f, 0);
            c.Ink(Rect(x - 5, 67, 10, 3), pal::gold, 0.9f, 0);
            c.Line({x, 70}, {x, 82}, 1.6f, pal::gold);
          }
          break;
        case Decree:
          c.Ink({{58, 44}, {110, 44}, {110, 82}, {58, 82}}, pal::parchment, 1.4f, 0.1f);
          c.Ink(RoundRect(52, 40, 8, 46, 3), pal::woodDark, 1.2f, 0);
          c.Ink(RoundRect(108, 40, 8, 46, 3), pal::woodDark, 1.2f, 0);
          for (int r2 = 0; r2 < 4; ++r2) c.Line({66, 52.0f + r2 * 7}, {92, 52.0f + r2 * 7}, 1.6f, WithAlpha(pal::ink, 0.7f));
          c.Ink(Rect(94, 66, 12, 12), pal::lacquer, 1.0f, 0);
          break;
        case Sun:
          c.InkFn(Ellipse(84, 58, 20, 20, 40), [](float x, float y) { return Mix(pal::goldLight, pal::lacquer, std::min(1.0f, std::hypot(x - 78, y - 52) / 28)); }, 1.6f);
          // The clouds are painted over the sun's lower edge, so they must follow it.
          for (int i = 0; i < 3; ++i)
            c.Ink(RoundRect(52.0f + i * 14, 74.0f + (i % 2) * 6, 40, 9, 4.5f), pal::white, 1.2f, 0.05f);
          break;
      }
      break;
    }
  }
  // A soft vignette frames the art.
  c.FillFn(Rect(0, 0, w, h), [&](float x, float y) {
    float dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
    // Distance is in half-widths and half-heights, and darkening begins at 0.75. The middle of an
    // edge gets an opacity of about 0.23, while a corner would reach 0.6 and is held at 0.5.
    float d = std::max(0.0f, std::sqrt(dx * dx + dy * dy) - 0.75f);
    return Col{0.1f, 0.07f, 0.04f, std::min(0.5f, d * 0.9f)};
  });
  c.PaperGrain(seed + 5, 0.05f);
}

}  // namespace art
